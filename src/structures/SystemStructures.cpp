// SPDX-License-Identifier: MIT
// The structure list of the document and the entries of one structure.
//
// Which methods test the loaded flag differs on purpose: counting, copying
// and the entry methods do; reading an Id by position, adding and deleting
// work on whatever root the object holds, the empty one of a new object
// included.
#include "../document/MethodEnding.h"
#include "StructureKinds.h"

using vx::endWith;

int VantrelXML::iNumberOf_SystemStructure() {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    const int count =
        m_document->root.exists(rwsf::XmlName(std::string(Vantrel::vocabulary::SystemStructure::name),
                                              rwsf::XmlNamespace(Vantrel::kNamespacePrefix, Vantrel::kNamespaceUri)));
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
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    const Vantrel::SystemStructure* source = vx::findStructure(*this, iSourceId);
    if (!source) return endWith(*this, vx::kNoElement);
    // The one deep copy of the library: the new structure shares no element
    // with its source.
    Vantrel::SystemStructure copy = source->clone();
    copy.setId(vx::idText(iNewId));
    Vantrel::SystemTool& root = m_document->root;
    std::vector<Vantrel::SystemStructure> structures = root.getSystemStructureVector();
    structures.push_back(copy);
    root.setSystemStructureVector(structures);
    return vx::kSuccess;  // unlike the adds, a copy is not followed by a validity test
}

// The entries of one structure, as those of a group: a missing structure or
// a failed entry operation sets "NO_XML_STRUCTURE_ELEMENT:", a value refused
// as unwritable "NOT_VALID:".

int VantrelXML::iNumberOf_SystemStructure_Parameter(int iStructureId) {
    return vx::StructureEntries::count(*this, {iStructureId});
}

int VantrelXML::iRead_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string& sAttributes,
                                                std::string& sValue) {
    return vx::StructureEntries::read(*this, {iStructureId}, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string sValue) {
    return vx::StructureEntries::edit(*this, {iStructureId}, sParameter, sValue);
}
