// Results: the result list of a structure, which lives in the optional
// sequence record of its result block. A block without that record has no
// results at all; adding the first result creates it.
#include "BlockLookup.h"

using vx::endWith;

int VantrelXML::iNumberOf_Result(int iStructureId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    // Without the sequence record the count fails instead of answering 0.
    const std::vector<Vantrel::Result>* results = vx::resultList(*this, iStructureId);
    if (!results) return endWith(*this, vx::kNoElement);
    return static_cast<int>(results->size());
}

int VantrelXML::iGetAttribute_Result(int iStructureId, int iIndex, std::string& sResultType, int& iResultId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    // Structures with the Id are tried in turn with the same index, but a
    // structure with the Id whose block holds no result list ends the search.
    for (const Vantrel::SystemStructure& structure : VantrelXMLAccess::root(*this).getSystemStructureVector()) {
        if (vx::readId(structure.getId()) != iStructureId) continue;
        const Vantrel::ResultBlock block = structure.getResultBlock();
        if (!block.isResultBlockSequenceTypeSet()) break;
        const Vantrel::Result* result = vx::at(block.getResultBlockSequenceType().getResultVector(), iIndex);
        if (!result) continue;
        sResultType = result->getTypeOfResult();
        iResultId = vx::readId(result->getId());
        return iIndex;
    }
    return endWith(*this, vx::kNoElement);
}

int VantrelXML::iDelete_Result(int iStructureId, std::string sResultType, int iResultId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    Vantrel::ResultBlockSequenceType sequence;
    if (!vx::blocks::findResultSequence(*this, iStructureId, sequence)) return endWith(*this, vx::kNoElement);
    const std::vector<Vantrel::Result>& results = sequence.getResultVector();
    // The sequence record stays when its last result goes: the structure
    // then counts 0 results.
    return endWith(*this, vx::removeAt(results, vx::findIndex(results, sResultType, iResultId),
                                       [&](const auto& rest) { sequence.setResultVector(rest); }));
}

int VantrelXML::iAdd_Result(int iStructureId, std::string sResultType, int iResultId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    if (!vx::isStorableText(sResultType)) return vx::refuseText(*this);
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    Vantrel::ResultBlock block = structure->getResultBlock();
    if (!block.isResultBlockSequenceTypeSet()) {
        Vantrel::ResultBlockSequenceType created;
        created.setResultVector({});
        block.setResultBlockSequenceType(created);
    }
    Vantrel::ResultBlockSequenceType sequence = block.getResultBlockSequenceType();
    // A new result has no group list yet; the first group added creates it.
    Vantrel::Result result;
    result.setTypeOfResult(sResultType);
    result.setId(vx::idText(iResultId));
    sequence.appendResult(result);
    // The result (and a record made above) stays even when the record is then
    // not valid; that failure is reported with the element text, not
    // "NOT_VALID:".
    return endWith(*this, sequence.isValid() ? vx::kSuccess : vx::kNotValid);
}
