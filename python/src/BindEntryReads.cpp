// The entries of a group as Python objects, made from the texts the
// library's entry reader hands out: an entry's attribute text
// ("Name=Mass,Unit=kg") becomes a dict, and the texts of a read of every
// entry (joined by ";") become a list of (attributes, value). Building them
// here instead of in Python is what makes reading large documents fast.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Bindings.h"
#include "Texts.h"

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

std::vector<std::string_view> pieces(std::string_view joined) {
    std::vector<std::string_view> out;
    if (joined.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = joined.find(';', start);
        out.push_back(joined.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

py::dict parseAttributes(const py::str& text) {
    std::string storage;
    TextCache cache;
    std::vector<AttributeItem> items;
    return attributesOf(bytesOf(text, storage), cache, items);
}

// The entries of a read of every entry when its texts split into `count`
// pieces each (values may be empty altogether: entries without values);
// None otherwise. Whether pieces and entries correspond one to one is the
// caller's test.
py::object pairEntries(const py::str& attributes, const py::str& values, std::size_t count) {
    std::string attributeStorage, valueStorage;
    const std::vector<std::string_view> names = pieces(bytesOf(attributes, attributeStorage));
    const std::vector<std::string_view> texts = pieces(bytesOf(values, valueStorage));
    if (names.size() != count || (!texts.empty() && texts.size() != count)) return py::none();
    py::list entries(count);
    const py::object empty = decoded({}, false);
    TextCache cache;
    std::vector<AttributeItem> items;
    for (std::size_t i = 0; i < count; ++i) {
        py::object value = texts.empty() ? empty : decoded(texts[i], false);
        py::dict attributeDict = attributesOf(names[i], cache, items);
        PyObject* entry = PyTuple_New(2);
        if (entry == nullptr) throw py::error_already_set();
        PyTuple_SET_ITEM(entry, 0, attributeDict.release().ptr());
        PyTuple_SET_ITEM(entry, 1, value.release().ptr());
        // A tuple of a dict of texts and a text can be in no reference
        // cycle: the collector would untrack it at its first pass, as it
        // does every such tuple; untracked now, it never costs a pass.
        PyObject_GC_UnTrack(entry);
        PyList_SET_ITEM(entries.ptr(), static_cast<Py_ssize_t>(i), entry);
    }
    return std::move(entries);
}

}  // namespace

void bindEntryReads(py::module_& module) {
    module.def("_parse_attributes", &parseAttributes,
               "A dict of an entry's attribute text as the library hands it out.", py::arg("text"));
    module.def("_pair_entries", &pairEntries,
               "(attributes dict, value) of each entry of a read of every entry, or None when the joined "
               "texts do not split into count pieces.",
               py::arg("attributes"), py::arg("values"), py::arg("count"));
}

}  // namespace vxpy
