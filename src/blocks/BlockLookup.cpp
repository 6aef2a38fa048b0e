// SPDX-License-Identifier: MIT
#include "BlockLookup.h"

#include "BlockKinds.h"

namespace vx {

// These lookups walk from the structure down to the record that holds a list, testing each
// optional step before reading it, and give an empty optional at the first gap.
std::optional<Vantrel::ResultBlockSequenceType> resultSequenceIn(const Vantrel::SystemStructure& structure) {
    const Vantrel::ResultBlock block = structure.getResultBlock();
    if (!block.isResultBlockSequenceTypeSet()) return std::nullopt;
    return block.getResultBlockSequenceType();
}

std::optional<Vantrel::ResultBlockSequenceType> findResultSequence(VantrelXML& x, int structureId) {
    const Vantrel::SystemStructure* structure = findStructure(x, structureId);
    if (!structure) return std::nullopt;
    return resultSequenceIn(*structure);
}

std::optional<Vantrel::ResultSequenceType> findResultGroupSequence(VantrelXML& x, int structureId,
                                                                   const std::string& resultType, int resultId) {
    const Vantrel::Result* result = Results::find(x, {structureId}, resultType, resultId);
    // The null test must come first: find gives a null pointer for a missing result, and the
    // record test would go through it.
    if (!result || !result->isResultSequenceTypeSet()) return std::nullopt;
    return result->getResultSequenceType();
}

}  // namespace vx
