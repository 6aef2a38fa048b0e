// SPDX-License-Identifier: MIT
// The entries of one component group: each public method one call into
// GroupEntries with the kind of StructureKinds.h.
//
// The group is named as in ComponentGroups.cpp (group Id 0 takes the first
// group of the type); the overloads without a group Id pass 0. Every public
// method reaches the plain entry operations; the keyed ones (attribute Name,
// and Number for reading) only the protected ten-argument dispatcher offers.
#include <utility>

#include "StructureKinds.h"

using vx::ComponentGroupEntries;

// --- Public methods with a group Id -------------------------------------------

int VantrelXML::iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                   std::string sGroupType, int iGroupId) {
    return ComponentGroupEntries::count(*this, {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId});
}

int VantrelXML::iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string& sAttributes, std::string& sValue) {
    return ComponentGroupEntries::read(*this, {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId},
                                       sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string sValue) {
    return ComponentGroupEntries::edit(*this, {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId},
                                       sParameter, sValue);
}

int VantrelXML::iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                 std::string sGroupType, int iGroupId, std::string sParameter) {
    return ComponentGroupEntries::remove(*this, {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId},
                                         sParameter);
}

int VantrelXML::iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                              std::string sGroupType, int iGroupId, std::string sAttributes,
                                              std::string sValue) {
    return ComponentGroupEntries::add(*this, {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId},
                                      std::move(sAttributes), sValue);
}

// --- Public methods without a group Id: the first group of the type -----------

int VantrelXML::iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                   std::string sGroupType) {
    return ComponentGroupEntries::count(*this, {iStructureId, sComponentType, iComponentId, sGroupType, 0});
}

int VantrelXML::iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                               std::string& sValue) {
    return ComponentGroupEntries::read(*this, {iStructureId, sComponentType, iComponentId, sGroupType, 0}, sParameter,
                                       sAttributes, sValue);
}

int VantrelXML::iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, std::string sParameter, std::string sValue) {
    return ComponentGroupEntries::edit(*this, {iStructureId, sComponentType, iComponentId, sGroupType, 0}, sParameter,
                                       sValue);
}

int VantrelXML::iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                 std::string sGroupType, std::string sParameter) {
    return ComponentGroupEntries::remove(*this, {iStructureId, sComponentType, iComponentId, sGroupType, 0},
                                         sParameter);
}

int VantrelXML::iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                              std::string sGroupType, std::string sAttributes, std::string sValue) {
    return ComponentGroupEntries::add(*this, {iStructureId, sComponentType, iComponentId, sGroupType, 0},
                                      std::move(sAttributes), sValue);
}

// --- Dispatchers (no loaded-flag test) ------------------------------------------

int VantrelXML::iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                          std::string sGroupType, int iGroupId, std::string sParameter,
                                          std::string& sRef1, std::string& sRef2) {
    return ComponentGroupEntries::runCode(
        *this, iCode, {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId}, sParameter, sRef1, sRef2);
}

int VantrelXML::iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                          std::string sGroupType, int iGroupId, std::string sKey1, std::string sKey2,
                                          std::string& sRef1, std::string& sRef2) {
    // Entries named by Name = first key; reading also by Number = second key
    // when that is not empty. Edit and delete key on Name alone, and the add
    // is the plain one (attribute text and value from the two references).
    return ComponentGroupEntries::runCode(*this, iCode,
                                          {iStructureId, sComponentType, iComponentId, sGroupType, iGroupId},
                                          vx::EntryKeys::NameAndNumber, sKey1, sKey2, sRef1, sRef2);
}
