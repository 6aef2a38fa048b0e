// SPDX-License-Identifier: MIT
// The functions of VantrelXMLDiagnosis.h: read-only looks at an object's
// document that the class's methods do not give.
#include "VantrelXMLDiagnosis.h"

#include "../model/ValidityFaults.h"
#include "../parameters/EntryText.h"
#include "../platform/rwsf/Exception.h"
#include "Access.h"
#include "IdText.h"
#include "ResultCodes.h"

namespace vantrelxml {
namespace {

// Bounds-checked lookup: a position past the end gives null, so callers can chain steps and test
// each one. The pointer goes into the list itself and is good only while that list is left
// unchanged.
template <class List>
auto* at(List& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

// The entries of the group at `w`, or null when there is none.
const Vantrel::EntryList* entriesAt(const Vantrel::SystemTool& root, const GroupPosition& w) {
    const Vantrel::SystemToolNode& n = root.node();
    // Groups that hang directly off the root are settled here. The other kinds leave through
    // default, because they need a structure first.
    switch (w.kind) {
    // The tool group is a single record rather than a list, so its present flag decides between
    // null and a list that may be empty.
    case GroupKind::Tool: return n.toolGroup.node().present ? &n.toolGroup.getEntryList() : nullptr;
    case GroupKind::Global: {
        const auto* g = at(n.globalParameter.node().items, w.group);
        return g ? &g->getEntryList() : nullptr;
    }
    case GroupKind::ProgramInformation: {
        const auto* g = at(n.programInformation.node().items, w.group);
        return g ? &g->getEntryList() : nullptr;
    }
    case GroupKind::SystemInformation: {
        const auto* g = at(n.systemInformation.node().items, w.group);
        return g ? &g->getEntryList() : nullptr;
    }
    default: break;
    }
    // The structure is picked by its position from 0, not by its Id: position 0 is the first
    // structure even if its Id reads 7.
    const Vantrel::SystemStructure* s = at(n.structures, w.structure);
    if (!s) return nullptr;
    const Vantrel::SystemStructureNode& sn = s->node();
    switch (w.kind) {
    case GroupKind::Structure: return &s->getEntryList();
    case GroupKind::System: {
        const auto* g = at(sn.systemBlock.node().groups, w.group);
        return g ? &g->getEntryList() : nullptr;
    }
    case GroupKind::Component: {
        const auto* c = at(sn.systemBlock.node().components, w.element);
        const auto* g = c ? at(c->node().groups, w.group) : nullptr;
        return g ? &g->getEntryList() : nullptr;
    }
    case GroupKind::Control: {
        const auto* c = at(sn.controlBlock.node().items, w.element);
        const auto* g = c ? at(c->node().groups, w.group) : nullptr;
        return g ? &g->getEntryList() : nullptr;
    }
    // The remaining case is a group inside a result. The block, the result and the group each keep
    // their content in an optional sequence, and a missing one at any level gives null. A result
    // group without a sequence therefore counts as having no entry list, not an empty one.
    default: {
        const auto& block = sn.resultBlock.node().sequence;
        const auto* r = block ? at(block->node().items, w.element) : nullptr;
        const auto* g = r && r->node().sequence ? at(r->node().sequence->node().items, w.group) : nullptr;
        return g && g->node().sequence ? &g->node().sequence->getEntryList() : nullptr;
    }
    }
}

// Works for any list whose records have a type and an Id in their node. Document order and
// duplicates are kept, and an Id text without digits is reported as 0.
template <class List>
void appendRecords(const List& list, std::vector<Record>& out) {
    for (const auto& r : list) {
        const auto& n = r.node();
        out.push_back({n.type.text, vx::readId(n.id.text)});
    }
}

// Control groups carry no Id, so the 0 is a filler and not a number read from the document.
void appendControlGroups(const std::vector<Vantrel::ControlGroup>& list, std::vector<Record>& out) {
    for (const Vantrel::ControlGroup& g : list) out.push_back({g.node().type.text, 0});
}

// The text with the characters that an XML attribute value in double quotes
// cannot hold as they stand written as references. The .NET binding's
// generator reads the new-document text below, this call included.
std::string quotedAttributeText(const std::string& text) {
    // Building a second string in one pass keeps the ampersands of inserted references from being
    // escaped again: A&<B becomes A&amp;&lt;B. An apostrophe passes unchanged, which double quotes
    // allow.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

// Positions that a kind does not need are ignored. An unloaded document, a position past the end
// and an empty list all give an empty vector, so the result alone cannot tell them apart.
std::vector<Record> records(const VantrelXML& document, ListKind kind, std::size_t structure, std::size_t element) {
    std::vector<Record> out;
    if (!VantrelXMLAccess::loaded(document)) return out;
    const Vantrel::SystemToolNode& n = VantrelXMLAccess::document(document).root.node();
    switch (kind) {
    case ListKind::Structures:
        // Structures are listed with an empty type text; only their Id is filled in.
        for (const Vantrel::SystemStructure& s : n.structures) out.push_back({"", vx::readId(s.node().id.text)});
        return out;
    case ListKind::Global: appendRecords(n.globalParameter.node().items, out); return out;
    case ListKind::ProgramInformation: appendRecords(n.programInformation.node().items, out); return out;
    case ListKind::SystemInformation: appendRecords(n.systemInformation.node().items, out); return out;
    default: break;
    }
    const Vantrel::SystemStructure* s = at(n.structures, structure);
    if (!s) return out;
    const Vantrel::SystemStructureNode& sn = s->node();
    // This sequence is optional, so both result cases below test it before following it.
    const auto& results = sn.resultBlock.node().sequence;
    switch (kind) {
    case ListKind::SystemGroups: appendRecords(sn.systemBlock.node().groups, out); break;
    case ListKind::Components: appendRecords(sn.systemBlock.node().components, out); break;
    case ListKind::Controls: appendRecords(sn.controlBlock.node().items, out); break;
    case ListKind::Results:
        if (results) appendRecords(results->node().items, out);
        break;
    case ListKind::ComponentGroups:
        if (const auto* c = at(sn.systemBlock.node().components, element)) appendRecords(c->node().groups, out);
        break;
    case ListKind::ControlGroups:
        if (const auto* c = at(sn.controlBlock.node().items, element)) appendControlGroups(c->node().groups, out);
        break;
    default:
        if (const auto* r = results ? at(results->node().items, element) : nullptr)
            if (r->node().sequence) appendRecords(r->node().sequence->node().items, out);
        break;
    }
    return out;
}

// An unloaded document gives an empty list just as a valid one does, so an empty result alone does
// not prove validity.
std::vector<Fault> faults(const VantrelXML& document) {
    std::vector<Fault> out;
    if (!VantrelXMLAccess::loaded(document)) return out;
    const auto& d = VantrelXMLAccess::document(document);
    // The validity test comes first, so faults are collected only for a document that fails it.
    if (d.root.isValid()) return out;
    const Vantrel::TextPlaces* places = d.notes.places();
    for (Vantrel::RecordFault& f : Vantrel::validityFaults(d.root)) {
        // Without recorded places, each fault gets the line and column of a default TextPlace. The
        // strings of f are moved out below, so f must not be read after that.
        const Vantrel::TextPlace p = places ? places->place(f.at) : Vantrel::TextPlace();
        out.push_back({p.line, p.column, std::move(f.address), std::move(f.element), std::move(f.attribute),
                       std::move(f.message)});
    }
    return out;
}

// Needs no loaded document, unlike its neighbours: the notes exist from construction on, so a
// failed first load can be asked about too.
LoadFailure lastLoadFailure(const VantrelXML& document) {
    const vx::LoadFailureNote& n = VantrelXMLAccess::document(document).notes.failure();
    return {n.code, n.offset, n.line, n.column, n.reason};
}

// A group without entries gives 0, while a position that leads to no group gives kNoElement.
int entryCount(const VantrelXML& document, const GroupPosition& where) {
    if (!VantrelXMLAccess::loaded(document)) return vx::kNotLoaded;
    const Vantrel::EntryList* entries = entriesAt(VantrelXMLAccess::document(document).root, where);
    return entries ? static_cast<int>(entries->size()) : vx::kNoElement;
}

// Parses the stored entry anew on each call. The result is built in a local Entry and moved to out
// at the end, so out keeps its old content on every failure. Only rwsf::Exception becomes
// kParseError; other exceptions reach the caller.
int readEntry(const VantrelXML& document, const GroupPosition& where, std::size_t index, Entry& out) {
    if (!VantrelXMLAccess::loaded(document)) return vx::kNotLoaded;
    const Vantrel::EntryList* entries = entriesAt(VantrelXMLAccess::document(document).root, where);
    if (!entries || index >= entries->size()) return vx::kNoElement;
    try {
        rwsf::XmlReader reader((*entries)[index]);
        Entry e;
        e.value = reader.readElement(rwsf::XmlReader::NullName);
        vx::appendAttributeText(reader, e.attributes);
        // Sized up front so that each value can be written straight into its slot. The same
        // attributes are thus given twice, as one text and as name and value pairs.
        e.attributeList.resize(reader.attributeCount());
        for (std::size_t i = 0; i < e.attributeList.size(); ++i) {
            e.attributeList[i].first = std::string(reader.attributeName(i));
            reader.attributeValueAt(i, e.attributeList[i].second);
        }
        out = std::move(e);
        return 1;
    } catch (const rwsf::Exception&) {
        return vx::kParseError;
    }
}

// Gives the entry without parsing it, so kParseError cannot come from here. On failure text is
// left as it was.
int entryText(const VantrelXML& document, const GroupPosition& where, std::size_t index, std::string& text) {
    if (!VantrelXMLAccess::loaded(document)) return vx::kNotLoaded;
    const Vantrel::EntryList* entries = entriesAt(VantrelXMLAccess::document(document).root, where);
    if (!entries || index >= entries->size()) return vx::kNoElement;
    text.clear();
    entries->appendStored(index, text);
    return 1;
}

// The number comes from vx::readId; exact, which may be null, tells whether the whole text was one
// integer with optional blanks around it. " 12 " gives 12 and true, "12a" gives 12 and false, "-"
// gives 0 and false.
int readId(const std::string& text, bool* exact) {
    if (exact) {
        std::size_t i = 0;
        // The same white space set as in vx::readId, so both agree on where the number starts.
        const auto blank = [&text](std::size_t k) { return text[k] == ' ' || (text[k] >= '\t' && text[k] <= '\r'); };
        while (i < text.size() && blank(i)) ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t digits = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        *exact = i > digits;
        // One character that is not blank makes the answer false for good, as in "1 2".
        for (; i < text.size(); ++i) *exact = *exact && blank(i);
    }
    return vx::readId(text);
}

// Only the tool type varies, and it must be escaped because it lands inside a quoted attribute.
// The text holds one structure, with Id 1 and empty blocks.
std::string newDocumentText(const std::string& toolType) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">\n"
           "  <Vantrel:SystemToolGroup TypeOfGroup=\"" +
           quotedAttributeText(toolType) +
           "\"/>\n"
           "  <Vantrel:GlobalParameter/>\n"
           "  <Vantrel:ProgramInformation/>\n"
           "  <Vantrel:SystemInformation/>\n"
           "  <Vantrel:SystemStructure Id=\"1\">\n"
           "    <Vantrel:SystemBlock/>\n"
           "    <Vantrel:ControlBlock/>\n"
           "    <Vantrel:ResultBlock/>\n"
           "  </Vantrel:SystemStructure>\n"
           "</Vantrel:SystemTool>\n";
}

}  // namespace vantrelxml
