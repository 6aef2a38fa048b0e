// SPDX-License-Identifier: MIT
// Charset conversion between ISO-8859-1 (Latin-1) and UTF-8.
#ifndef VANTRELXML_RWSF_XMLUTILS_H
#define VANTRELXML_RWSF_XMLUTILS_H

#include <string>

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
std::string utf8ToLatin1(const std::string& text);  // throws rwsf::Exception

}  // namespace rwsf

#endif
