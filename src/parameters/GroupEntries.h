// SPDX-License-Identifier: MIT
// The five public entry methods of a group kind (count, read, edit, delete,
// add), written once: each tests the loaded flag, finds the group with
// Kind::entryGroup(x, address) and runs its typed entry operation on the
// group's list. The operation codes of the protected dispatchers are turned
// into the same typed operations by runCode(), at the edge.
//
// A kind names two things about its entry list:
//   entryStore   where a change lands: InPlace (the group's own list is
//                changed, nothing to store back), or BackOnSuccess (the
//                list is stored into the group only when the operation
//                succeeded, which also makes the group part of the saved
//                document);
//   entryRecord  Always (every group has its list), or MadeByFirstAdd (the
//                list lives in an optional record of the group: adding an
//                entry makes the record, and a refused add takes it away
//                again, so the group stays exactly as it was).
#ifndef VANTRELXML_PARAMETERS_GROUPENTRIES_H
#define VANTRELXML_PARAMETERS_GROUPENTRIES_H

#include <string>
#include <utility>

#include "../document/IdText.h"
#include "EntryDispatch.h"

namespace vx {

enum class EntryStore { InPlace, BackOnSuccess };
enum class EntryRecord { Always, MadeByFirstAdd };

// A new group with a type text, an Id and the default entry list, as the
// adds of system groups and the document-level groups make it.
template <class Group>
Group newGroup(const std::string& type, int id) {
    Group group;
    group.setTypeOfGroup(type);
    group.setId(idText(id));
    group.setParameterVector(defaultEntries());
    return group;
}

template <class Kind>
struct GroupEntries {
    using Address = typename Kind::GroupAddress;

    static int count(VantrelXML& x, const Address& address) {
        if (!isLoaded(x)) return kNotLoaded;
        const auto group = Kind::entryGroup(x, address);
        if (!group) return endWith(x, kNoElement);
        return static_cast<int>(group->node().parameters.size());
    }
    static int read(VantrelXML& x, const Address& address, const std::string& parameter, std::string& attributes,
                    std::string& value) {
        if (!isLoaded(x)) return kNotLoaded;
        const auto group = Kind::entryGroup(x, address);
        if (!group) return endWith(x, kNoElement);
        return endEntryOperation(x, readEntry(group->node().parameters, parameter, attributes, value));
    }
    static int edit(VantrelXML& x, const Address& address, const std::string& parameter, const std::string& value) {
        if (!isLoaded(x)) return kNotLoaded;
        auto group = Kind::entryGroup(x, address);
        if (!group) return endWith(x, kNoElement);
        return endChange(x, group, editEntry(group->node().parameters.texts(), parameter, value));
    }
    static int remove(VantrelXML& x, const Address& address, const std::string& parameter) {
        if (!isLoaded(x)) return kNotLoaded;
        auto group = Kind::entryGroup(x, address);
        if (!group) return endWith(x, kNoElement);
        return endChange(x, group, deleteEntry(group->node().parameters, parameter));
    }
    static int add(VantrelXML& x, const Address& address, std::string attributes, const std::string& value) {
        if (!isLoaded(x)) return kNotLoaded;
        return onGroupForAdd(x, address, [&](Vantrel::EntryList& entries) {
            return addEntry(entries.texts(), std::move(attributes), value);
        });
    }

    // The operation code of a protected dispatcher run on the group at the
    // address (no loaded-flag test): 1 count, 2 read, 3 edit, 4 delete,
    // 5 add; -10004 for any other code. The keys say how an entry is named.
    static int runCode(VantrelXML& x, int code, const Address& address, EntryKeys keys, const std::string& parameter,
                       const std::string& secondKey, std::string& ref1, std::string& ref2) {
        const auto run = [&](Vantrel::EntryList& entries) {
            return runEntryCode(code, entries, keys, parameter, secondKey, ref1, ref2);
        };
        if (code == kAdd) return onGroupForAdd(x, address, run);
        auto group = Kind::entryGroup(x, address);
        if (!group) return endWith(x, kNoElement);
        const int result = run(group->node().parameters);
        return changesEntries(code) ? endChange(x, group, result) : endEntryOperation(x, result);
    }
    static int runCode(VantrelXML& x, int code, const Address& address, const std::string& parameter, std::string& ref1,
                       std::string& ref2) {
        return runCode(x, code, address, EntryKeys::Selector, parameter, std::string(), ref1, ref2);
    }

private:
    template <class Group>
    static int endChange(VantrelXML& x, Group& group, int result) {
        if constexpr (Kind::entryStore == EntryStore::BackOnSuccess) {
            if (result >= 0) group->setParameterVector(group->node().parameters.texts());
        }
        return endEntryOperation(x, result);
    }

    template <class Operation>
    static int onGroupForAdd(VantrelXML& x, const Address& address, const Operation& operation) {
        if constexpr (Kind::entryRecord == EntryRecord::MadeByFirstAdd) {
            auto* owner = Kind::recordOwner(x, address);
            if (!owner) return endWith(x, kNoElement);
            const bool madeHere = Kind::makeEntryRecord(*owner);
            auto group = Kind::entryRecordOf(*owner);
            const int result = operation(group->node().parameters);
            if (madeHere && result < 0) Kind::dropEntryRecord(*owner);
            return endChange(x, group, result);
        } else {
            auto group = Kind::entryGroup(x, address);
            if (!group) return endWith(x, kNoElement);
            return endChange(x, group, operation(group->node().parameters));
        }
    }
};

}  // namespace vx

#endif
