// The document's one system tool group: its type and its entries.
//
// Counting and reading name the group by its type, and a mismatch names the
// caller's type in the error text; edit, delete and add take the type text
// without looking at it, since the document has only the one group.
#include <string>

#include "../document/MethodEnding.h"
#include "../parameters/EntryDispatch.h"

namespace {

using vx::EntryKeys;

Vantrel::SystemToolGroup toolGroup(VantrelXML& x) { return VantrelXMLAccess::root(x).getSystemToolGroup(); }

bool typeMatches(VantrelXML& x, const std::string& type) { return toolGroup(x).getTypeOfGroup() == type; }

int typeMismatch(VantrelXML& x, const std::string& type) {
    return vx::endWith(x, vx::kNoElement, (std::string(vx::kNoElementText) + type).c_str());
}

// Runs one entry operation code on the group's list and returns its result
// with the entry operation's error text. A changed list is
// stored back only when the operation succeeded: a failed edit or delete
// has changed nothing, and storing back would make a tool group that is
// missing from the loaded document appear in the saved one.
int onEntries(VantrelXML& x, int code, const std::string& parameter, std::string& ref1, std::string& ref2) {
    Vantrel::SystemToolGroup group = toolGroup(x);
    Vantrel::EntryList& entries = group.node().parameters;
    const int result = vx::runEntryCode(code, entries, EntryKeys::Selector, parameter, std::string(), ref1, ref2);
    if (vx::changesEntries(code) && result >= 0) group.setParameterVector(entries.texts());
    return vx::endEntryOperation(x, result);
}

}  // namespace

int VantrelXML::iGetAttribute_SystemToolGroup(std::string& sGroupType) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    sGroupType = toolGroup(*this).getTypeOfGroup();
    return vx::kSuccess;
}

int VantrelXML::iNumberOf_SystemToolGroup_Parameter(std::string sGroupType) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    if (!typeMatches(*this, sGroupType)) return typeMismatch(*this, sGroupType);
    std::string unused1, unused2;
    return onEntries(*this, vx::kCount, std::string(), unused1, unused2);
}

int VantrelXML::iRead_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter,
                                                std::string& sAttributes, std::string& sValue) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    if (!typeMatches(*this, sGroupType)) return typeMismatch(*this, sGroupType);
    return onEntries(*this, vx::kRead, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_SystemToolGroup_Parameter(std::string, std::string sParameter, std::string sValue) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    std::string unused;
    return onEntries(*this, vx::kEdit, sParameter, unused, sValue);
}

int VantrelXML::iDelete_SystemToolGroup_Parameter(std::string, std::string sParameter) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    std::string unused1, unused2;
    return onEntries(*this, vx::kDelete, sParameter, unused1, unused2);
}

int VantrelXML::iAdd_SystemToolGroup_Parameter(std::string, std::string sAttributes, std::string sValue) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    return onEntries(*this, vx::kAdd, std::string(), sAttributes, sValue);
}
