// SPDX-License-Identifier: MIT
// Texts cross the shell in UTF-8 and the library's entry values in
// ISO-8859-1; these convert between the two.
#ifndef VANTRELXML_TOOL_LATIN1_H
#define VANTRELXML_TOOL_LATIN1_H

#include <optional>
#include <string>

namespace cli {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isUtf8(const std::string& text);

// The UTF-8 text in ISO-8859-1. Empty optional when the text is not UTF-8 or
// holds a character above U+00FF; `problem` then says which.
std::optional<std::string> utf8ToLatin1(const std::string& text, std::string& problem);

std::string latin1ToUtf8(const std::string& text);

// The text with every byte that does not begin a well-formed UTF-8
// character replaced by U+FFFD.
std::string replaceNonUtf8(const std::string& text);

// An entry value as the library hands it out, in UTF-8. The library gives
// ISO-8859-1, except for a stored value it could not convert (one holding a
// character above U+00FF), which it hands out as stored, in UTF-8. Such a
// text is well-formed UTF-8 with a character above U+00FF, which a converted
// value practically never is (it would need C1 control characters after
// a-circumflex and the like), so it is passed through unchanged.
std::string valueToUtf8(const std::string& libraryValue);

}  // namespace cli

#endif
