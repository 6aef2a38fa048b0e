// SPDX-License-Identifier: MIT
// The element lists below a structure (system groups, components, component
// groups, controls, control groups, results, result groups), handled by one
// piece of code: count, attributes by index, delete and add.
//
// Each kind is a small traits struct in the table of its subsystem
// (structures/StructureKinds.h, blocks/BlockKinds.h): the address of the
// record that holds its list, that holder's lookup, how an Id is matched,
// what the attribute lookup returns, how a new record is made and which
// record an add tests. ElementList<Kind> holds the operations; the public
// methods are one-line calls into it.
#ifndef VANTRELXML_DOCUMENT_ELEMENTLIST_H
#define VANTRELXML_DOCUMENT_ELEMENTLIST_H

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "MethodEnding.h"
#include "RecordLists.h"
#include "StructureLookup.h"

namespace vx {

// Where a list lives: in a structure, or in one element of a structure
// named by its type text and Id (a component, control or result).
struct StructureAddress {
    int structureId;
};
struct ElementAddress {
    int structureId;
    const std::string& type;
    int id;
};
// One group of such an element (control groups ignore the group Id).
struct SubgroupAddress {
    int structureId;
    const std::string& elementType;
    int elementId;
    const std::string& groupType;
    int groupId;
};

// What an add reports when its holder is missing or when the tested record
// is not valid afterwards: the result alone (the error text keeps the
// previous failure's message), "NOT_VALID:", or "NO_XML_STRUCTURE_ELEMENT:".
enum class AddFailureText { Unchanged, NotValid, NoElement };

inline int endAdd(VantrelXML& x, int result, AddFailureText text) {
    if (text == AddFailureText::NotValid) return endWith(x, result, kNotValidText);
    if (text == AddFailureText::NoElement) return endWith(x, result);
    return result;
}

// What the attribute lookup by index returns on success: 1, or the index.
enum class IndexResult { One, Index };

// Where the attribute lookup by index looks: in the list of the first
// holder at the address only, or in the lists of every structure with the
// Id in turn, each with the same index (a structure whose holder is missing
// ends that search).
enum class IndexSearch { FirstHolder, EveryStructureWithId };

// How many records a delete removes: the first that matches (-10004 when
// none does), or every one that matches (the number left is returned also
// when none did, and the list is then not stored back, so a holder missing
// from the loaded document does not appear in the saved one).
enum class Deletion { FirstMatch, EveryMatch };

// Which record an add tests for validity afterwards: the holder of the list
// or only the new record. The record stays added either way.
enum class AddTest { Holder, NewRecord };

template <class Kind>
struct ElementList {
    using Address = typename Kind::Address;
    using Holder = typename Kind::Holder;
    using Record = typename Kind::Record;

    // The first record of the list at the address with that type text and
    // an Id that matches under the kind's Id rule, or null: the one lookup of
    // every kind. The list belongs to the record that holds it, which the
    // document keeps alive, so the pointer outlives the holder's handle.
    static Record* find(VantrelXML& x, const Address& address, const std::string& type, int id) {
        const std::optional<Holder> holder = Kind::holder(x, address);
        return holder ? vx::find(Kind::list(*holder), type, id, Kind::idRule) : nullptr;
    }

    static int count(VantrelXML& x, const Address& address) {
        if (!isLoaded(x)) return kNotLoaded;
        const std::optional<Holder> holder = Kind::holder(x, address);
        if (!holder) return endWith(x, kNoElement);
        return static_cast<int>(Kind::list(*holder).size());
    }

    // The number of records with that type text; an empty type text counts
    // every record.
    static int countOfType(VantrelXML& x, const Address& address, const std::string& type) {
        if (!isLoaded(x)) return kNotLoaded;
        const std::optional<Holder> holder = Kind::holder(x, address);
        if (!holder) return endWith(x, kNoElement);
        const std::vector<Record>& list = Kind::list(*holder);
        if (type.empty()) return static_cast<int>(list.size());
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [&](const Record& r) { return typeText(r) == type; }));
    }

    // The type text and (where the kind has Ids and `id` is given) the Id
    // of the record at `index`.
    static int attributes(VantrelXML& x, const Address& address, int index, std::string& type, int* id) {
        if (!isLoaded(x)) return kNotLoaded;
        const Record* record = recordAt(x, address, index);
        if (!record) return endWith(x, kNoElement);
        type = typeText(*record);
        if constexpr (kHasId<Record>) {
            if (id) *id = readId(record->getId());  // a record without an Id reads as 0
        }
        return Kind::indexResult == IndexResult::Index ? index : kSuccess;
    }

    // Removes the first record (or every record, as the kind says) with
    // that type text and Id; the number left.
    static int remove(VantrelXML& x, const Address& address, const std::string& type, int id) {
        if (!isLoaded(x)) return kNotLoaded;
        std::optional<Holder> holder = Kind::holder(x, address);
        if (!holder) return endWith(x, kNoElement);
        const auto& list = Kind::list(*holder);
        if constexpr (Kind::deletion == Deletion::EveryMatch) {
            // one pass: every match goes, adjacent ones included, and the
            // others keep their order
            std::vector<Record> left;
            left.reserve(list.size());
            for (const Record& record : list)
                if (!recordMatches(record, type, id, Kind::idRule)) left.push_back(record);
            if (left.size() == list.size()) return static_cast<int>(list.size());
            Kind::setList(*holder, left);
            return static_cast<int>(left.size());
        } else {
            return endWith(x, removeAt(list, findIndex(list, type, id, Kind::idRule),
                                       [&](const auto& rest) { Kind::setList(*holder, rest); }));
        }
    }

    // Appends a new record to the list (which the holder lookup of an add
    // may create first).
    static int add(VantrelXML& x, const Address& address, const std::string& type, int id) {
        if (!isLoaded(x)) return kNotLoaded;
        if (!isStorableText(type)) return refuseText(x);
        std::optional<Holder> holder = Kind::holderForAdd(x, address);
        if (!holder) return endAdd(x, kNoElement, Kind::missingHolderText);
        const Record record = Kind::newRecord(type, id);
        Kind::append(*holder, record);
        const bool valid = Kind::addTest == AddTest::Holder ? holder->isValid() : record.isValid();
        return valid ? kSuccess : endAdd(x, kNotValid, Kind::invalidAfterAddText);
    }

private:
    static const Record* recordAt(VantrelXML& x, const Address& address, int index) {
        if constexpr (Kind::indexSearch == IndexSearch::FirstHolder) {
            const std::optional<Holder> holder = Kind::holder(x, address);
            return holder ? at(Kind::list(*holder), index) : nullptr;
        } else {
            for (const Vantrel::SystemStructure& structure : VantrelXMLAccess::root(x).getSystemStructureVector()) {
                if (!hasStructureId(structure, address.structureId)) continue;
                const std::optional<Holder> holder = Kind::holderIn(structure);
                if (!holder) break;
                if (const Record* record = at(Kind::list(*holder), index)) return record;
            }
            return nullptr;
        }
    }
};

}  // namespace vx

#endif
