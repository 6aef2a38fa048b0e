// SPDX-License-Identifier: MIT
// The validity test of every record: each record conforms to its row of the
// document model and every record inside it is valid.
#include <algorithm>

#include "IntegerText.h"
#include "Records.h"

namespace Vantrel {
namespace {

bool requiredId(const OptionalText& id) { return id.set && isIntegerText(id.text); }
// An Id that is set but empty still fails; only an unset one is excused.
bool optionalId(const OptionalText& id) { return !id.set || isIntegerText(id.text); }
bool typeText(const OptionalText& type) { return type.set && !type.text.empty(); }

template <class List>
bool allValid(const List& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& r) { return r.isValid(); });
}

// allValid for a list whose first `known` records are known valid; moves
// `known` on over every further record found valid.
template <class List>
bool allValidFrom(const List& list, std::size_t& known) {
    // A count beyond the end means the list has shrunk, so the walk starts over.
    if (known > list.size()) known = 0;
    // Records below the count are not tested again, so whoever changes one must lower the count.
    // With five records, a count of 3 and only the last invalid, the count stops at 4 and the next
    // call resumes there.
    for (; known < list.size(); ++known)
        if (!list[known].isValid()) return false;
    return true;
}

}  // namespace

template <class Tag>
bool TypedGroupRecord<Tag>::isValid() const {
    return node().present && typeText(node().type);
}
// The template body is visible only in this source file, so a new tag needs its own instantiation
// here to link.
template class TypedGroupRecord<SystemToolGroupTag>;
template class TypedGroupRecord<ControlGroupTag>;

template <class Tag, bool IdRequired>
bool IdGroupRecord<Tag, IdRequired>::isValid() const {
    // The flag decides only whether the Id may be absent; an Id that is set must be an integer
    // either way.
    return (IdRequired ? requiredId(node().id) : optionalId(node().id)) && typeText(node().type);
}
template class IdGroupRecord<SystemGroupTag, true>;
template class IdGroupRecord<ComponentGroupTag, false>;
template class IdGroupRecord<GlobalParameterGroupTag, true>;
template class IdGroupRecord<ProgramInformationGroupTag, true>;
template class IdGroupRecord<SystemInformationGroupTag, true>;

// An empty item list passes, provided the element itself is present. The call is const yet moves
// the node's count on.
bool GlobalParameter::isValid() const { return node().present && allValidFrom(node().items, node().knownValid); }
bool ProgramInformation::isValid() const { return node().present && allValidFrom(node().items, node().knownValid); }
bool SystemInformation::isValid() const { return node().present && allValidFrom(node().items, node().knownValid); }

bool Component::isValid() const {
    return requiredId(node().id) && typeText(node().type) && allValidFrom(node().groups, node().knownValidGroups);
}

bool SystemBlock::isValid() const {
    // Components have no count and are all walked again on each call, so a change inside one is
    // noticed without any reset.
    return node().present && allValidFrom(node().groups, node().knownValidGroups) && allValid(node().components);
}

bool Control::isValid() const {
    return requiredId(node().id) && typeText(node().type) && allValidFrom(node().groups, node().knownValidGroups);
}

bool ControlBlock::isValid() const { return node().present && allValidFrom(node().items, node().knownValid); }

bool ResultGroup::isValid() const { return requiredId(node().id) && typeText(node().type); }

bool ResultSequenceType::isValid() const { return allValidFrom(node().items, node().knownValid); }

bool Result::isValid() const {
    // A missing sequence is accepted; one that exists must be valid.
    return requiredId(node().id) && typeText(node().type) && (!node().sequence || node().sequence->isValid());
}

bool ResultBlockSequenceType::isValid() const { return allValidFrom(node().items, node().knownValid); }

bool ResultBlock::isValid() const { return node().present && (!node().sequence || node().sequence->isValid()); }

bool SystemStructure::isValid() const {
    const auto& n = node();
    return requiredId(n.id) && n.systemBlock.isValid() && n.controlBlock.isValid() && n.resultBlock.isValid();
}

bool SystemTool::isValid() const {
    auto& n = node();
    // The emptiness test is needed because allValidFrom accepts an empty list. The cheaper group
    // tests run first, and the first failure skips the walk through the structures.
    return n.toolGroup.isValid() && n.globalParameter.isValid() && n.programInformation.isValid() &&
           n.systemInformation.isValid() && !n.structures.empty() && allValidFrom(n.structures, n.knownValidStructures);
}

}  // namespace Vantrel
