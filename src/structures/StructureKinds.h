// SPDX-License-Identifier: MIT
// The element kinds of a structure's system block, one traits struct each,
// for ElementList (count, attributes, delete, add) and GroupEntries (the
// entries of one group). Every quirk of a kind is one named line here:
//
//                    Id 0        index gives  add tests     add fails: no holder / not valid
//   system group     exact       1            system block  text unchanged / "NOT_VALID:"
//   component        exact       1            new record    text unchanged / "NOT_VALID:"
//   component group  first any   1            component     element text / element text
//
// A new system or component group starts with the default entry, a new
// component with no groups; a component group added with Id 0 gets no Id.
#ifndef VANTRELXML_STRUCTURES_STRUCTUREKINDS_H
#define VANTRELXML_STRUCTURES_STRUCTUREKINDS_H

#include <optional>
#include <string>

#include "../document/ElementList.h"
#include "../document/StructureLookup.h"
#include "../parameters/GroupEntries.h"

namespace vx {

// What system groups and components share: their list is in the system
// block of the first structure with the Id, and an add to a missing
// structure leaves the error text as it was.
struct InSystemBlock {
    using Address = StructureAddress;
    using Holder = Vantrel::SystemBlock;
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr IndexResult indexResult = IndexResult::One;
    static constexpr IndexSearch indexSearch = IndexSearch::FirstHolder;
    static constexpr AddFailureText missingHolderText = AddFailureText::Unchanged;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::NotValid;
    static constexpr Deletion deletion = Deletion::FirstMatch;

    static std::optional<Holder> holder(VantrelXML& x, const Address& address) {
        const Vantrel::SystemStructure* structure = findStructure(x, address.structureId);
        if (!structure) return std::nullopt;
        return structure->getSystemBlock();
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& address) { return holder(x, address); }
};

struct SystemGroupKind : InSystemBlock {
    using Record = Vantrel::SystemGroup;
    static constexpr AddTest addTest = AddTest::Holder;

    static std::vector<Record>& list(const Holder& h) { return h.getSystemGroupVector(); }
    static void setList(Holder& h, const std::vector<Record>& l) { h.setSystemGroupVector(l); }
    static void append(Holder& h, const Record& r) { h.appendSystemGroup(r); }
    static Record newRecord(const std::string& type, int id) { return newGroup<Record>(type, id); }

    // The entries of one group (GroupEntries).
    using GroupAddress = ElementAddress;
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::Always;
    static Record* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return ElementList<SystemGroupKind>::find(x, {a.structureId}, a.type, a.id);
    }
};

struct ComponentKind : InSystemBlock {
    using Record = Vantrel::Component;
    static constexpr AddTest addTest = AddTest::NewRecord;

    static std::vector<Record>& list(const Holder& h) { return h.getComponentVector(); }
    static void setList(Holder& h, const std::vector<Record>& l) { h.setComponentVector(l); }
    static void append(Holder& h, const Record& r) { h.appendComponent(r); }
    static Record newRecord(const std::string& type, int id) {
        Record component;
        component.setTypeOfComponent(type);
        component.setId(idText(id));
        return component;
    }
};

struct ComponentGroupKind {
    using Address = ElementAddress;
    using Holder = Vantrel::Component;
    using Record = Vantrel::ComponentGroup;
    static constexpr IdRule idRule = IdRule::ZeroMatchesAny;
    static constexpr IndexResult indexResult = IndexResult::One;
    static constexpr IndexSearch indexSearch = IndexSearch::FirstHolder;
    static constexpr AddTest addTest = AddTest::Holder;
    static constexpr AddFailureText missingHolderText = AddFailureText::NoElement;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::NoElement;
    static constexpr Deletion deletion = Deletion::FirstMatch;

    static std::optional<Holder> holder(VantrelXML& x, const Address& a) {
        const Holder* component = ElementList<ComponentKind>::find(x, {a.structureId}, a.type, a.id);
        return component ? std::optional<Holder>(*component) : std::nullopt;
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) { return holder(x, a); }
    static std::vector<Record>& list(const Holder& h) { return h.getComponentGroupVector(); }
    static void setList(Holder& h, const std::vector<Record>& l) { h.setComponentGroupVector(l); }
    static void append(Holder& h, const Record& r) { h.appendComponentGroup(r); }
    static Record newRecord(const std::string& type, int id) {
        Record group;
        group.setTypeOfGroup(type);
        // Group Id 0 writes no Id at all: such a group is reached only as
        // the first of its type.
        if (id != 0) group.setId(idText(id));
        group.setParameterVector(defaultEntries());
        return group;
    }

    // The entries of one group (GroupEntries).
    using GroupAddress = SubgroupAddress;
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::Always;
    static Record* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return ElementList<ComponentGroupKind>::find(x, {a.structureId, a.elementType, a.elementId}, a.groupType,
                                                     a.groupId);
    }
};

// The entries of a structure itself, named by the structure's Id.
struct StructureEntryKind {
    using GroupAddress = StructureAddress;
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::Always;
    static Vantrel::SystemStructure* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return findStructure(x, a.structureId);
    }
};

using SystemGroups = ElementList<SystemGroupKind>;
using Components = ElementList<ComponentKind>;
using ComponentGroups = ElementList<ComponentGroupKind>;
using SystemGroupEntries = GroupEntries<SystemGroupKind>;
using ComponentGroupEntries = GroupEntries<ComponentGroupKind>;
using StructureEntries = GroupEntries<StructureEntryKind>;

}  // namespace vx

#endif
