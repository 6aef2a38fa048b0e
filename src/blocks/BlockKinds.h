// SPDX-License-Identifier: MIT
// The element kinds of a structure's control and result blocks, one traits
// struct each, for ElementList (count, attributes, delete, add) and
// GroupEntries (the entries of one group). Every quirk of a kind is one
// named line here:
//
//                  Id       index looks in            add tests        add fails: element text
//   control        exact    every structure with Id   control block    (never "NOT_VALID:")
//   control group  none     first control             control          "
//   result         exact    every structure with Id,  result record    "
//                           until one has no results
//   result group   exact    first result              group record     "
//
// Every attribute lookup by index returns the index. The record holding
// the results, and the one holding a result's groups, are optional: counts
// and deletes fail without them, the first add creates them. A new control
// group starts with the default entry, a new result group with an empty
// entry record, a new control or result with no groups.
#ifndef VANTRELXML_BLOCKS_BLOCKKINDS_H
#define VANTRELXML_BLOCKS_BLOCKKINDS_H

#include <optional>
#include <string>

#include "../document/ElementList.h"
#include "../parameters/EntryDispatch.h"
#include "../parameters/GroupEntries.h"
#include "BlockLookup.h"

namespace vx {

// What every block kind shares: the index lookup returns the index, an add
// tests the holder of the list, and every failed add sets the element text.
struct BlockKindEndings {
    static constexpr IndexResult indexResult = IndexResult::Index;
    static constexpr AddTest addTest = AddTest::Holder;
    static constexpr AddFailureText missingHolderText = AddFailureText::NoElement;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::NoElement;
    static constexpr Deletion deletion = Deletion::FirstMatch;
};

struct ControlKind : BlockKindEndings, HeldList<Vantrel::ControlBlock> {
    using Address = StructureAddress;
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr IndexSearch indexSearch = IndexSearch::EveryStructureWithId;

    static std::optional<Holder> holderIn(const Vantrel::SystemStructure& s) { return s.getControlBlock(); }
    static std::optional<Holder> holder(VantrelXML& x, const Address& a) {
        const Vantrel::SystemStructure* structure = findStructure(x, a.structureId);
        return structure ? holderIn(*structure) : std::nullopt;
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) { return holder(x, a); }
    static Record newRecord(const std::string& type, int id) {
        Record control;
        control.setTypeOfControl(type);
        control.setId(idText(id));
        return control;
    }
};

struct ControlGroupKind : BlockKindEndings {
    using Address = ElementAddress;
    using Holder = Vantrel::Control;
    using Record = Vantrel::ControlGroup;
    static constexpr IdRule idRule = IdRule::NoId;
    static constexpr IndexSearch indexSearch = IndexSearch::FirstHolder;

    static std::optional<Holder> holder(VantrelXML& x, const Address& a) {
        const Holder* control = ElementList<ControlKind>::find(x, {a.structureId}, a.type, a.id);
        return control ? std::optional<Holder>(*control) : std::nullopt;
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) { return holder(x, a); }
    static std::vector<Record>& list(const Holder& h) { return h.getControlGroupVector(); }
    static void setList(Holder& h, const std::vector<Record>& l) { h.setControlGroupVector(l); }
    static void append(Holder& h, const Record& r) { h.appendControlGroup(r); }
    static Record newRecord(const std::string& type, int /*no Id*/) {
        Record group;
        group.setTypeOfGroup(type);
        group.setParameterVector(defaultEntries());
        return group;
    }

    // The entries of one group (GroupEntries).
    using GroupAddress = SubgroupAddress;
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::Always;
    static Record* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return ElementList<ControlGroupKind>::find(x, {a.structureId, a.elementType, a.elementId}, a.groupType, 0);
    }
};

struct ResultKind : BlockKindEndings, HeldList<Vantrel::ResultBlockSequenceType> {
    using Address = StructureAddress;
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr IndexSearch indexSearch = IndexSearch::EveryStructureWithId;

    static std::optional<Holder> holderIn(const Vantrel::SystemStructure& s) { return resultSequenceIn(s); }
    static std::optional<Holder> holder(VantrelXML& x, const Address& a) {
        return findResultSequence(x, a.structureId);
    }
    // Adding the first result creates the record that holds them.
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) {
        const Vantrel::SystemStructure* structure = findStructure(x, a.structureId);
        if (!structure) return std::nullopt;
        Vantrel::ResultBlock block = structure->getResultBlock();
        if (!block.isResultBlockSequenceTypeSet()) {
            Holder created;
            created.setItems({});
            block.setResultBlockSequenceType(created);
        }
        return block.getResultBlockSequenceType();
    }
    static Record newRecord(const std::string& type, int id) {
        Record result;
        result.setTypeOfResult(type);
        result.setId(idText(id));
        return result;
    }
};

struct ResultGroupKind : BlockKindEndings, HeldList<Vantrel::ResultSequenceType> {
    using Address = ElementAddress;
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr IndexSearch indexSearch = IndexSearch::FirstHolder;

    static std::optional<Holder> holder(VantrelXML& x, const Address& a) {
        return findResultGroupSequence(x, a.structureId, a.type, a.id);
    }
    // Adding the first group of a result creates the record that holds them.
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) {
        Vantrel::Result* result = ElementList<ResultKind>::find(x, {a.structureId}, a.type, a.id);
        if (!result) return std::nullopt;
        if (!result->isResultSequenceTypeSet()) {
            Holder created;
            created.setItems({});
            result->setResultSequenceType(created);
        }
        return result->getResultSequenceType();
    }
    static Record newRecord(const std::string& type, int id) {
        Vantrel::ResultGroupSequenceType entries;
        entries.setParameterVector({});
        Record group;
        group.setResultGroupSequenceType(entries);
        group.setTypeOfGroup(type);
        group.setId(idText(id));
        return group;
    }

    // The entries of one group (GroupEntries). They live in the group's
    // optional entry record: a group read from a document without entries
    // has none, and only an add makes one.
    using GroupAddress = SubgroupAddress;
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::MadeByFirstAdd;
    static Record* recordOwner(VantrelXML& x, const GroupAddress& a) {
        return ElementList<ResultGroupKind>::find(x, {a.structureId, a.elementType, a.elementId}, a.groupType,
                                                  a.groupId);
    }
    // The record handle shares the group's record.
    static std::optional<Vantrel::ResultGroupSequenceType> entryRecordOf(const Record& group) {
        if (!group.isResultGroupSequenceTypeSet()) return std::nullopt;
        return group.getResultGroupSequenceType();
    }
    static std::optional<Vantrel::ResultGroupSequenceType> entryGroup(VantrelXML& x, const GroupAddress& a) {
        const Record* group = recordOwner(x, a);
        return group ? entryRecordOf(*group) : std::nullopt;
    }
    // Whether the record was made here.
    static bool makeEntryRecord(Record& group) {
        if (group.isResultGroupSequenceTypeSet()) return false;
        group.setResultGroupSequenceType(Vantrel::ResultGroupSequenceType());
        return true;
    }
    static void dropEntryRecord(Record& group) { group.unsetResultGroupSequenceType(); }
};

using Controls = ElementList<ControlKind>;
using ControlGroups = ElementList<ControlGroupKind>;
using Results = ElementList<ResultKind>;
using ResultGroups = ElementList<ResultGroupKind>;
using ControlGroupEntries = GroupEntries<ControlGroupKind>;
using ResultGroupEntries = GroupEntries<ResultGroupKind>;

}  // namespace vx

#endif
