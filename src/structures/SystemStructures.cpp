// The structure list of the document and the entries of one structure.
//
// Which methods test the loaded flag differs on purpose: counting, copying
// and the entry methods do; reading an Id by position, adding and deleting
// work on whatever root the object holds, the empty one of a new object
// included.
#include <utility>

#include "../document/MethodPattern.h"

using vx::endWith;

int VantrelXML::iNumberOf_SystemStructure() {
    if (!m_iLoaded) return vx::kNotLoaded;
    const int count = m_document->root.exists(
        rwsf::XmlName("SystemStructure", rwsf::XmlNamespace("Vantrel", Vantrel::kNamespaceUri)));
    // A loaded document without any structure answers -10004, not 0.
    return endWith(*this, count > 0 ? count : vx::kNoElement);
}

int VantrelXML::iGetAttribute_SystemStructure(int iIndex, int& iStructureId) {
    // No loaded-flag test: before a load this reads the empty root.
    const Vantrel::SystemStructure* structure = vx::at(m_document->root.getSystemStructureVector(), iIndex);
    if (!structure) return endWith(*this, vx::kNoElement);
    iStructureId = vx::readId(structure->getId());
    return vx::kSuccess;
}

int VantrelXML::iAdd_SystemStructure(int iStructureId) {
    // No loaded-flag test: before a load the structure goes into the empty
    // root, where the methods that test the flag still cannot see it.
    Vantrel::SystemTool& root = m_document->root;
    Vantrel::SystemStructure structure;
    structure.setId(vx::idText(iStructureId));
    root.appendSystemStructure(structure);
    // The whole document is tested (so an empty root always fails here), and
    // the failure text is "NOT_VALID:". The structure stays added either way.
    return root.isValid() ? vx::kSuccess : endWith(*this, vx::kNotValid, vx::kNotValidText);
}

int VantrelXML::iDelete_SystemStructure(int iStructureId) {
    // No loaded-flag test, as for adding.
    Vantrel::SystemTool& root = m_document->root;
    std::vector<Vantrel::SystemStructure>& structures = root.getSystemStructureVector();
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    return endWith(*this, vx::removeAt(structures, structure ? structure - structures.data() : vx::kNone,
                                       [&](const auto& rest) { root.setSystemStructureVector(rest); }));
}

int VantrelXML::iCopy_SystemStructure(int iSourceId, int iNewId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    std::string newId;
    VantrelXMLAccess::numberToText(*this, iNewId, newId);  // an int always formats; the result is not needed
    const Vantrel::SystemStructure* source = vx::findStructure(*this, iSourceId);
    if (!source) return endWith(*this, vx::kNoElement);
    // The one deep copy of the library: the new structure shares no element
    // with its source.
    Vantrel::SystemStructure copy = source->clone();
    copy.setId(newId);
    Vantrel::SystemTool& root = m_document->root;
    root.setSystemStructureVector(vx::with(root.getSystemStructureVector(), copy));
    return vx::kSuccess;  // unlike the adds, a copy is not followed by a validity test
}

int VantrelXML::iNumberOf_SystemStructure_Parameter(int iStructureId) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    return static_cast<int>(structure->getEntryList().size());
}

int VantrelXML::iRead_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string& sAttributes,
                                                std::string& sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    const Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    // A failed read keeps its code but gets this method's text.
    return endWith(*this, vx::readEntries(*this, structure->getEntryList(), sParameter, sAttributes, sValue));
}

int VantrelXML::iEdit_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string sValue) {
    if (!m_iLoaded) return vx::kNotLoaded;
    Vantrel::SystemStructure* structure = vx::findStructure(*this, iStructureId);
    if (!structure) return endWith(*this, vx::kNoElement);
    Vantrel::ParameterVector& entries = structure->getParameterVector();
    const int result = iEdit_Parameter(entries, std::move(sParameter), std::move(sValue));
    structure->setParameterVector(entries);  // stored back whatever the edit returned
    // A value refused as unwritable keeps its "NOT_VALID:", as in the group
    // dispatchers; every other failure gets this method's text.
    return vx::endEntryOperation(*this, result);
}
