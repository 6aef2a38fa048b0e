// SPDX-License-Identifier: MIT
// Results: the result list of a structure, which lives in the optional
// sequence record of its result block. A block without that record has no
// results at all (counting fails instead of answering 0); adding the first
// result creates it, and it stays when its last result goes. Each method is
// one call into the kind's table (BlockKinds.h).
#include "BlockKinds.h"

using vx::Results;

int VantrelXML::iNumberOf_Result(int iStructureId) { return Results::count(*this, {iStructureId}); }

int VantrelXML::iGetAttribute_Result(int iStructureId, int iIndex, std::string& sResultType, int& iResultId) {
    // Structures with the Id are tried in turn with the same index, but a
    // structure with the Id whose block holds no result list ends the search.
    return Results::attributes(*this, {iStructureId}, iIndex, sResultType, &iResultId);
}

int VantrelXML::iDelete_Result(int iStructureId, std::string sResultType, int iResultId) {
    return Results::remove(*this, {iStructureId}, sResultType, iResultId);
}

int VantrelXML::iAdd_Result(int iStructureId, std::string sResultType, int iResultId) {
    return Results::add(*this, {iStructureId}, sResultType, iResultId);
}
