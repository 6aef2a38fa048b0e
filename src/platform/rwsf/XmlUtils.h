// SPDX-License-Identifier: MIT
// Charset conversion between ISO-8859-1 (Latin-1) and UTF-8.
#ifndef VANTRELXML_RWSF_XMLUTILS_H
#define VANTRELXML_RWSF_XMLUTILS_H

#include <cstddef>
#include <string>
#include <string_view>

namespace rwsf {

class XmlUtils {
public:
    // Re-encodes `text` from one charset to another. Known names (any case):
    // "UTF-8"/"UTF8" and "Latin-1"/"Latin1"/"ISO-8859-1". Throws
    // rwsf::Exception for an unknown name, for bytes that are not valid UTF-8,
    // and for a character that Latin-1 cannot hold.
    static std::string convertCharset(const std::string& text, const std::string& from, const std::string& to);
};

// The two directions, for callers that know them already.
std::string latin1ToUtf8(const std::string& text);
// The same appended to `out`: ASCII runs copied whole, each other byte as
// the two bytes of its code point. The one conversion of the library's.
void appendLatin1AsUtf8(std::string_view latin1, std::string& out);
// The bytes at or above 0x80 in `text` (what its UTF-8 form is longer by,
// read as Latin-1).
std::size_t bytesAboveAscii(std::string_view text);
std::string utf8ToLatin1(const std::string& text);  // throws rwsf::Exception

}  // namespace rwsf

#endif
