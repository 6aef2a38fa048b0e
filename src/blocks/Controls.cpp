// SPDX-License-Identifier: MIT
// Controls: the control list of a structure's control block, addressed by
// structure Id and then by control type and Id, or by index. Each method is
// one call into the kind's table (BlockKinds.h).
#include "BlockKinds.h"

using vx::Controls;

int VantrelXML::iNumberOf_Control(int iStructureId) { return Controls::count(*this, {iStructureId}); }

int VantrelXML::iNumberOf_Control(int iStructureId, std::string sControlType) {
    return Controls::countOfType(*this, {iStructureId}, sControlType);
}

int VantrelXML::iGetAttribute_Control(int iStructureId, int iIndex, std::string& sControlType, int& iControlId) {
    // Every structure with the Id is tried in turn, each with the same index:
    // an index beyond the first one's controls may name a control of a later
    // structure with that Id.
    return Controls::attributes(*this, {iStructureId}, iIndex, sControlType, &iControlId);
}

int VantrelXML::iDelete_Control(int iStructureId, std::string sControlType, int iControlId) {
    return Controls::remove(*this, {iStructureId}, sControlType, iControlId);
}

int VantrelXML::iAdd_Control(int iStructureId, std::string sControlType, int iControlId) {
    return Controls::add(*this, {iStructureId}, sControlType, iControlId);
}
