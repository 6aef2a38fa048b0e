// SPDX-License-Identifier: MIT
// The entries of a group as Python objects, made from what the library
// hands out: an entry's attribute text ("Name=Mass,Unit=kg") becomes a
// dict, and the entries of a whole group, read one by one through
// VantrelXMLDiagnosis.h, a list of (attributes, value). Building them here
// instead of in Python is what makes reading large documents fast.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pybind11/stl.h>

#include "Bindings.h"
#include "Texts.h"
#include "VantrelXMLDiagnosis.h"

namespace py = pybind11;

namespace vxpy {
namespace {

// The Latin-1 bytes of a str the binding made from the library's bytes.
std::string_view bytesOf(const py::str& text, std::string& storage) {
    PyObject* p = text.ptr();
    if (PyUnicode_KIND(p) == PyUnicode_1BYTE_KIND)
        return {reinterpret_cast<const char*>(PyUnicode_1BYTE_DATA(p)),
                static_cast<std::size_t>(PyUnicode_GET_LENGTH(p))};
    storage = encodeLatin1(text);
    return storage;
}

py::object decoded(std::string_view bytes, bool utf8) {
    PyObject* text = utf8 ? PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "surrogateescape")
                          : PyUnicode_DecodeLatin1(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), nullptr);
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(text);
}

// The str of each attribute name and value met in one call, made once:
// the names, and many values, repeat from entry to entry, and one shared
// str is cheaper to make and to look up than a new one each time.
class TextCache {
public:
    py::object get(std::string_view bytes) {
        const auto found = m_texts.find(bytes);
        if (found != m_texts.end()) return found->second;
        py::object text = decoded(bytes, true);
        m_texts.emplace(bytes, text);
        return text;
    }

private:
    std::unordered_map<std::string_view, py::object> m_texts;  // views into the caller's text
};

struct AttributeItem {
    std::string_view name, value;
    std::string joined;  // the value with the pieces after it, where it held a ","
    bool extended = false;
};

// Attribute names and values reach the library as UTF-8 bytes, so they are
// read back as UTF-8 (bytes that are not UTF-8 as surrogate escapes). The
// text joins NAME=VALUE items with ",", which a value may hold too: a piece
// without "=" is the rest of the value before it. Of a repeated name (an
// entry from a file may hold one) the first value counts, as the library
// compares the first.
py::dict attributesOf(std::string_view text, TextCache& cache, std::vector<AttributeItem>& items) {
    items.clear();
    bool keep = false;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        const std::size_t eq = piece.find('=');
        if (eq == std::string_view::npos && !items.empty()) {
            if (keep) {
                AttributeItem& last = items.back();
                if (!last.extended) last.joined.assign(last.value.data(), last.value.size());
                last.extended = true;
                last.joined.append(",").append(piece.data(), piece.size());
            }
            continue;
        }
        const std::string_view name = piece.substr(0, eq);
        keep = true;
        for (const AttributeItem& item : items)
            if (item.name == name) keep = false;
        if (keep) {
            AttributeItem item;
            item.name = name;
            if (eq != std::string_view::npos) item.value = piece.substr(eq + 1);
            items.push_back(std::move(item));
        }
    }
    py::dict attributes;
    for (const AttributeItem& item : items) {
        const py::object value = item.extended ? decoded(item.joined, true) : cache.get(item.value);
        if (PyDict_SetItem(attributes.ptr(), cache.get(item.name).ptr(), value.ptr()) != 0)
            throw py::error_already_set();
    }
    return attributes;
}

py::dict parseAttributes(const py::str& text) {
    std::string storage;
    TextCache cache;
    std::vector<AttributeItem> items;
    return attributesOf(bytesOf(text, storage), cache, items);
}

// What the entry count answers without a loaded document.
constexpr int kNoDocument = -10003;

// The list kinds of the groups, by the names the Python layer gives them.
const std::pair<const char*, vantrelxml::GroupKind> kGroupKinds[] = {
    {"tool", vantrelxml::GroupKind::Tool},
    {"global", vantrelxml::GroupKind::Global},
    {"program_information", vantrelxml::GroupKind::ProgramInformation},
    {"system_information", vantrelxml::GroupKind::SystemInformation},
    {"structure", vantrelxml::GroupKind::Structure},
    {"system", vantrelxml::GroupKind::System},
    {"component", vantrelxml::GroupKind::Component},
    {"control", vantrelxml::GroupKind::Control},
    {"result", vantrelxml::GroupKind::Result}};

