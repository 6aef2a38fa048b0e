// The component groups of a component.
//
// A group is named by its exact type text and its Id, and here group Id 0
// takes the first group of the type whatever its Id (or one without an
// Id). The overloads without a group Id pass 0.
#include <utility>

#include "../document/MethodPattern.h"

using vx::endWith;

int VantrelXML::iNumberOf_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::Component* component = vx::findComponent(*this, iStructureId, sComponentType, iComponentId);
    if (!component) return endWith(*this, vx::kNoElement);
    return static_cast<int>(component->getComponentGroupVector().size());
}

int VantrelXML::iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                             std::string& sGroupType, int& iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::Component* component = vx::findComponent(*this, iStructureId, sComponentType, iComponentId);
    if (!component) return endWith(*this, vx::kNoElement);
    const Vantrel::ComponentGroup* group = vx::at(component->getComponentGroupVector(), iIndex);
    if (!group) return endWith(*this, vx::kNoElement);
    sGroupType = group->getTypeOfGroup();
    iGroupId = vx::readId(group->getId());  // a group without an Id reads as 0
    return vx::kSuccess;
}

int VantrelXML::iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                             std::string& sGroupType) {
    if (!m_iLoaded) return vx::kNotLoaded;
    int droppedId = 0;
    return iGetAttribute_ComponentGroup(iStructureId, std::move(sComponentType), iComponentId, iIndex, sGroupType,
                                        droppedId);
}

int VantrelXML::iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, int iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    Vantrel::Component* component = vx::findComponent(*this, iStructureId, sComponentType, iComponentId);
    if (!component) return endWith(*this, vx::kNoElement);
    const std::vector<Vantrel::ComponentGroup>& groups = component->getComponentGroupVector();
    return endWith(*this, vx::removeAt(groups, vx::findIndex(groups, sGroupType, iGroupId, vx::IdRule::ZeroMatchesAny),
                                       [&](const auto& rest) { component->setComponentGroupVector(rest); }));
}

int VantrelXML::iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iDelete_ComponentGroup(iStructureId, std::move(sComponentType), iComponentId, std::move(sGroupType), 0);
}

int VantrelXML::iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                    std::string sGroupType, int iGroupId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    if (!vx::isStorableText(sGroupType)) return vx::refuseText(*this);
    Vantrel::Component* component = vx::findComponent(*this, iStructureId, sComponentType, iComponentId);
    // Unlike iAdd_SystemGroup and iAdd_Component, a missing structure or
    // component sets the failure text.
    if (!component) return endWith(*this, vx::kNoElement);
    Vantrel::ComponentGroup group;
    group.setTypeOfGroup(sGroupType);
    std::string idText;
    VantrelXMLAccess::numberToText(*this, iGroupId, idText);  // an int always formats
    // Group Id 0 writes no Id at all: such a group is reached only as the
    // first of its type.
    if (iGroupId != 0) group.setId(idText);
    group.setParameterVector(VantrelXMLAccess::defaultEntries(*this));
    component->appendComponentGroup(group);
    // The component around the group is tested; its failure is reported
    // with -10000 but the text "NO_XML_STRUCTURE_ELEMENT:". The group stays.
    return component->isValid() ? vx::kSuccess : endWith(*this, vx::kNotValid);
}

int VantrelXML::iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                                    std::string sGroupType) {
    if (!m_iLoaded) return vx::kNotLoaded;
    return iAdd_ComponentGroup(iStructureId, std::move(sComponentType), iComponentId, std::move(sGroupType), 0);
}
