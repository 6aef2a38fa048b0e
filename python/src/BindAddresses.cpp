// SPDX-License-Identifier: MIT
// The tool's addresses ("structure=2/system=Demand:2") for the document
// layer: parsed and written by the same code as the command-line tool, so
// what the tool prints can be pasted into Python and the other way round.
#include <optional>
#include <string>

#include "Address.h"
#include "Bindings.h"
#include "Failure.h"

namespace py = pybind11;

namespace vxpy {
namespace {

// Addresses hold the document's own characters: UTF-8 of the str, with
// surrogate escapes back to the bytes they stand for.
std::string utf8Of(const py::str& text) {
    const py::object bytes =
        py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogateescape"));
    if (!bytes) throw py::error_already_set();
    return bytes.cast<std::string>();
}

py::str strOf(const std::string& utf8) {
    PyObject* text = PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "surrogateescape");
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

py::list parse(const py::str& text) {
    cli::Address address;
    try {
        address = cli::parseAddress(utf8Of(text), cli::AddressUse::Record);
    } catch (const cli::Failure& failure) {
        throw py::value_error(failure.what());
    }
    py::list segments;
    for (const cli::Segment& s : address.segments) {
        const py::object id = s.id ? py::object(py::int_(*s.id)) : py::object(py::none());
        segments.append(py::make_tuple(cli::kindName(s.kind), strOf(s.type), id));
    }
    return segments;
}

py::str write(const py::list& segments) {
    std::string out;
    for (const py::handle item : segments) {
        const auto part = item.cast<py::tuple>();
        if (part.size() != 3) throw py::value_error("an address segment is (kind, type, id)");
        cli::Segment s{cli::Kind::Tool, utf8Of(part[1].cast<py::str>()), std::nullopt};
        const auto kind = part[0].cast<std::string>();
        if (!cli::kindNamed(kind, s.kind)) throw py::value_error("no address part '" + kind + "'");
        if (!part[2].is_none()) s.id = part[2].cast<int>();
        if (!out.empty()) out += '/';
        out += cli::segmentText(s);
    }
    return strOf(out);
}

}  // namespace

void bindAddresses(py::module_& module) {
    module.def("_parse_address", &parse,
               "The segments (kind, type, id or None) of a tool address; ValueError naming what is wrong.",
               py::arg("address"));
    module.def("_address_text", &write, "The tool address of segments (kind, type, id or None).", py::arg("segments"));
}

}  // namespace vxpy