vantrelxml::GroupKind groupKind(const std::string& name) {
    for (const auto& [known, kind] : kGroupKinds)
        if (name == known) return kind;
    throw py::value_error("no group kind '" + name + "'");
}

// How a group Id picks a group: exactly, as any Id when it is 0 (component
// and global parameter groups), or not at all (control groups have none).
enum class IdRule { Exact, ZeroMatchesAny, None };

// Position of the first record of the list with the type text (the stored
// bytes) and Id, as the class's methods pick a record by type and Id.
std::optional<std::size_t> firstRecord(const std::vector<vantrelxml::Record>& list, const std::string& type, int id,
                                       IdRule rule) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const vantrelxml::Record& r = list[i];
        const bool idMatches = rule == IdRule::None || r.id == id || (rule == IdRule::ZeroMatchesAny && id == 0);
        if (r.type == type && idMatches) return i;
    }
    return std::nullopt;
}

// A group by the type and Id of each record on the way to it, as the
// document layer names it.
struct GroupAddress {
    vantrelxml::GroupKind kind;
    int structureId;
    std::string elementType;
    int elementId;
    std::string groupType;
    int groupId;
};

// The group's position, or none when there is no such group: the first
// structure with the Id, the first record of the type and Id in it, the
// first group of the type and Id in that record (never a later one, even
// where the first has no such group).
std::optional<vantrelxml::GroupPosition> positionOf(const VantrelXML& document, const GroupAddress& a) {
    using vantrelxml::GroupKind;
    using vantrelxml::ListKind;
    vantrelxml::GroupPosition where;
    where.kind = a.kind;
    const auto documentGroup = [&](ListKind list, IdRule rule) -> std::optional<vantrelxml::GroupPosition> {
        const auto found = firstRecord(vantrelxml::records(document, list), a.groupType, a.groupId, rule);
        if (!found) return std::nullopt;
        where.group = *found;
        return where;
    };
    switch (a.kind) {
    case GroupKind::Tool: return where;
    case GroupKind::Global: return documentGroup(ListKind::Global, IdRule::ZeroMatchesAny);
    case GroupKind::ProgramInformation: return documentGroup(ListKind::ProgramInformation, IdRule::Exact);
    case GroupKind::SystemInformation: return documentGroup(ListKind::SystemInformation, IdRule::Exact);
    default: break;
    }
    const auto structure =
        firstRecord(vantrelxml::records(document, ListKind::Structures), "", a.structureId, IdRule::Exact);
    if (!structure) return std::nullopt;
    where.structure = *structure;
    if (a.kind == GroupKind::Structure) return where;
    if (a.kind == GroupKind::System) {
        const auto group = firstRecord(vantrelxml::records(document, ListKind::SystemGroups, where.structure),
                                       a.groupType, a.groupId, IdRule::Exact);
        if (!group) return std::nullopt;
        where.group = *group;
        return where;
    }
    const auto [elements, groups, rule] =
        a.kind == GroupKind::Component
            ? std::make_tuple(ListKind::Components, ListKind::ComponentGroups, IdRule::ZeroMatchesAny)
        : a.kind == GroupKind::Control ? std::make_tuple(ListKind::Controls, ListKind::ControlGroups, IdRule::None)
                                       : std::make_tuple(ListKind::Results, ListKind::ResultGroups, IdRule::Exact);
    const auto element = firstRecord(vantrelxml::records(document, elements, where.structure), a.elementType,
                                     a.elementId, IdRule::Exact);
    if (!element) return std::nullopt;
    where.element = *element;
    const auto group = firstRecord(vantrelxml::records(document, groups, where.structure, where.element), a.groupType,
                                   a.groupId, rule);
    if (!group) return std::nullopt;
    where.group = *group;
    return where;
}

