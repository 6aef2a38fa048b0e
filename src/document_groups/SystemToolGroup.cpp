// SPDX-License-Identifier: MIT
// The document's one system tool group: its type and its entries.
//
// Counting and reading name the group by its type, and a mismatch names the
// caller's type in the error text; edit, delete and add take the type text
// without looking at it, since the document has only the one group.
#include <optional>
#include <string>
#include <utility>

#include "../document/MethodEnding.h"
#include "../parameters/GroupEntries.h"

namespace {

Vantrel::SystemToolGroup toolGroup(VantrelXML& x) { return VantrelXMLAccess::root(x).getSystemToolGroup(); }

bool typeMatches(VantrelXML& x, const std::string& type) { return toolGroup(x).getTypeOfGroup() == type; }

int typeMismatch(VantrelXML& x, const std::string& type) {
    return vx::endWith(x, vx::kNoElement, (std::string(vx::kNoElementText) + type).c_str());
}

// The group's entries as a kind of GroupEntries. The group is a handle on
// the root's one tool group; a changed list is stored back only when the
// operation succeeded: a failed edit or delete has changed nothing, and
// storing back would make a tool group that is missing from the loaded
// document appear in the saved one.
struct ToolGroupKind {
    struct GroupAddress {};
    static constexpr vx::EntryStore entryStore = vx::EntryStore::BackOnSuccess;
    static constexpr vx::EntryRecord entryRecord = vx::EntryRecord::Always;
    static std::optional<Vantrel::SystemToolGroup> entryGroup(VantrelXML& x, const GroupAddress&) {
        return toolGroup(x);
    }
};

using ToolGroupEntries = vx::GroupEntries<ToolGroupKind>;

}  // namespace

int VantrelXML::iGetAttribute_SystemToolGroup(std::string& sGroupType) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    sGroupType = toolGroup(*this).getTypeOfGroup();
    return vx::kSuccess;
}

int VantrelXML::iNumberOf_SystemToolGroup_Parameter(std::string sGroupType) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    if (!typeMatches(*this, sGroupType)) return typeMismatch(*this, sGroupType);
    return ToolGroupEntries::count(*this, {});
}

int VantrelXML::iRead_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter,
                                                std::string& sAttributes, std::string& sValue) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    if (!typeMatches(*this, sGroupType)) return typeMismatch(*this, sGroupType);
    return ToolGroupEntries::read(*this, {}, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_SystemToolGroup_Parameter(std::string, std::string sParameter, std::string sValue) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    return ToolGroupEntries::edit(*this, {}, sParameter, sValue);
}

int VantrelXML::iDelete_SystemToolGroup_Parameter(std::string, std::string sParameter) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    return ToolGroupEntries::remove(*this, {}, sParameter);
}

int VantrelXML::iAdd_SystemToolGroup_Parameter(std::string, std::string sAttributes, std::string sValue) {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    return ToolGroupEntries::add(*this, {}, std::move(sAttributes), sValue);
}
