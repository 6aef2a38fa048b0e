// SPDX-License-Identifier: MIT
// Control groups: the groups of one control, addressed by their type text
// alone (they have no Id), or by index, and the entries of one group. Each
// method is one call into the kind's table (BlockKinds.h).
#include <utility>

#include "BlockKinds.h"

using vx::ControlGroupEntries;
using vx::ControlGroups;

// Packs the arguments of each call into an address and returns the table's result unchanged.
// Structure Id, control type and control Id find the control, and the group type finds the group
// in it. The list methods use ControlGroups with that three-part address; the entry methods use
// ControlGroupEntries, whose address adds the group type and a 0. The 0 fills the place of a group
// Id, which ControlGroupKind::entryGroup does not read.
int VantrelXML::iNumberOf_ControlGroup(int iStructureId, std::string sControlType, int iControlId) {
    return ControlGroups::count(*this, {iStructureId, sControlType, iControlId});
}

int VantrelXML::iGetAttribute_ControlGroup(int iStructureId, std::string sControlType, int iControlId, int iIndex,
                                           std::string& sGroupType) {
    // The null pointer stands for the Id that a control group does not have, so the type text is
    // the one attribute handed back.
    return ControlGroups::attributes(*this, {iStructureId, sControlType, iControlId}, iIndex, sGroupType, nullptr);
}

int VantrelXML::iDelete_ControlGroup(int iStructureId, std::string sControlType, int iControlId,
                                     std::string sGroupType) {
    // Groups of the same type cannot be told apart here: of two "Gains" groups the first match
    // goes, and the other answers to that type afterwards.
    return ControlGroups::remove(*this, {iStructureId, sControlType, iControlId}, sGroupType, 0);
}

int VantrelXML::iAdd_ControlGroup(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType) {
    // The control must exist already. Unlike the result kinds, holderForAdd is the plain lookup
    // here and creates nothing, so a new control needs iAdd_Control first.
    return ControlGroups::add(*this, {iStructureId, sControlType, iControlId}, sGroupType, 0);
}

int VantrelXML::iControlGroup_Parameter(int iCode, int iStructureId, std::string sControlType, int iControlId,
                                        std::string sGroupType, std::string sParameter, std::string& sRef1,
                                        std::string& sRef2) {
    return ControlGroupEntries::runCode(*this, iCode, {iStructureId, sControlType, iControlId, sGroupType, 0},
                                        sParameter, sRef1, sRef2);
}

int VantrelXML::iNumberOf_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                                 std::string sGroupType) {
    return ControlGroupEntries::count(*this, {iStructureId, sControlType, iControlId, sGroupType, 0});
}

int VantrelXML::iRead_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                             std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                             std::string& sValue) {
    return ControlGroupEntries::read(*this, {iStructureId, sControlType, iControlId, sGroupType, 0}, sParameter,
                                     sAttributes, sValue);
}

int VantrelXML::iEdit_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                             std::string sGroupType, std::string sParameter, std::string sValue) {
    return ControlGroupEntries::edit(*this, {iStructureId, sControlType, iControlId, sGroupType, 0}, sParameter,
                                     sValue);
}

int VantrelXML::iDelete_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                               std::string sGroupType, std::string sParameter) {
    return ControlGroupEntries::remove(*this, {iStructureId, sControlType, iControlId, sGroupType, 0}, sParameter);
}

int VantrelXML::iAdd_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                            std::string sGroupType, std::string sAttributes, std::string sValue) {
    // sAttributes is this method's own copy, so it can be moved from; nothing may read it after
    // this call.
    return ControlGroupEntries::add(*this, {iStructureId, sControlType, iControlId, sGroupType, 0},
                                    std::move(sAttributes), sValue);
}
