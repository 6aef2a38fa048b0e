// Control groups: the groups of one control, addressed by their type text
// alone (they have no Id), or by index, and the entries of one group.
#include "BlockLookup.h"

using vx::endWith;

// A control without groups gives 0, a missing control a failure. As in the other calls here, the
// loaded test comes first and returns its code directly, while a missing control is reported
// through endWith.
int VantrelXML::iNumberOf_ControlGroup(int iStructureId, std::string sControlType, int iControlId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    const Vantrel::Control* control = vx::findControl(*this, iStructureId, sControlType, iControlId);
    if (!control) return endWith(*this, vx::kNoElement);
    return static_cast<int>(control->getControlGroupVector().size());
}

// On success the return value is the index itself, so 0 is a valid answer for index 0. sGroupType
// is written only after both lookups succeed; on failure the caller's text stays as it was.
int VantrelXML::iGetAttribute_ControlGroup(int iStructureId, std::string sControlType, int iControlId, int iIndex,
                                           std::string& sGroupType) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    const Vantrel::Control* control = vx::findControl(*this, iStructureId, sControlType, iControlId);
    if (!control) return endWith(*this, vx::kNoElement);
    const Vantrel::ControlGroup* group = vx::at(control->getControlGroupVector(), iIndex);
    if (!group) return endWith(*this, vx::kNoElement);
    sGroupType = group->getTypeOfGroup();
    return iIndex;
}

int VantrelXML::iDelete_ControlGroup(int iStructureId, std::string sControlType, int iControlId,
                                     std::string sGroupType) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    Vantrel::Control* control = vx::findControl(*this, iStructureId, sControlType, iControlId);
    if (!control) return endWith(*this, vx::kNoElement);
    const std::vector<Vantrel::ControlGroup>& groups = control->getControlGroupVector();
    // removeAt works on the control's own list, and the lambda puts the remaining groups back as
    // the control's whole list. The result passes through endWith like any other ending.
    return endWith(*this, vx::removeAt(groups, vx::findIndexByType(groups, sGroupType),
                                       [&](const auto& rest) { control->setControlGroupVector(rest); }));
}

int VantrelXML::iAdd_ControlGroup(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    // Tested before the control is looked up, so an unstorable type text is refused even when the
    // control is missing too, and nothing has been changed by then.
    if (!vx::isStorableText(sGroupType)) return vx::refuseText(*this);
    Vantrel::Control* control = vx::findControl(*this, iStructureId, sControlType, iControlId);
    if (!control) return endWith(*this, vx::kNoElement);
    // A new control group starts with the default entry.
    Vantrel::ControlGroup group;
    // Type and entries are set before the append, so the validity test at the end sees a complete
    // group.
    group.setTypeOfGroup(sGroupType);
    group.setParameterVector(Create_Default_ParameterVector());
    control->appendControlGroup(group);
    // The group stays even when the control is then not valid; that failure
    // is reported with the element text, not "NOT_VALID:".
    return endWith(*this, control->isValid() ? vx::kSuccess : vx::kNotValid);
}

// Common path of the five entry calls below; iCode picks the operation. It has no loaded test of
// its own, so each caller must make that test first. The meaning of the two references depends on
// the code: a read returns attributes and value through them, an add passes both in, an edit uses
// only sRef2, for the new value, and count and delete pass empty scratch strings.
int VantrelXML::iControlGroup_Parameter(int iCode, int iStructureId, std::string sControlType, int iControlId,
                                        std::string sGroupType, std::string sParameter, std::string& sRef1,
                                        std::string& sRef2) {
    Vantrel::ControlGroup* group =
        vx::blocks::findControlGroup(*this, iStructureId, sControlType, iControlId, sGroupType);
    // A group that was not found goes on as null, leaving the answer for that case to
    // dispatchOnGroup. For example, adding "Name=Kp" with "0.8" to group "Gains" of control PID 2
    // arrives here with kAdd, "Name=Kp" in sRef1 and "0.8" in sRef2.
    return vx::dispatchOnGroup(*this, iCode, group, vx::EntryKeys::Selector, sParameter, std::string(), sRef1, sRef2);
}

int VantrelXML::iNumberOf_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                                 std::string sGroupType) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    // The shared call takes non-const references, which can't bind to temporaries, so named
    // strings are needed even though their contents are dropped.
    std::string ref1, ref2;
    return iControlGroup_Parameter(vx::kCount, iStructureId, sControlType, iControlId, sGroupType, std::string(), ref1,
                                   ref2);
}

// The caller's own strings are handed down as the two references, so whatever the dispatch writes
// reaches the caller directly.
int VantrelXML::iRead_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                             std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                             std::string& sValue) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    return iControlGroup_Parameter(vx::kRead, iStructureId, sControlType, iControlId, sGroupType, sParameter,
                                   sAttributes, sValue);
}

int VantrelXML::iEdit_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                             std::string sGroupType, std::string sParameter, std::string sValue) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    std::string ref1;
    // sValue is this call's own copy, so a change made through the reference would not reach the
    // caller.
    return iControlGroup_Parameter(vx::kEdit, iStructureId, sControlType, iControlId, sGroupType, sParameter, ref1,
                                   sValue);
}

int VantrelXML::iDelete_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                               std::string sGroupType, std::string sParameter) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    std::string ref1, ref2;
    return iControlGroup_Parameter(vx::kDelete, iStructureId, sControlType, iControlId, sGroupType, sParameter, ref1,
                                   ref2);
}

int VantrelXML::iAdd_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                            std::string sGroupType, std::string sAttributes, std::string sValue) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    // An add has no existing entry to select, so the selector stays empty and the new entry is
    // described by sAttributes instead.
    return iControlGroup_Parameter(vx::kAdd, iStructureId, sControlType, iControlId, sGroupType, std::string(),
                                   sAttributes, sValue);
}
