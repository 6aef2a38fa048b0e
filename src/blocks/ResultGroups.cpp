// SPDX-License-Identifier: MIT
// Result groups: the groups of one result, held by the result's optional
// sequence record, addressed by type text and Id or by index, and the
// entries of one group, held by the group's own optional sequence record.
// Each method is one call into the kind's table (BlockKinds.h).
#include <utility>

#include "BlockKinds.h"

using vx::ResultGroupEntries;
using vx::ResultGroups;

// Forwards each call to the result group tables with its arguments packed into an address. The
// list methods address the result by structure Id, result type and result Id, and pass the group's
// type and Id separately; the entry methods put all five into one address. An entry added as
// "Row=3,Column=1" to group "Data" 1 is what iGetAllResults later places in a table, so changes to
// groups and entries here also change the shape of that table.
int VantrelXML::iNumberOf_ResultGroup(int iStructureId, std::string sResultType, int iResultId) {
    return ResultGroups::count(*this, {iStructureId, sResultType, iResultId});
}

int VantrelXML::iGetAttribute_ResultGroup(int iStructureId, std::string sResultType, int iResultId, int iIndex,
                                          std::string& sGroupType, int& iGroupId) {
    // The index counts within the first matching result; a later result with the same type and Id
    // is not tried.
    return ResultGroups::attributes(*this, {iStructureId, sResultType, iResultId}, iIndex, sGroupType, &iGroupId);
}

int VantrelXML::iDelete_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                    int iGroupId) {
    // Deleting a "Header" group reshapes the tables of iGetAllResults: 6 entries under 3 headers
    // give 2 rows of 3 columns, but under 2 headers 3 rows of 2, and entries with Column=3 are
    // then passed over.
    return ResultGroups::remove(*this, {iStructureId, sResultType, iResultId}, sGroupType, iGroupId);
}

int VantrelXML::iAdd_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                 int iGroupId) {
    // The result itself must exist; only its sequence record is created when not yet set, with an
    // empty list, so that the first group has a place to go.
    return ResultGroups::add(*this, {iStructureId, sResultType, iResultId}, sGroupType, iGroupId);
}

int VantrelXML::iResultGroup_Parameter(int iCode, int iStructureId, std::string sResultType, int iResultId,
                                       std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                                       std::string& sRef2) {
    return ResultGroupEntries::runCode(*this, iCode, {iStructureId, sResultType, iResultId, sGroupType, iGroupId},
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
                                    sValue);
}

int VantrelXML::iDelete_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                              std::string sGroupType, int iGroupId, std::string sParameter) {
    // The row count of a result table is the number of entries divided by the number of "Header"
    // groups, rounded down. With 2 headers, going from 6 entries to 5 cuts the table from 3 rows
    // to 2, and what remains of row 3 is no longer shown.
    return ResultGroupEntries::remove(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId}, sParameter);
}

int VantrelXML::iAdd_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                           std::string sGroupType, int iGroupId, std::string sAttributes,
                                           std::string sValue) {
    return ResultGroupEntries::add(*this, {iStructureId, sResultType, iResultId, sGroupType, iGroupId},
                                   std::move(sAttributes), sValue);
}
