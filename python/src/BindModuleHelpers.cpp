// SPDX-License-Identifier: MIT
// Module-level helpers that the Python document layer builds on, from the
// library's VantrelXMLDiagnosis.h: the text of a new document (the same the
// command-line tool writes), the faults of a loaded document, why the last
// load failed, and the package version.
#include "Bindings.h"
#include "Texts.h"
#include "VantrelXMLDiagnosis.h"

namespace py = pybind11;

namespace vxpy {

void bindModuleHelpers(py::module_& module) {
    module.def(
        "_new_document_text", [](const std::string& toolType) { return vantrelxml::newDocumentText(toolType); },
        "The text (str) of a new document whose system tool group has the type (UTF-8).", py::arg("tool_type"));
    module.def(
        "_faults",
        [](const VantrelXML& document) {
            py::list out;
            for (const vantrelxml::Fault& f : vantrelxml::faults(document))
                out.append(py::make_tuple(f.line, f.column, f.address, f.element, f.attribute, f.message));
            return out;
        },
        "The validity faults of the object's document: (line, column, address, element, attribute, message) "
        "tuples in document order; line and column 0 when not known.",
        py::arg("document"));
    module.def(
        "_load_failure",
        [](const VantrelXML& document) {
            const vantrelxml::LoadFailure f = vantrelxml::lastLoadFailure(document);
            return py::make_tuple(f.code, f.line, f.column, f.reason);
        },
        "Why the object's last load failed: (code, line, column, reason); code 0 when it parsed, line and "
        "column 0 when not known.",
        py::arg("document"));
    module.attr("__version__") = VANTRELXML_VERSION;
}

}  // namespace vxpy
