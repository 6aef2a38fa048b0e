// The components of a structure's system block.
//
// A component is named by its exact type text and its Id; Id 0 is no
// wildcard, it matches only a component whose Id reads as 0.
#include "../document/MethodPattern.h"

using vx::endWith;

int VantrelXML::iNumberOf_Component(int iStructureId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    return static_cast<int>(structure->getSystemBlock().getComponentVector().size());
}

int VantrelXML::iGetAttribute_Component(int iStructureId, int iIndex, std::string& sComponentType, int& iComponentId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    const Vantrel::Component* component = vx::at(structure->getSystemBlock().getComponentVector(), iIndex);
    if (!component) return endWith(*this, vx::kNoElement);
    sComponentType = component->getTypeOfComponent();
    iComponentId = vx::readId(component->getId());
    return vx::kSuccess;
}

int VantrelXML::iDelete_Component(int iStructureId, std::string sComponentType, int iComponentId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    Vantrel::SystemBlock block = structure->getSystemBlock();
    const std::vector<Vantrel::Component>& components = block.getComponentVector();
    // The component goes with its component groups.
    return endWith(*this, vx::removeAt(components, vx::findIndex(components, sComponentType, iComponentId),
                                       [&](const auto& rest) { block.setComponentVector(rest); }));
}

int VantrelXML::iAdd_Component(int iStructureId, std::string sComponentType, int iComponentId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    if (!vx::isStorableText(sComponentType)) return vx::refuseText(*this);
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    // A missing structure is told by the result alone: the error text keeps
    // the previous failure's message (as for iAdd_SystemGroup).
    if (!structure) return vx::kNoElement;
    Vantrel::Component component;  // no component groups
    component.setTypeOfComponent(sComponentType);
    component.setId(vx::idText(iComponentId));
    Vantrel::SystemBlock block = structure->getSystemBlock();
    block.appendComponent(component);
    // Only the new component is tested, not the block around it; a failure
    // says "NOT_VALID:" and the component stays added.
    return component.isValid() ? vx::kSuccess : endWith(*this, vx::kNotValid, vx::kNotValidText);
}
