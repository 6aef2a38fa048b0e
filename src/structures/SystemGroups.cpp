// The system groups of a structure's system block and their entries.
//
// A system group is named by its exact type text and its Id; Id 0 is no
// wildcard here, it matches only a group whose Id reads as 0.
#include <utility>

#include "StructureLookup.h"

using vx::endWith;

int VantrelXML::iNumberOf_SystemGroup(int iStructureId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    return static_cast<int>(structure->getSystemBlock().getSystemGroupVector().size());
}

int VantrelXML::iGetAttribute_SystemGroup(int iStructureId, int iIndex, std::string& sGroupType, int& iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    const Vantrel::SystemGroup* group = vx::at(structure->getSystemBlock().getSystemGroupVector(), iIndex);
    if (!group) return endWith(*this, vx::kNoElement);
    sGroupType = group->getTypeOfGroup();
    iGroupId = vx::readId(group->getId());
    return vx::kSuccess;
}

int VantrelXML::iDelete_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    Vantrel::SystemBlock block = structure->getSystemBlock();
    const std::vector<Vantrel::SystemGroup>& groups = block.getSystemGroupVector();
    return endWith(*this, vx::removeAt(groups, vx::findIndex(groups, sGroupType, iGroupId),
                                       [&](const auto& rest) { block.setSystemGroupVector(rest); }));
}

int VantrelXML::iAdd_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    if (!vx::isStorableText(sGroupType)) return vx::refuseText(*this);
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    // A missing structure is told by the result alone: the error text keeps
    // the previous failure's message (as for iAdd_Component).
    if (!structure) return vx::kNoElement;
    Vantrel::SystemGroup group;
    group.setTypeOfGroup(sGroupType);
    group.setId(vx::idText(iGroupId));
    group.setParameterVector(VantrelXMLAccess::defaultEntries(*this));
    Vantrel::SystemBlock block = structure->getSystemBlock();
    block.appendSystemGroup(group);
    // The structure's whole system block is tested, and a failure says
    // "NOT_VALID:". The group stays added either way.
    return block.isValid() ? vx::kSuccess : endWith(*this, vx::kNotValid, vx::kNotValidText);
}

// --- Entries of one system group ---------------------------------------------

int VantrelXML::iNumberOf_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string unused1, unused2;
    return iSystemGroup_Parameter(vx::kCount, iStructureId, std::move(sGroupType), iGroupId, std::string(), unused1,
                                  unused2);
}

int VantrelXML::iRead_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                            std::string sParameter, std::string& sAttributes, std::string& sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iSystemGroup_Parameter(vx::kRead, iStructureId, std::move(sGroupType), iGroupId, std::move(sParameter),
                                  sAttributes, sValue);
}

int VantrelXML::iEdit_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                            std::string sParameter, std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string unused;
    return iSystemGroup_Parameter(vx::kEdit, iStructureId, std::move(sGroupType), iGroupId, std::move(sParameter),
                                  unused, sValue);
}

int VantrelXML::iDelete_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                              std::string sParameter) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string unused1, unused2;
    return iSystemGroup_Parameter(vx::kDelete, iStructureId, std::move(sGroupType), iGroupId, std::move(sParameter),
                                  unused1, unused2);
}

int VantrelXML::iAdd_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId,
                                           std::string sAttributes, std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iSystemGroup_Parameter(vx::kAdd, iStructureId, std::move(sGroupType), iGroupId, std::string(), sAttributes,
                                  sValue);
}

// The dispatchers test no loaded flag; the public methods above do.

int VantrelXML::iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                                       std::string sParameter, std::string& sRef1, std::string& sRef2) {
    // Entries named by the caller's selector text.
    return vx::dispatchOnGroup(*this, iCode, vx::findSystemGroup(*this, iStructureId, sGroupType, iGroupId),
                               vx::EntryKeys::Selector, sParameter, std::string(), sRef1, sRef2);
}

int VantrelXML::_iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                                        std::string sParameter, std::string& sRef1, std::string& sRef2) {
    // Entries named by the key attribute Name with the parameter as its
    // value; its add writes that one attribute.
    return vx::dispatchOnGroup(*this, iCode, vx::findSystemGroup(*this, iStructureId, sGroupType, iGroupId),
                               vx::EntryKeys::Name, sParameter, std::string(), sRef1, sRef2);
}