// The entries of the group at `where` as a list of (attributes dict,
// value), each entry read apart (no ";" join to split); none when an entry
// cannot be read. A group the document holds without a list of entries
// (a result group may) has none.
py::object entriesAt(const VantrelXML& document, const vantrelxml::GroupPosition& where) {
    const int count = vantrelxml::entryCount(document, where);
    if (count == kNoDocument) return py::none();
    if (count < 0) return py::list();
    // Every entry stays alive until the list is made: the cache holds views
    // of their names and values, so the vector is never grown.
    std::vector<vantrelxml::Entry> read(static_cast<std::size_t>(count));
    py::list entries(static_cast<std::size_t>(count));
    TextCache cache;
    for (std::size_t i = 0; i < read.size(); ++i) {
        vantrelxml::Entry& e = read[i];
        if (vantrelxml::readEntry(document, where, i, e) != 1) return py::none();
        py::dict attributes;
        for (const auto& [name, value] : e.attributeList) {
            // Of a repeated name (an entry from a file may hold one) the
            // first value counts, as the library compares the first.
            if (PyDict_SetDefault(attributes.ptr(), cache.get(name).ptr(), cache.get(value).ptr()) == nullptr)
                throw py::error_already_set();
        }
        py::object text = decoded(e.value, true);
        PyObject* entry = PyTuple_New(2);
        if (entry == nullptr) throw py::error_already_set();
        PyTuple_SET_ITEM(entry, 0, attributes.release().ptr());
        PyTuple_SET_ITEM(entry, 1, text.release().ptr());
        // A tuple of a dict of texts and a text can be in no reference
        // cycle: the collector would untrack it at its first pass, as it
        // does every such tuple; untracked now, it never costs a pass.
        PyObject_GC_UnTrack(entry);
        PyList_SET_ITEM(entries.ptr(), static_cast<Py_ssize_t>(i), entry);
    }
    return std::move(entries);
}

py::object groupEntries(const VantrelXML& document, const std::string& kind, int structureId,
                        const Latin1Text& elementType, int elementId, const Latin1Text& groupType,
                        std::optional<int> groupId) {
    const GroupAddress address{groupKind(kind), structureId,     elementType.bytes,
                               elementId,       groupType.bytes, groupId.value_or(0)};
    const auto where = positionOf(document, address);
    return where ? entriesAt(document, *where) : py::none();
}

// The entries of the group at a position, each as ([(name, value), ...],
// value): the companion interface's reads as they are.
py::object entriesByPosition(const VantrelXML& document, const std::string& kind, std::size_t structure,
                             std::size_t element, std::size_t group) {
    const vantrelxml::GroupPosition where{groupKind(kind), structure, element, group};
    const int count = vantrelxml::entryCount(document, where);
    if (count < 0) return py::none();
    py::list out;
    for (int i = 0; i < count; ++i) {
        vantrelxml::Entry e;
        if (vantrelxml::readEntry(document, where, static_cast<std::size_t>(i), e) != 1) return py::none();
        py::list attributes;
        for (const auto& [name, value] : e.attributeList)
            attributes.append(py::make_tuple(decodeXmlText(name), decodeXmlText(value)));
        out.append(py::make_tuple(attributes, decodeXmlText(e.value)));
    }
    return std::move(out);
}

}  // namespace

void bindEntryReads(py::module_& module) {
    module.def("_parse_attributes", &parseAttributes,
               "A dict of an entry's attribute text as the library hands it out.", py::arg("text"));
    module.def("_group_entries", &groupEntries,
               "(attributes dict, value) of each entry of a group named by its kind and the type and Id of "
               "each record on the way (element_type and element_id for a component, control or result; "
               "group_id None for a control group), read entry by entry in UTF-8; None when there is no "
               "such group or an entry cannot be read.",
               py::arg("document"), py::arg("kind"), py::arg("structure_id") = 0, py::arg("element_type") = "",
               py::arg("element_id") = 0, py::arg("group_type") = "", py::arg("group_id") = py::none());
    module.def("_entries", &entriesByPosition,
               "The entries of the group at a position (0-based structure, element and group; kind 'tool', "
               "'global', 'program_information', 'system_information', 'structure', 'system', 'component', "
               "'control' or 'result'), each as ([(name, value), ...], value) in UTF-8, read apart without the "
               "';' join; None when there is no such group.",
               py::arg("document"), py::arg("kind"), py::arg("structure") = 0, py::arg("element") = 0,
               py::arg("group") = 0);
}

}  // namespace vxpy
