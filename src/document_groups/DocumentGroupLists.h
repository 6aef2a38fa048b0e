// SPDX-License-Identifier: MIT
// The three document-level group lists (system information, program
// information and global parameter groups), as kinds of ElementList and
// GroupEntries like the lists below a structure.
//
// Each kind is a small traits struct: where its holder and group list live
// in the root, how a group Id is matched, what a failed add reports and how
// many groups a delete removes. The holder is always there (an empty one in
// a document without it), so the address is empty.
#ifndef VANTRELXML_DOCUMENT_GROUPS_DOCUMENTGROUPLISTS_H
#define VANTRELXML_DOCUMENT_GROUPS_DOCUMENTGROUPLISTS_H

#include <optional>
#include <string>
#include <vector>

#include "../document/ElementList.h"
#include "../parameters/GroupEntries.h"

namespace vx {

// What the three kinds share: one list in the root, groups with a type, an
// Id and the default entry, an add that tests the holder.
template <class HolderType>
struct DocumentGroupKind : HeldList<HolderType> {
    struct Address {};
    using typename HeldList<HolderType>::Holder;
    using typename HeldList<HolderType>::Record;
    static constexpr IndexResult indexResult = IndexResult::One;
    static constexpr IndexSearch indexSearch = IndexSearch::FirstHolder;
    static constexpr AddTest addTest = AddTest::Holder;
    static constexpr AddFailureText missingHolderText = AddFailureText::NoElement;  // never: the holder is there

    static Record newRecord(const std::string& type, int id) { return newGroup<Record>(type, id); }

    // The entries of one group (GroupEntries), named by type and Id.
    struct GroupAddress {
        const std::string& type;
        int id;
    };
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::Always;
};

struct SystemInformationKind : DocumentGroupKind<Vantrel::SystemInformation> {
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::Unchanged;
    static constexpr Deletion deletion = Deletion::EveryMatch;

    static std::optional<Holder> holder(VantrelXML& x, const Address&) {
        return VantrelXMLAccess::root(x).getSystemInformation();
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) { return holder(x, a); }
    static Record* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return ElementList<SystemInformationKind>::find(x, {}, a.type, a.id);
    }
};

struct ProgramInformationKind : DocumentGroupKind<Vantrel::ProgramInformation> {
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::Unchanged;
    static constexpr Deletion deletion = Deletion::EveryMatch;

    static std::optional<Holder> holder(VantrelXML& x, const Address&) {
        return VantrelXMLAccess::root(x).getProgramInformation();
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) { return holder(x, a); }
    static Record* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return ElementList<ProgramInformationKind>::find(x, {}, a.type, a.id);
    }
};

// Global parameter groups: Id 0 takes the first group of the type, and a
// delete removes the first match only.
struct GlobalParameterKind : DocumentGroupKind<Vantrel::GlobalParameter> {
    static constexpr IdRule idRule = IdRule::ZeroMatchesAny;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::NotValid;
    static constexpr Deletion deletion = Deletion::FirstMatch;

    static std::optional<Holder> holder(VantrelXML& x, const Address&) {
        return VantrelXMLAccess::root(x).getGlobalParameter();
    }
    static std::optional<Holder> holderForAdd(VantrelXML& x, const Address& a) { return holder(x, a); }
    static Record* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return ElementList<GlobalParameterKind>::find(x, {}, a.type, a.id);
    }
};

using SystemInformationGroups = ElementList<SystemInformationKind>;
using ProgramInformationGroups = ElementList<ProgramInformationKind>;
using GlobalParameterGroups = ElementList<GlobalParameterKind>;
using SystemInformationEntries = GroupEntries<SystemInformationKind>;
using ProgramInformationEntries = GroupEntries<ProgramInformationKind>;
using GlobalParameterEntries = GroupEntries<GlobalParameterKind>;

}  // namespace vx

#endif
