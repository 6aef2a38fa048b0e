// SPDX-License-Identifier: MIT
// Number to text and the two white-character cutters.
#include "Bindings.h"
#include "Wrap.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace py = pybind11;

namespace vxpy {

namespace {

// The float overloads take a C++ float; a finite value beyond its range has
// no float form, and converting it would be undefined.
float toFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        throw py::value_error("the value " + std::to_string(value) + " does not fit a C++ float (as_float=True)");
    return static_cast<float>(value);
}

// Runs one of the char* cutters over a copy of the text and returns the result.
py::str cutWhite(VantrelXML& self, const Latin1Text& text, void (VantrelXML::*cutter)(char*)) {
    if (text.bytes.find('\0') != std::string::npos)
        throw py::value_error("the text holds a zero character; the cutters work on zero-terminated texts");
    std::vector<char> buffer(text.bytes.begin(), text.bytes.end());
    buffer.push_back('\0');
    (self.*cutter)(buffer.data());
    return decodeLatin1(std::string(buffer.data()));
}

}  // namespace

void bindNumberText(PyVantrelXML& cls) {
    // A Python int takes the int overload; a float takes the double overload, or
    // the float one with as_float=True (the two differ only in the value's type,
    // which Python does not have).
    define(cls, "iNumber_to_String", py::overload_cast<const int&, std::string&>(&VantrelXML::iNumber_to_String),
           {"value"});
    cls.def(
        "iNumber_to_String",
        [](VantrelXML& self, double value, bool asFloat) {
            std::string text;
            const int result = asFloat ? self.iNumber_to_String(toFloat(value), text)
                                       : self.iNumber_to_String(value, text);
            return py::make_tuple(result, decodeLatin1(text));
        },
        describe("iNumber_to_String"), py::arg("value"), py::kw_only(), py::arg("as_float") = false);
    cls.def(
        "iNumber_to_String",
        [](VantrelXML& self, double value, int precision, bool flag, bool asFloat) {
            std::string text;
            const int result = asFloat ? self.iNumber_to_String(toFloat(value), text, precision, flag)
                                       : self.iNumber_to_String(value, text, precision, flag);
            return py::make_tuple(result, decodeLatin1(text));
        },
        describe("iNumber_to_String"), py::arg("value"), py::arg("precision"), py::arg("flag"), py::kw_only(),
        py::arg("as_float") = false);

    cls.def(
        "remove_trailling_white_char",
        [](VantrelXML& self, const Latin1Text& text) {
            return cutWhite(self, text, &VantrelXML::remove_trailling_white_char);
        },
        describe("remove_trailling_white_char"), py::arg("text"));
    cls.def(
        "remove_leading_white_char",
        [](VantrelXML& self, const Latin1Text& text) {
            return cutWhite(self, text, &VantrelXML::remove_leading_white_char);
        },
        describe("remove_leading_white_char"), py::arg("text"));
}

}  // namespace vxpy
