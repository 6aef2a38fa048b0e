// Result groups: the groups of one result, held by the result's optional
// sequence record, addressed by type text and Id or by index, and the
// entries of one group, held by the group's own optional sequence record.
// Each method is one call into the kind's table (BlockKinds.h).
#include <utility>

#include "BlockKinds.h"

using vx::ResultGroupEntries;
using vx::ResultGroups;

namespace vx {

int ResultGroupKind::entries(VantrelXML& x, int code, const GroupAddress& a, const std::string& parameter,
                             std::string& ref1, std::string& ref2) {
    Vantrel::ResultGroup* group = findResultGroup(x, a.structureId, a.elementType, a.elementId, a.groupType, a.groupId);
    // A group read from a document without entries has no entry record.
    // Adding an entry gives it one, so the entry is kept; counting, reading,
    // editing and deleting find nothing to work on. A refused add takes the
    // new record away again: the group stays exactly as it was.
    const bool recordMadeHere = group && code == kAdd && !group->isResultGroupSequenceTypeSet();
    if (recordMadeHere) group->setResultGroupSequenceType(Vantrel::ResultGroupSequenceType());
    // The entries live in the record, which offers the same entry list access
    // as a group; the local handle shares the group's record.
    Vantrel::ResultGroupSequenceType entries;
    const bool hasEntries = group && group->isResultGroupSequenceTypeSet();
    if (hasEntries) entries = group->getResultGroupSequenceType();
    const int result = dispatchOnGroup(x, code, hasEntries ? &entries : nullptr, EntryKeys::Selector, parameter,
                                       std::string(), ref1, ref2);
    if (recordMadeHere && result < 0) group->unsetResultGroupSequenceType();
    return result;
}

}  // namespace vx

int VantrelXML::iNumberOf_ResultGroup(int iStructureId, std::string sResultType, int iResultId) {
    return ResultGroups::count(*this, {iStructureId, sResultType, iResultId});
}

int VantrelXML::iGetAttribute_ResultGroup(int iStructureId, std::string sResultType, int iResultId, int iIndex,
                                          std::string& sGroupType, int& iGroupId) {
    return ResultGroups::attributes(*this, {iStructureId, sResultType, iResultId}, iIndex, sGroupType, &iGroupId);
}

int VantrelXML::iDelete_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                    int iGroupId) {
    return ResultGroups::remove(*this, {iStructureId, sResultType, iResultId}, sGroupType, iGroupId);
}

int VantrelXML::iAdd_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                 int iGroupId) {
    return ResultGroups::add(*this, {iStructureId, sResultType, iResultId}, sGroupType, iGroupId);
}

int VantrelXML::iResultGroup_Parameter(int iCode, int iStructureId, std::string sResultType, int iResultId,
                                       std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                                       std::string& sRef2) {
    return vx::ResultGroupKind::entries(*this, iCode, {iStructureId, sResultType, iResultId, sGroupType, iGroupId},
                                        sParameter, sRef1, sRef2);
}

int VantrelXML::iNumberOf_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                                std::string sGroupType, int iGroupId) {
    return ResultGroupEntries::count(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId});
}

int VantrelXML::iRead_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                            std::string sGroupType, int iGroupId, std::string sParameter,
                                            std::string& sAttributes, std::string& sValue) {
    return ResultGroupEntries::read(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId}, sParameter,
                                    sAttributes, sValue);
}

int VantrelXML::iEdit_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                            std::string sGroupType, int iGroupId, std::string sParameter,
                                            std::string sValue) {
    return ResultGroupEntries::edit(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId}, sParameter,
                                    std::move(sValue));
}

int VantrelXML::iDelete_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                              std::string sGroupType, int iGroupId, std::string sParameter) {
    return ResultGroupEntries::remove(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId}, sParameter);
}

int VantrelXML::iAdd_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                           std::string sGroupType, int iGroupId, std::string sAttributes,
                                           std::string sValue) {
    return ResultGroupEntries::add(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId},
                                   std::move(sAttributes), std::move(sValue));
}
