// SPDX-License-Identifier: MIT
// The compiled part of the Python package vantrelxml: the class VantrelXML
// with every public method of the C++ class under the same name.
#include "Bindings.h"
#include "Texts.h"

namespace py = pybind11;

PYBIND11_MODULE(_vantrelxml, module) {
    module.doc() = "Binding of the VantrelXML C++ library: one VantrelXML object per document.";
    vxpy::PyVantrelXML cls(module, "VantrelXML",
                           "One tool set-up document. Every method returns the library's int result "
                           "(negative values are result codes); methods with out-arguments return "
                           "(result, out values...).");
    cls.def(py::init<>(), "A new, empty object: no document loaded, empty error text.");
    vxpy::bindDocument(cls);
    vxpy::bindNumberText(cls);
    vxpy::bindStructures(cls);
    vxpy::bindBlocks(cls);
    vxpy::bindDocumentGroups(cls);
    vxpy::bindModuleHelpers(module);
    vxpy::bindAddresses(module);
    vxpy::bindEntryReads(module);
}
