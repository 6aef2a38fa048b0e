// SPDX-License-Identifier: MIT
// The validity test of every record: each record conforms to its row of the
// document model (Vocabulary.h: its Id rule and type text) and every record
// inside it is valid.
//
// The file, in order:
//   1. The attribute rules of a row (idValid, typeValid) and the walks over
//      a list, from the first record not yet known valid.
//   2. The groups (typed, with an Id) and the records of one list.
//   3. Components, the system block, controls, results and result groups.
//   4. A structure and the root.
#include <algorithm>

#include "IntegerText.h"
#include "Records.h"

namespace Vantrel {
namespace {

// The attribute rules of an element's row in the vocabulary: an Id
// present is an integer text, a required one is present; a type text is
// present and not empty.
template <class Element>
bool idValid(const OptionalText& id) {
    static_assert(Element::idRule != vocabulary::IdRule::NoId, "the element has no Id");
    if (!id.set) return Element::idRule == vocabulary::IdRule::IdOptional;
    return isIntegerText(id.text);
}
template <class Element>
bool typeValid(const OptionalText& type) {
    static_assert(!Element::typeAttribute.empty(), "the element has no type text");
    return type.set && !type.text.empty();
}

template <class List>
bool allValid(const List& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& r) { return r.isValid(); });
}

// allValid for a list whose first `known` records are known valid; moves
// `known` on over every further record found valid.
template <class List>
bool allValidFrom(const List& list, std::size_t& known) {
    if (known > list.size()) known = 0;
    for (; known < list.size(); ++known)
        if (!list[known].isValid()) return false;
    return true;
}

}  // namespace

template <class Element>
bool TypedGroupRecord<Element>::isValid() const {
    return node().present && typeValid<Element>(node().type);
}
template class TypedGroupRecord<vocabulary::SystemToolGroup>;
template class TypedGroupRecord<vocabulary::ControlGroup>;

template <class Element>
bool IdGroupRecord<Element>::isValid() const {
    return idValid<Element>(node().id) && typeValid<Element>(node().type);
}
template class IdGroupRecord<vocabulary::SystemGroup>;
template class IdGroupRecord<vocabulary::ComponentGroup>;
template class IdGroupRecord<vocabulary::GlobalParameterGroup>;
template class IdGroupRecord<vocabulary::ProgramInformationGroup>;
template class IdGroupRecord<vocabulary::SystemInformationGroup>;

// A sequence record is always present.
template <class Tag, class Item>
bool ListRecord<Tag, Item>::isValid() const {
    return node().present && allValidFrom(node().items, node().knownValid);
}
template class ListRecord<vocabulary::GlobalParameter, GlobalParameterGroup>;
template class ListRecord<vocabulary::ProgramInformation, ProgramInformationGroup>;
template class ListRecord<vocabulary::SystemInformation, SystemInformationGroup>;
template class ListRecord<vocabulary::ControlBlock, Control>;
template class ListRecord<ResultSequenceTag, ResultGroup>;
template class ListRecord<ResultBlockSequenceTag, Result>;

bool Component::isValid() const {
    return idValid<vocabulary::Component>(node().id) && typeValid<vocabulary::Component>(node().type) &&
           allValidFrom(node().groups, node().knownValidGroups);
}

bool SystemBlock::isValid() const {
    return node().present && allValidFrom(node().groups, node().knownValidGroups) && allValid(node().components);
}

bool Control::isValid() const {
    return idValid<vocabulary::Control>(node().id) && typeValid<vocabulary::Control>(node().type) &&
           allValidFrom(node().groups, node().knownValidGroups);
}

bool ResultGroup::isValid() const {
    return idValid<vocabulary::ResultGroup>(node().id) && typeValid<vocabulary::ResultGroup>(node().type);
}

bool Result::isValid() const {
    return idValid<vocabulary::Result>(node().id) && typeValid<vocabulary::Result>(node().type) &&
           (!node().sequence || node().sequence->isValid());
}

bool ResultBlock::isValid() const { return node().present && (!node().sequence || node().sequence->isValid()); }

bool SystemStructure::isValid() const {
    const auto& n = node();
    return idValid<vocabulary::SystemStructure>(n.id) && n.systemBlock.isValid() && n.controlBlock.isValid() &&
           n.resultBlock.isValid();
}

bool SystemTool::isValid() const {
    auto& n = node();
    return n.toolGroup.isValid() && n.globalParameter.isValid() && n.programInformation.isValid() &&
           n.systemInformation.isValid() && !n.structures.empty() && allValidFrom(n.structures, n.knownValidStructures);
}

}  // namespace Vantrel
