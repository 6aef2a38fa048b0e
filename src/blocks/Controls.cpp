// Controls: the control list of a structure's control block, addressed by
// structure Id and then by control type and Id, or by index.
#include <algorithm>

#include "BlockLookup.h"

using vx::endWith;

int VantrelXML::iNumberOf_Control(int iStructureId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    return static_cast<int>(structure->getControlBlock().getControlVector().size());
}

int VantrelXML::iNumberOf_Control(int iStructureId, std::string sControlType) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    const std::vector<Vantrel::Control>& controls = structure->getControlBlock().getControlVector();
    // An empty type text counts every control.
    if (sControlType.empty()) return static_cast<int>(controls.size());
    return static_cast<int>(std::count_if(controls.begin(), controls.end(),
                                          [&](const Vantrel::Control& c) { return vx::typeText(c) == sControlType; }));
}

int VantrelXML::iGetAttribute_Control(int iStructureId, int iIndex, std::string& sControlType, int& iControlId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    // Every structure with the Id is tried in turn, each with the same index:
    // an index beyond the first one's controls may name a control of a later
    // structure with that Id.
    for (const Vantrel::SystemStructure& structure : VantrelXMLAccess::root(*this).getSystemStructureVector()) {
        if (vx::readId(structure.getId()) != iStructureId) continue;
        const Vantrel::Control* control = vx::at(structure.getControlBlock().getControlVector(), iIndex);
        if (!control) continue;
        sControlType = control->getTypeOfControl();
        iControlId = vx::readId(control->getId());
        return iIndex;
    }
    return endWith(*this, vx::kNoElement);
}

int VantrelXML::iDelete_Control(int iStructureId, std::string sControlType, int iControlId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    Vantrel::ControlBlock block = structure->getControlBlock();
    const std::vector<Vantrel::Control>& controls = block.getControlVector();
    return endWith(*this, vx::removeAt(controls, vx::findIndex(controls, sControlType, iControlId),
                                       [&](const auto& rest) { block.setControlVector(rest); }));
}

int VantrelXML::iAdd_Control(int iStructureId, std::string sControlType, int iControlId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    if (!vx::isStorableText(sControlType)) return vx::refuseText(*this);
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    Vantrel::Control control;
    control.setTypeOfControl(sControlType);
    control.setId(vx::idText(iControlId));
    Vantrel::ControlBlock block = structure->getControlBlock();
    block.appendControl(control);
    // The control stays even when the block is then not valid; that failure
    // is reported with the element text, not "NOT_VALID:".
    return endWith(*this, block.isValid() ? vx::kSuccess : vx::kNotValid);
}
