// SPDX-License-Identifier: MIT
// Object, loading and testing, saving and serialising, validity.
#include "Bindings.h"
#include "Wrap.h"

namespace py = pybind11;

namespace vxpy {

// Registers on the Python class the VantrelXML methods that deal with a document as a whole:
// loading, validating, saving, serialising, and reading versions and the last error message.
// Methods without arguments go through define, while those that carry a path or a document are
// lambdas that unwrap the bytes and pass them on. The lambdas return the library's result as it is
// and raise nothing of their own for a failure code.
void bindDocument(PyVantrelXML& cls) {
    define(cls, "sGetLastErrormsg", &VantrelXML::sGetLastErrormsg);
    define(cls, "sget_VantrelXML_Version", &VantrelXML::sget_VantrelXML_Version);
    define(cls, "sget_XSD_Version", &VantrelXML::sget_XSD_Version);

    // Paths and whole documents are not Latin-1 texts, so these take their own
    // text kinds (Texts.h) instead of the generic binder's.
    cls.def(
        "iLoad_XML_File",
        [](VantrelXML& self, const PathText& directory, const PathText& fileName) {
            return self.iLoad_XML_File(directory.bytes, fileName.bytes);
        },
        describe("iLoad_XML_File"), py::arg("directory"), py::arg("file_name"));
    cls.def(
        "iLoad_XML_String", [](VantrelXML& self, const XmlText& xml) { return self.iLoad_XML_String(xml.bytes); },
        describe("iLoad_XML_String"), py::arg("xml"));
    cls.def(
        "iIsValid_XML_File",
        [](VantrelXML& self, const PathText& directory, const PathText& fileName) {
            return self.iIsValid_XML_File(directory.bytes, fileName.bytes);
        },
        describe("iIsValid_XML_File"), py::arg("directory"), py::arg("file_name"));
    cls.def(
        "iIsValid_XML_String", [](VantrelXML& self, const XmlText& xml) { return self.iIsValid_XML_String(xml.bytes); },
        describe("iIsValid_XML_String"), py::arg("xml"));
    cls.def(
        "iSave_XML_File",
        [](VantrelXML& self, const PathText& directory, const PathText& fileName) {
            return self.iSave_XML_File(directory.bytes, fileName.bytes);
        },
        describe("iSave_XML_File"), py::arg("directory"), py::arg("file_name"));
    cls.def(
        "iGet_XML_String",
        [](VantrelXML& self) {
            // The C++ method fills a reference parameter, which Python cannot offer, so a local
            // takes the text and is returned beside the result.
            XmlText xml;
            const int result = self.iGet_XML_String(xml.bytes);
            // The pair is returned whatever the result is, so callers must check its first item
            // before using the text. make_tuple converts xml at once, before the local goes away.
            return py::make_tuple(result, xml);
        },
        describe("iGet_XML_String"));

    define(cls, "isValid", &VantrelXML::isValid);
}

}  // namespace vxpy
