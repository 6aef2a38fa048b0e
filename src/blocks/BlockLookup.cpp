/*
 * Walks from a structure Id down to a control, a result or one of their groups, each lookup
 * starting from the one a level above. A miss at one level ends the walk and comes back as null or
 * an empty optional, so the caller can't tell which level failed. Nothing here sets the caller's
 * error text or creates a record.
 */
#include "BlockLookup.h"

namespace vx {

Vantrel::Control* findControl(VantrelXML& x, int structureId, const std::string& type, int id) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    return s ? find(s->getControlBlock().getControlVector(), type, id) : nullptr;
}

Vantrel::ControlGroup* findControlGroup(VantrelXML& x, int structureId, const std::string& controlType, int controlId,
                                        const std::string& groupType) {
    Vantrel::Control* control = findControl(x, structureId, controlType, controlId);
    // The 0 only fills the Id argument; IdRule::NoId makes the type text alone decide.
    return control ? find(control->getControlGroupVector(), groupType, 0, IdRule::NoId) : nullptr;
}

// Split from findResultSequence so that a caller that already has a structure, such as
// ResultKind::holderIn, can skip the search by Id.
std::optional<Vantrel::ResultBlockSequenceType> resultSequenceIn(const Vantrel::SystemStructure& structure) {
    const Vantrel::ResultBlock block = structure.getResultBlock();
    // The record is optional, so it is tested before it is fetched.
    if (!block.isResultBlockSequenceTypeSet()) return std::nullopt;
    return block.getResultBlockSequenceType();
}

std::optional<Vantrel::ResultBlockSequenceType> findResultSequence(VantrelXML& x, int structureId) {
    const Vantrel::SystemStructure* structure = findStructure(x, structureId);
    if (!structure) return std::nullopt;
    return resultSequenceIn(*structure);
}

Vantrel::Result* findResult(VantrelXML& x, int structureId, const std::string& type, int id) {
    const std::optional<Vantrel::ResultBlockSequenceType> sequence = findResultSequence(x, structureId);
    // The list belongs to the record, which the structure keeps alive.
    return sequence ? find(sequence->getResultVector(), type, id) : nullptr;
}

std::optional<Vantrel::ResultSequenceType> findResultGroupSequence(VantrelXML& x, int structureId,
                                                                   const std::string& resultType, int resultId) {
    const Vantrel::Result* result = findResult(x, structureId, resultType, resultId);
    // A result without the record ends like a missing result; a record with an empty list still
    // counts as found.
    if (!result || !result->isResultSequenceTypeSet()) return std::nullopt;
    return result->getResultSequenceType();
}

Vantrel::ResultGroup* findResultGroup(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                                      const std::string& groupType, int groupId) {
    const std::optional<Vantrel::ResultSequenceType> sequence =
        findResultGroupSequence(x, structureId, resultType, resultId);
    // The list belongs to the record, which the result keeps alive.
    return sequence ? find(sequence->getResultGroupVector(), groupType, groupId) : nullptr;
}

}  // namespace vx
