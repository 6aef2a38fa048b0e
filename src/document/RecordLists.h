// SPDX-License-Identifier: MIT
// Lists of records: the type text of each kind, the position of a record
// by type text and Id, and the list copies an add or a delete stores back.
#ifndef VANTRELXML_DOCUMENT_RECORDLISTS_H
#define VANTRELXML_DOCUMENT_RECORDLISTS_H

#include <cstddef>
#include <string>
#include <vector>

#include "../model/Records.h"
#include "IdText.h"
#include "ResultCodes.h"

namespace vx {

// The type text of a record: its TypeOfGroup, TypeOfComponent,
// TypeOfControl or TypeOfResult, as its element has one.
template <class Record>
const std::string& typeText(const Record& r) {
    static_assert(!Record::Element::typeAttribute.empty(), "the record has no type text");
    return r.node().type.text;
}

constexpr std::ptrdiff_t kNone = -1;

// The list access of a kind whose holder is a record of one list
// (Vantrel::ListRecord: the document-level holders, the control block and
// the result block's sequence records), for ElementList.
template <class HolderType>
struct HeldList {
    using Holder = HolderType;
    using Record = typename HolderType::Item;
    static std::vector<Record>& list(const Holder& h) { return h.getItems(); }
    static void setList(Holder& h, const std::vector<Record>& l) { h.setItems(l); }
    static void append(Holder& h, const Record& r) { h.append(r); }
};

// Whether a kind of record carries an Id (control groups do not).
template <class Record>
constexpr bool kHasId = Record::Element::idRule != Vantrel::vocabulary::IdRule::NoId;

// Whether a record has that exact type text and (where it carries one) an
// Id that matches `id` under `rule`.
template <class Record>
bool recordMatches(const Record& record, const std::string& type, int id, IdRule rule) {
    if (typeText(record) != type) return false;
    if constexpr (kHasId<Record>) return idMatches(record.getId(), id, rule);
    return true;
}

// Position of the first record of the list with that exact type text and
// that Id, or kNone.
template <class Record>
std::ptrdiff_t findIndex(const std::vector<Record>& list, const std::string& type, int id,
                         IdRule rule = IdRule::Exact) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (recordMatches(list[i], type, id, rule)) return static_cast<std::ptrdiff_t>(i);
    return kNone;
}

// The record at a position, or null. The pointer is valid until the list
// changes.
template <class Record>
Record* at(std::vector<Record>& list, std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

template <class Record>
const Record* at(const std::vector<Record>& list, std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

template <class Record>
Record* find(std::vector<Record>& list, const std::string& type, int id, IdRule rule = IdRule::Exact) {
    return at(list, findIndex(list, type, id, rule));
}

// A list copy without the element at `index`; the others keep their order.
template <class Record>
std::vector<Record> without(const std::vector<Record>& list, std::ptrdiff_t index) {
    std::vector<Record> copy = list;
    copy.erase(copy.begin() + index);
    return copy;
}

// The ending of every delete of one record: the record at `index` leaves
// the list, and the shorter list goes back through `store` (the owner's
// setter). The result is the number of records left, or kNoElement when
// `index` is kNone.
template <class Record, class Store>
int removeAt(const std::vector<Record>& list, std::ptrdiff_t index, Store store) {
    if (index == kNone) return kNoElement;
    std::vector<Record> rest = without(list, index);
    const int left = static_cast<int>(rest.size());
    store(rest);
    return left;
}

}  // namespace vx

#endif
