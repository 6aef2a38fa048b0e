// The three document-level group lists (system information, program
// information and global parameter groups), handled by one piece of code.
//
// Each kind is a small traits struct: where its holder and group list live
// in the root, how a group Id is matched, what a failed add reports and how
// many groups a delete removes. GroupList<Kind> holds the operations; the
// public methods are one-line calls into it.
#ifndef VANTRELXML_DOCUMENT_GROUPS_DOCUMENTGROUPLISTS_H
#define VANTRELXML_DOCUMENT_GROUPS_DOCUMENTGROUPLISTS_H

#include <string>
#include <vector>

#include "../document/ElementList.h"
#include "../parameters/GroupEntries.h"

namespace vx {

// How many groups a delete removes: every group that matches (the count
// left is returned, also when nothing matched), or the first one only
// (-10004 when there is none).
enum class GroupDelete { EveryMatch, FirstMatch };

struct SystemInformationKind {
    using Holder = Vantrel::SystemInformation;
    using Group = Vantrel::SystemInformationGroup;
    static Holder holder(const Vantrel::SystemTool& root) { return root.getSystemInformation(); }
    static std::vector<Group>& groups(const Holder& h) { return h.getSystemInformationGroupVector(); }
    static void setGroups(Holder& h, const std::vector<Group>& list) { h.setSystemInformationGroupVector(list); }
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::Unchanged;
    static constexpr GroupDelete deletion = GroupDelete::EveryMatch;
};

struct ProgramInformationKind {
    using Holder = Vantrel::ProgramInformation;
    using Group = Vantrel::ProgramInformationGroup;
    static Holder holder(const Vantrel::SystemTool& root) { return root.getProgramInformation(); }
    static std::vector<Group>& groups(const Holder& h) { return h.getProgramInformationGroupVector(); }
    static void setGroups(Holder& h, const std::vector<Group>& list) { h.setProgramInformationGroupVector(list); }
    static constexpr IdRule idRule = IdRule::Exact;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::Unchanged;
    static constexpr GroupDelete deletion = GroupDelete::EveryMatch;
};

// Global parameter groups: Id 0 takes the first group of the type.
struct GlobalParameterKind {
    using Holder = Vantrel::GlobalParameter;
    using Group = Vantrel::GlobalParameterGroup;
    static Holder holder(const Vantrel::SystemTool& root) { return root.getGlobalParameter(); }
    static std::vector<Group>& groups(const Holder& h) { return h.getGlobalParameterGroupVector(); }
    static void setGroups(Holder& h, const std::vector<Group>& list) { h.setGlobalParameterGroupVector(list); }
    static constexpr IdRule idRule = IdRule::ZeroMatchesAny;
    static constexpr AddFailureText invalidAfterAddText = AddFailureText::NotValid;
    static constexpr GroupDelete deletion = GroupDelete::FirstMatch;
};

template <class Kind>
struct GroupList {
    using Group = typename Kind::Group;
    using Holder = typename Kind::Holder;

    static Holder holder(VantrelXML& x) { return Kind::holder(VantrelXMLAccess::root(x)); }

    static bool matches(const Group& group, const std::string& type, int id) {
        return recordMatches(group, type, id, Kind::idRule);
    }

    static int count(VantrelXML& x) {
        if (!isLoaded(x)) return kNotLoaded;
        return static_cast<int>(Kind::groups(holder(x)).size());
    }

    // The Id goes to the out Id first, then the type to the out type.
    static int attributes(VantrelXML& x, int index, std::string& type, int& id) {
        if (!isLoaded(x)) return kNotLoaded;
        const Holder h = holder(x);
        const Group* group = at(Kind::groups(h), index);
        if (!group) return endWith(x, kNoElement);
        id = readId(group->getId());
        type = group->getTypeOfGroup();
        return kSuccess;
    }

    // Appends a new group with the default entry list. The group stays even
    // when the holder is not valid afterwards.
    static int add(VantrelXML& x, const std::string& type, int id) {
        if (!isLoaded(x)) return kNotLoaded;
        if (!isStorableText(type)) return refuseText(x);
        Holder h = holder(x);
        Group group;
        group.setTypeOfGroup(type);
        group.setId(idText(id));
        group.setParameterVector(defaultEntries());
        h.appendGroup(group);
        return h.isValid() ? kSuccess : endAdd(x, kNotValid, Kind::invalidAfterAddText);
    }

    // The list is written back only when a group was removed, so a delete
    // that finds nothing never makes a holder missing from the loaded
    // document appear in the saved one.
    static int remove(VantrelXML& x, const std::string& type, int id) {
        if (!isLoaded(x)) return kNotLoaded;
        Holder h = holder(x);
        const std::vector<Group>& list = Kind::groups(h);
        std::vector<Group> left;
        if constexpr (Kind::deletion == GroupDelete::FirstMatch) {
            const std::ptrdiff_t index = findIndex(list, type, id, Kind::idRule);
            if (index == kNone) return endWith(x, kNoElement);
            left = without(list, index);
        } else {
            // one pass: every match goes, adjacent ones included, and the
            // other groups keep their order
            left.reserve(list.size());
            for (const Group& group : list)
                if (!matches(group, type, id)) left.push_back(group);
            if (left.size() == list.size()) return static_cast<int>(list.size());
        }
        Kind::setGroups(h, left);
        return static_cast<int>(left.size());
    }

    // The entries of the first group matching (type, Id), for GroupEntries.
    // The holder's handle shares the root's list, so the group outlives it.
    struct GroupAddress {
        const std::string& type;
        int id;
    };
    static constexpr EntryStore entryStore = EntryStore::InPlace;
    static constexpr EntryRecord entryRecord = EntryRecord::Always;
    static Group* entryGroup(VantrelXML& x, const GroupAddress& a) {
        return find(Kind::groups(holder(x)), a.type, a.id, Kind::idRule);
    }
};

using SystemInformationGroups = GroupList<SystemInformationKind>;
using ProgramInformationGroups = GroupList<ProgramInformationKind>;
using GlobalParameterGroups = GroupList<GlobalParameterKind>;
using SystemInformationEntries = GroupEntries<SystemInformationGroups>;
using ProgramInformationEntries = GroupEntries<ProgramInformationGroups>;
using GlobalParameterEntries = GroupEntries<GlobalParameterGroups>;

}  // namespace vx

#endif
