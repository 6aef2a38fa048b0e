// Result groups: the groups of one result, held by the result's optional
// sequence record, addressed by type text and Id or by index, and the
// entries of one group, held by the group's own optional sequence record.
#include "BlockLookup.h"

using vx::endWith;

int VantrelXML::iNumberOf_ResultGroup(int iStructureId, std::string sResultType, int iResultId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    Vantrel::ResultSequenceType sequence;
    if (!vx::blocks::findResultGroupSequence(*this, iStructureId, sResultType, iResultId, sequence))
        return endWith(*this, vx::kNoElement);
    return static_cast<int>(sequence.getResultGroupVector().size());
}

int VantrelXML::iGetAttribute_ResultGroup(int iStructureId, std::string sResultType, int iResultId, int iIndex,
                                          std::string& sGroupType, int& iGroupId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    Vantrel::ResultSequenceType sequence;
    if (!vx::blocks::findResultGroupSequence(*this, iStructureId, sResultType, iResultId, sequence))
        return endWith(*this, vx::kNoElement);
    const Vantrel::ResultGroup* group = vx::at(sequence.getResultGroupVector(), iIndex);
    if (!group) return endWith(*this, vx::kNoElement);
    sGroupType = group->getTypeOfGroup();
    iGroupId = vx::readId(group->getId());
    return iIndex;
}

int VantrelXML::iDelete_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                    int iGroupId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    Vantrel::ResultSequenceType sequence;
    if (!vx::blocks::findResultGroupSequence(*this, iStructureId, sResultType, iResultId, sequence))
        return endWith(*this, vx::kNoElement);
    const std::vector<Vantrel::ResultGroup>& groups = sequence.getResultGroupVector();
    return endWith(*this, vx::removeAt(groups, vx::findIndex(groups, sGroupType, iGroupId),
                                       [&](const auto& rest) { sequence.setResultGroupVector(rest); }));
}

int VantrelXML::iAdd_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                 int iGroupId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    if (!vx::isStorableText(sGroupType)) return vx::refuseText(*this);
    // The result list must exist already; only adding a result creates it.
    Vantrel::Result* result = vx::findResult(*this, iStructureId, sResultType, iResultId);
    if (!result) return endWith(*this, vx::kNoElement);
    if (!result->isResultSequenceTypeSet()) {
        Vantrel::ResultSequenceType created;
        created.setResultGroupVector({});
        result->setResultSequenceType(created);
    }
    Vantrel::ResultSequenceType sequence = result->getResultSequenceType();
    // A new result group starts with an empty entry list, not the default
    // entry that other new groups get.
    Vantrel::ResultGroupSequenceType entries;
    entries.setParameterVector({});
    Vantrel::ResultGroup group;
    group.setResultGroupSequenceType(entries);
    group.setTypeOfGroup(sGroupType);
    group.setId(vx::idText(iGroupId));
    sequence.appendResultGroup(group);
    // The group stays even when the record is then not valid; that failure is
    // reported with the element text, not "NOT_VALID:".
    return endWith(*this, sequence.isValid() ? vx::kSuccess : vx::kNotValid);
}

int VantrelXML::iResultGroup_Parameter(int iCode, int iStructureId, std::string sResultType, int iResultId,
                                       std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                                       std::string& sRef2) {
    Vantrel::ResultGroup* group =
        vx::blocks::findResultGroup(*this, iStructureId, sResultType, iResultId, sGroupType, iGroupId);
    // A group read from a document without entries has no entry record.
    // Adding an entry gives it one, so the entry is kept; counting, reading,
    // editing and deleting find nothing to work on. A refused add takes the
    // new record away again: the group stays exactly as it was.
    const bool recordMadeHere = group && iCode == vx::kAdd && !group->isResultGroupSequenceTypeSet();
    if (recordMadeHere) group->setResultGroupSequenceType(Vantrel::ResultGroupSequenceType());
    // The entries live in the record, which offers the same entry list access
    // as a group; the local handle shares the group's record.
    Vantrel::ResultGroupSequenceType entries;
    const bool hasEntries = group && group->isResultGroupSequenceTypeSet();
    if (hasEntries) entries = group->getResultGroupSequenceType();
    const int result = vx::dispatchOnGroup(*this, iCode, hasEntries ? &entries : nullptr, vx::EntryKeys::Selector,
                                           sParameter, std::string(), sRef1, sRef2);
    if (recordMadeHere && result < 0) group->unsetResultGroupSequenceType();
    return result;
}

int VantrelXML::iNumberOf_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                                std::string sGroupType, int iGroupId) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    std::string ref1, ref2;
    return iResultGroup_Parameter(vx::kCount, iStructureId, sResultType, iResultId, sGroupType, iGroupId, std::string(),
                                  ref1, ref2);
}

int VantrelXML::iRead_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                            std::string sGroupType, int iGroupId, std::string sParameter,
                                            std::string& sAttributes, std::string& sValue) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    return iResultGroup_Parameter(vx::kRead, iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter,
                                  sAttributes, sValue);
}

int VantrelXML::iEdit_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                            std::string sGroupType, int iGroupId, std::string sParameter,
                                            std::string sValue) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    std::string ref1;
    return iResultGroup_Parameter(vx::kEdit, iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter,
                                  ref1, sValue);
}

int VantrelXML::iDelete_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                              std::string sGroupType, int iGroupId, std::string sParameter) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    std::string ref1, ref2;
    return iResultGroup_Parameter(vx::kDelete, iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter,
                                  ref1, ref2);
}

int VantrelXML::iAdd_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                           std::string sGroupType, int iGroupId, std::string sAttributes,
                                           std::string sValue) {
    if (!VantrelXMLAccess::loaded(*this)) return vx::kNotLoaded;
    return iResultGroup_Parameter(vx::kAdd, iStructureId, sResultType, iResultId, sGroupType, iGroupId, std::string(),
                                  sAttributes, sValue);
}
