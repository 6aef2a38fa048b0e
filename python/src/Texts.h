// SPDX-License-Identifier: MIT
// The three kinds of text that cross between Python and the library, each
// a small value type with its own pybind11 conversion:
//
//   Latin1Text  type texts, selectors, attribute texts, entry values, error
//               texts: the library takes and gives ISO-8859-1 bytes, so a
//               Python str is encoded to Latin-1 on the way in and decoded
//               from it on the way out. A str holding a character above
//               U+00FF is refused with ValueError before anything is called.
//   XmlText     a whole document: str travels as UTF-8 (the encoding of the
//               documents the library writes; a str whose declaration names
//               another encoding is refused with ValueError, since the parser
//               would misread it); bytes are passed unchanged so
//               that a file read in binary keeps its own declared encoding.
//   PathText    a file-system path: str, bytes or os.PathLike, turned into
//               bytes with os.fsencode. A path holding a zero byte is refused,
//               since the C library would silently cut it there.
#ifndef VANTRELXML_PY_TEXTS_H
#define VANTRELXML_PY_TEXTS_H

#include <pybind11/pybind11.h>

#include <string>

namespace vxpy {

struct Latin1Text {
    std::string bytes;
};

struct XmlText {
    std::string bytes;
};

struct PathText {
    std::string bytes;
};

// Latin-1 bytes of a str; throws pybind11::value_error naming the first
// character that Latin-1 cannot hold.
std::string encodeLatin1(pybind11::handle text);
// A str made from Latin-1 bytes (every byte is a character, so this cannot fail).
pybind11::str decodeLatin1(const std::string& bytes);
// The document text as bytes: UTF-8 of a str (surrogate escapes back to their
// bytes), or the bytes of a bytes object.
bool loadXmlText(pybind11::handle source, std::string& bytes);
// A document text the library produced, as a str (UTF-8; bytes that are not
// UTF-8 come back as surrogate escapes so nothing is lost).
pybind11::str decodeXmlText(const std::string& bytes);
// os.fsencode of a str, bytes or path-like object; false for other types.
bool loadPath(pybind11::handle source, std::string& bytes);

}  // namespace vxpy

namespace pybind11 {
namespace detail {

template <>
struct type_caster<vxpy::Latin1Text> {
    PYBIND11_TYPE_CASTER(vxpy::Latin1Text, const_name("str"));

    bool load(handle source, bool /*convert*/) {
        if (!PyUnicode_Check(source.ptr())) return false;
        value.bytes = vxpy::encodeLatin1(source);
        return true;
    }
    static handle cast(const vxpy::Latin1Text& text, return_value_policy, handle) {
        return vxpy::decodeLatin1(text.bytes).release();
    }
};

template <>
struct type_caster<vxpy::XmlText> {
    PYBIND11_TYPE_CASTER(vxpy::XmlText, const_name("str | bytes"));

    bool load(handle source, bool /*convert*/) { return vxpy::loadXmlText(source, value.bytes); }
    static handle cast(const vxpy::XmlText& text, return_value_policy, handle) {
        return vxpy::decodeXmlText(text.bytes).release();
    }
};

template <>
struct type_caster<vxpy::PathText> {
    PYBIND11_TYPE_CASTER(vxpy::PathText, const_name("str | bytes | os.PathLike"));

    bool load(handle source, bool /*convert*/) { return vxpy::loadPath(source, value.bytes); }
    static handle cast(const vxpy::PathText& path, return_value_policy, handle) { return bytes(path.bytes).release(); }
};

}  // namespace detail
}  // namespace pybind11

#endif  // VANTRELXML_PY_TEXTS_H
