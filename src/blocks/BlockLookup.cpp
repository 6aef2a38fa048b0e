#include "BlockLookup.h"

namespace vx {
namespace blocks {

bool findResultSequence(VantrelXML& x, int structureId, Vantrel::ResultBlockSequenceType& sequence) {
    const Vantrel::SystemStructure* structure = findStructure(x, structureId);
    if (!structure) return false;
    const Vantrel::ResultBlock block = structure->getResultBlock();
    if (!block.isResultBlockSequenceTypeSet()) return false;
    sequence = block.getResultBlockSequenceType();
    return true;
}

bool findResultGroupSequence(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                             Vantrel::ResultSequenceType& sequence) {
    const Vantrel::Result* result = findResult(x, structureId, resultType, resultId);
    if (!result || !result->isResultSequenceTypeSet()) return false;
    sequence = result->getResultSequenceType();
    return true;
}

Vantrel::ResultGroup* findResultGroup(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                                      const std::string& groupType, int groupId) {
    Vantrel::ResultSequenceType sequence;
    if (!findResultGroupSequence(x, structureId, resultType, resultId, sequence)) return nullptr;
    // The list belongs to the element, which the result keeps alive.
    return find(sequence.getResultGroupVector(), groupType, groupId);
}

Vantrel::ControlGroup* findControlGroup(VantrelXML& x, int structureId, const std::string& controlType,
                                        int controlId, const std::string& groupType) {
    Vantrel::Control* control = findControl(x, structureId, controlType, controlId);
    if (!control) return nullptr;
    std::vector<Vantrel::ControlGroup>& groups = control->getControlGroupVector();
    return at(groups, findIndexByType(groups, groupType));
}

}  // namespace blocks
}  // namespace vx
