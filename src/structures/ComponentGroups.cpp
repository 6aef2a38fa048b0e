// SPDX-License-Identifier: MIT
// The component groups of a component: each method one call into the
// kind's table (StructureKinds.h).
//
// A group is named by its exact type text and its Id, and here group Id 0
// takes the first group of the type whatever its Id (or one without an
// Id). The overloads without a group Id pass 0.
#include "StructureKinds.h"

using vx::ComponentGroups;

int VantrelXML::iNumberOf_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId) {
    return ComponentGroups::count(*this, {iStructureId, sComponentType, iComponentId});
}

int VantrelXML::iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                             std::string& sGroupType, int& iGroupId) {
    return ComponentGroups::attributes(*this, {iStructureId, sComponentType, iComponentId}, iIndex, sGroupType,
                                       &iGroupId);
}

int VantrelXML::iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                             std::string& sGroupType) {
    return ComponentGroups::attributes(*this, {iStructureId, sComponentType, iComponentId}, iIndex, sGroupType,
                                       nullptr);
}

int VantrelXML::iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, int iGroupId) {
    return ComponentGroups::remove(*this, {iStructureId, sComponentType, iComponentId}, sGroupType, iGroupId);
}

int VantrelXML::iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType) {
    return ComponentGroups::remove(*this, {iStructureId, sComponentType, iComponentId}, sGroupType, 0);
}

int VantrelXML::iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                    std::string sGroupType, int iGroupId) {
    return ComponentGroups::add(*this, {iStructureId, sComponentType, iComponentId}, sGroupType, iGroupId);
}

int VantrelXML::iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                    std::string sGroupType) {
    return ComponentGroups::add(*this, {iStructureId, sComponentType, iComponentId}, sGroupType, 0);
}
