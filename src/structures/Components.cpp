// SPDX-License-Identifier: MIT
// The components of a structure's system block: each method one call into
// the kind's table (StructureKinds.h).
//
// A component is named by its exact type text and its Id; Id 0 is no
// wildcard, it matches only a component whose Id reads as 0. A component
// is deleted with its component groups.
#include "StructureKinds.h"

using vx::Components;

int VantrelXML::iNumberOf_Component(int iStructureId) { return Components::count(*this, {iStructureId}); }

int VantrelXML::iGetAttribute_Component(int iStructureId, int iIndex, std::string& sComponentType, int& iComponentId) {
    return Components::attributes(*this, {iStructureId}, iIndex, sComponentType, &iComponentId);
}

int VantrelXML::iDelete_Component(int iStructureId, std::string sComponentType, int iComponentId) {
    return Components::remove(*this, {iStructureId}, sComponentType, iComponentId);
}

int VantrelXML::iAdd_Component(int iStructureId, std::string sComponentType, int iComponentId) {
    return Components::add(*this, {iStructureId}, sComponentType, iComponentId);
}
