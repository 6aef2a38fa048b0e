// Module-level helpers that the Python document layer builds on: the text of
// a new document (the same the command-line tool writes), why a document text
// does not load, and the package version.
#include "Bindings.h"
#include "NewDocument.h"
#include "Texts.h"
#include "vantrel/LoadDiagnosis.h"

namespace py = pybind11;

namespace vxpy {

void bindModuleHelpers(py::module_& module) {
    module.def(
        "_new_document_text", [](const std::string& toolType) { return vantrelxml_new::newDocumentText(toolType); },
        "The text (str) of a new document whose system tool group has the type (UTF-8).", py::arg("tool_type"));
    module.def(
        "_describe_load_failure",
        [](const XmlText& xml) {
            std::string reason;
            {
                py::gil_scoped_release unlocked;
                reason = Vantrel::describeLoadFailure(xml.bytes);
            }
            return reason;
        },
        "Why the document text does not load: \"line L, column C: reason\" for a text that is not "
        "well-formed, the document model's reason for one that does not fit it, \"\" for one that loads.",
        py::arg("xml"));
    module.attr("__version__") = VANTRELXML_VERSION;
}

}  // namespace vxpy
