// The entries of one component group.
//
// The group is named as in ComponentGroups.cpp (group Id 0 takes the first
// group of the type); the overloads without a group Id pass 0. Every public
// method reaches the plain entry operations; the keyed ones (attribute Name,
// and Number for reading) only the protected ten-argument dispatcher offers.
#include <utility>

#include "StructureLookup.h"

// --- Public methods with a group Id -------------------------------------------

int VantrelXML::iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                   std::string sGroupType, int iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string unused1, unused2;
    return iComponentGroup_Parameter(vx::kCount, iStructureId, std::move(sComponentType), iComponentId,
                                     std::move(sGroupType), iGroupId, std::string(), std::string(), unused1,
                                     unused2);
}

int VantrelXML::iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string& sAttributes, std::string& sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iComponentGroup_Parameter(vx::kRead, iStructureId, std::move(sComponentType), iComponentId,
                                     std::move(sGroupType), iGroupId, std::move(sParameter), sAttributes, sValue);
}

int VantrelXML::iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string unused;
    return iComponentGroup_Parameter(vx::kEdit, iStructureId, std::move(sComponentType), iComponentId,
                                     std::move(sGroupType), iGroupId, std::move(sParameter), unused, sValue);
}

int VantrelXML::iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                 std::string sGroupType, int iGroupId, std::string sParameter) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string unused1, unused2;
    return iComponentGroup_Parameter(vx::kDelete, iStructureId, std::move(sComponentType), iComponentId,
                                     std::move(sGroupType), iGroupId, std::move(sParameter), unused1, unused2);
}

int VantrelXML::iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                              std::string sGroupType, int iGroupId, std::string sAttributes,
                                              std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iComponentGroup_Parameter(vx::kAdd, iStructureId, std::move(sComponentType), iComponentId,
                                     std::move(sGroupType), iGroupId, std::string(), std::string(), sAttributes,
                                     sValue);
}

// --- Public methods without a group Id: the first group of the type -----------

int VantrelXML::iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                   std::string sGroupType) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iNumberOf_ComponentGroup_Parameter(iStructureId, std::move(sComponentType), iComponentId,
                                              std::move(sGroupType), 0);
}

int VantrelXML::iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, std::string sParameter,
                                               std::string& sAttributes, std::string& sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iRead_ComponentGroup_Parameter(iStructureId, std::move(sComponentType), iComponentId,
                                          std::move(sGroupType), 0, std::move(sParameter), sAttributes, sValue);
}

int VantrelXML::iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                               std::string sGroupType, std::string sParameter, std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iEdit_ComponentGroup_Parameter(iStructureId, std::move(sComponentType), iComponentId,
                                          std::move(sGroupType), 0, std::move(sParameter), std::move(sValue));
}

int VantrelXML::iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                                 std::string sGroupType, std::string sParameter) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iDelete_ComponentGroup_Parameter(iStructureId, std::move(sComponentType), iComponentId,
                                            std::move(sGroupType), 0, std::move(sParameter));
}

int VantrelXML::iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                              std::string sGroupType, std::string sAttributes, std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iAdd_ComponentGroup_Parameter(iStructureId, std::move(sComponentType), iComponentId,
                                         std::move(sGroupType), 0, std::move(sAttributes), std::move(sValue));
}

// --- Dispatchers (no loaded-flag test) ------------------------------------------

int VantrelXML::iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                          std::string sGroupType, int iGroupId, std::string sParameter,
                                          std::string& sRef1, std::string& sRef2) {
    // Entries named by the caller's selector text.
    return vx::dispatchOnGroup(
        *this, iCode, vx::findComponentGroup(*this, iStructureId, sComponentType, iComponentId, sGroupType, iGroupId),
        vx::EntryKeys::Selector, sParameter, std::string(), sRef1, sRef2);
}

int VantrelXML::iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                          std::string sGroupType, int iGroupId, std::string sKey1, std::string sKey2,
                                          std::string& sRef1, std::string& sRef2) {
    // Entries named by Name = first key; reading also by Number = second key
    // when that is not empty. Edit and delete key on Name alone, and the add
    // is the plain one (attribute text and value from the two references).
    return vx::dispatchOnGroup(
        *this, iCode, vx::findComponentGroup(*this, iStructureId, sComponentType, iComponentId, sGroupType, iGroupId),
        vx::EntryKeys::NameAndNumber, sKey1, sKey2, sRef1, sRef2);
}
