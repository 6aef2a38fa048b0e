// Module-level helpers that the Python document layer builds on, from the
// library's VantrelXMLDiagnosis.h: the text of a new document (the same the
// command-line tool writes), the faults of a loaded document, why the last
// load failed, the entries of a group by position, and the package version.
#include <algorithm>
#include <iterator>
#include <utility>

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
    module.def(
        "_entries",
        [](const VantrelXML& document, const std::string& kind, std::size_t structure, std::size_t element,
           std::size_t group) -> py::object {
            static const std::pair<const char*, vantrelxml::GroupKind> kinds[] = {
                {"tool", vantrelxml::GroupKind::Tool},
                {"global", vantrelxml::GroupKind::Global},
                {"program_information", vantrelxml::GroupKind::ProgramInformation},
                {"system_information", vantrelxml::GroupKind::SystemInformation},
                {"structure", vantrelxml::GroupKind::Structure},
                {"system", vantrelxml::GroupKind::System},
                {"component", vantrelxml::GroupKind::Component},
                {"control", vantrelxml::GroupKind::Control},
                {"result", vantrelxml::GroupKind::Result}};
            const auto* found =
                std::find_if(std::begin(kinds), std::end(kinds), [&kind](const auto& k) { return kind == k.first; });
            if (found == std::end(kinds)) throw py::value_error("no group kind '" + kind + "'");
            const vantrelxml::GroupPosition where{found->second, structure, element, group};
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
        },
        "The entries of the group at a position (0-based structure, element and group; kind 'tool', 'global', "
        "'program_information', 'system_information', 'structure', 'system', 'component', 'control' or "
        "'result'), each as ([(name, value), ...], value) in UTF-8, read apart without the ';' join; None "
        "when there is no such group.",
        py::arg("document"), py::arg("kind"), py::arg("structure") = 0, py::arg("element") = 0, py::arg("group") = 0);
    module.attr("__version__") = VANTRELXML_VERSION;
}

}  // namespace vxpy
