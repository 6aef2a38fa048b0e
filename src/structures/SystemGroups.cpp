// SPDX-License-Identifier: MIT
// The system groups of a structure's system block and their entries: each
// method one call into the kind's table (StructureKinds.h).
//
// A system group is named by its exact type text and its Id; Id 0 is no
// wildcard here, it matches only a group whose Id reads as 0.
#include <utility>

#include "StructureKinds.h"

using vx::SystemGroupEntries;
using vx::SystemGroups;

int VantrelXML::iNumberOf_SystemGroup(int iStructureId) { return SystemGroups::count(*this, {iStructureId}); }

int VantrelXML::iGetAttribute_SystemGroup(int iStructureId, int iIndex, std::string& sGroupType, int& iGroupId) {
    return SystemGroups::attributes(*this, {iStructureId}, iIndex, sGroupType, &iGroupId);
}

int VantrelXML::iDelete_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId) {
    return SystemGroups::remove(*this, {iStructureId}, sGroupType, iGroupId);
}

int VantrelXML::iAdd_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId) {
    return SystemGroups::add(*this, {iStructureId}, sGroupType, iGroupId);
}

// --- Entries of one system group ---------------------------------------------

int VantrelXML::iNumberOf_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId) {
    return SystemGroupEntries::count(*this, {iStructureId, sGroupType, iGroupId});
}

int VantrelXML::iRead_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                            std::string sParameter, std::string& sAttributes, std::string& sValue) {
    return SystemGroupEntries::read(*this, {iStructureId, sGroupType, iGroupId}, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                            std::string sParameter, std::string sValue) {
    return SystemGroupEntries::edit(*this, {iStructureId, sGroupType, iGroupId}, sParameter, sValue);
}

int VantrelXML::iDelete_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                              std::string sParameter) {
    return SystemGroupEntries::remove(*this, {iStructureId, sGroupType, iGroupId}, sParameter);
}

int VantrelXML::iAdd_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                           std::string sAttributes, std::string sValue) {
    return SystemGroupEntries::add(*this, {iStructureId, sGroupType, iGroupId}, std::move(sAttributes), sValue);
}

// The dispatchers test no loaded flag; the public methods above do.

int VantrelXML::iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                                       std::string sParameter, std::string& sRef1, std::string& sRef2) {
    return SystemGroupEntries::runCode(*this, iCode, {iStructureId, sGroupType, iGroupId}, sParameter, sRef1, sRef2);
}

int VantrelXML::_iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                                        std::string sParameter, std::string& sRef1, std::string& sRef2) {
    // Entries named by the key attribute Name with the parameter as its
    // value; its add writes that one attribute.
    return SystemGroupEntries::runCode(*this, iCode, {iStructureId, sGroupType, iGroupId}, vx::EntryKeys::Name,
                                       sParameter, std::string(), sRef1, sRef2);
}
