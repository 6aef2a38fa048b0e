// SPDX-License-Identifier: MIT
#include "Texts.h"

#include <cctype>
#include <cstdio>

namespace py = pybind11;

namespace vxpy {

namespace {

// A short, printable picture of the refused text for the error message.
std::string shownText(py::handle text) {
    std::string shown = py::repr(text).cast<std::string>();
    constexpr std::size_t kLongest = 60;
    if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
    return shown;
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The encoding name that the XML declaration at the start of the text
// declares, or "" when there is no declaration or it names no encoding.
std::string declaredEncoding(const std::string& text) {
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (text.compare(at, 5, "<?xml") != 0 || at + 5 >= text.size() || !isXmlSpace(text[at + 5])) return "";
    const std::size_t end = text.find("?>", at);
    const std::string declaration = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (std::size_t key = declaration.find("encoding"); key != std::string::npos;
         key = declaration.find("encoding", key + 1)) {
        if (!isXmlSpace(declaration[key - 1])) continue;
        std::size_t i = key + 8;
        while (i < declaration.size() && isXmlSpace(declaration[i])) ++i;
        if (i >= declaration.size() || declaration[i] != '=') continue;
        ++i;
        while (i < declaration.size() && isXmlSpace(declaration[i])) ++i;
        if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) continue;
        const std::size_t close = declaration.find(declaration[i], i + 1);
        if (close == std::string::npos) return "";
        return declaration.substr(i + 1, close - i - 1);
    }
    return "";
}

bool namesUtf8(std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "UTF-8" || name == "UTF8";
}

}  // namespace

std::string encodeLatin1(py::handle text) {
    PyObject* object = text.ptr();
    const Py_ssize_t length = PyUnicode_GetLength(object);
    if (length < 0) throw py::error_already_set();
    for (Py_ssize_t i = 0; i < length; ++i) {
        const Py_UCS4 c = PyUnicode_ReadChar(object, i);
        if (c > 0xFF) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            throw py::value_error("VantrelXML texts are ISO-8859-1 (Latin-1); the character " + std::string(code) +
                                  " at position " + std::to_string(i) + " of " + shownText(text) +
                                  " has no Latin-1 form");
        }
    }
    py::bytes encoded = py::reinterpret_steal<py::bytes>(PyUnicode_AsLatin1String(object));
    if (!encoded) throw py::error_already_set();
    return encoded;
}

py::str decodeLatin1(const std::string& bytes) {
    PyObject* text = PyUnicode_DecodeLatin1(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), nullptr);
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

bool loadXmlText(py::handle source, std::string& bytes) {
    PyObject* object = source.ptr();
    if (PyBytes_Check(object)) {
        bytes.assign(PyBytes_AS_STRING(object), static_cast<std::size_t>(PyBytes_GET_SIZE(object)));
        return true;
    }
    if (!PyUnicode_Check(object)) return false;
    // surrogateescape gives back the bytes that decodeXmlText escaped, so a
    // text taken from iGet_XML_String loads again byte for byte.
    PyObject* encoded = PyUnicode_AsEncodedString(object, "utf-8", "surrogateescape");
    if (encoded == nullptr) {
        // Only a surrogate that no escaping made has no UTF-8 form.
        PyErr_Clear();
        throw py::value_error("the document text " + shownText(source) +
                              " holds a lone surrogate, which has no UTF-8 form");
    }
    bytes.assign(PyBytes_AS_STRING(encoded), static_cast<std::size_t>(PyBytes_GET_SIZE(encoded)));
    Py_DECREF(encoded);
    // A str is handed over as UTF-8. A declaration that names another
    // encoding would make the parser read those UTF-8 bytes as that encoding
    // and change every character outside ASCII, so such a str is refused.
    const std::string encoding = declaredEncoding(bytes);
    if (!encoding.empty() && !namesUtf8(encoding))
        throw py::value_error("the document str declares the encoding '" + encoding +
                              "', but a str has no encoding: pass the document as bytes, or "
                              "declare UTF-8 (or nothing)");
    return true;
}

py::str decodeXmlText(const std::string& bytes) {
    PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "surrogateescape");
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

bool loadPath(py::handle source, std::string& bytes) {
    PyObject* object = source.ptr();
    if (!PyUnicode_Check(object) && !PyBytes_Check(object) && !PyObject_HasAttrString(object, "__fspath__"))
        return false;
    py::bytes encoded = py::module_::import("os").attr("fsencode")(source);
    bytes = encoded;
    if (bytes.find('\0') != std::string::npos)
        throw py::value_error("the path " + shownText(source) + " holds a zero byte");
    return true;
}

}  // namespace vxpy
