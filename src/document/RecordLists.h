// SPDX-License-Identifier: MIT
// Lists of records: the type text of each kind, the position of a record
// by type text and Id, and the list copies an add or a delete stores back.
#ifndef VANTRELXML_DOCUMENT_RECORDLISTS_H
#define VANTRELXML_DOCUMENT_RECORDLISTS_H

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "../platform/vantrel/Records.h"
#include "IdText.h"
#include "ResultCodes.h"

namespace vx {

// The type text of each kind of record.
inline const std::string& typeText(const Vantrel::SystemGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ComponentGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::GlobalParameterGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ProgramInformationGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::SystemInformationGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ControlGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ResultGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::Component& r) { return r.getTypeOfComponent(); }
inline const std::string& typeText(const Vantrel::Control& r) { return r.getTypeOfControl(); }
inline const std::string& typeText(const Vantrel::Result& r) { return r.getTypeOfResult(); }

constexpr std::ptrdiff_t kNone = -1;

// Whether a kind of record carries an Id: control groups do not.
template <class Record>
constexpr bool kHasId = !std::is_same_v<Record, Vantrel::ControlGroup>;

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
