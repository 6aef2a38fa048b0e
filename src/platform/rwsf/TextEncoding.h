// SPDX-License-Identifier: MIT
// Byte-level facts about a document text before it is parsed.
#ifndef VANTRELXML_RWSF_TEXTENCODING_H
#define VANTRELXML_RWSF_TEXTENCODING_H

#include <cstdint>
#include <string>
#include <string_view>

namespace rwsf {

// Byte offset of the first zero character of the text, or npos. A zero
// character is a zero byte in UTF-8 and the 8-bit charsets, and a zero code
// unit in UTF-16 and UTF-32 (told by the byte order mark, or by how "<"
// is encoded at the start), so that a UTF-16 text is not mistaken for one
// that ends after its first byte.
std::size_t firstZeroCharacter(std::string_view text);

// Appends one character (a code point up to U+10FFFF) as UTF-8.
void appendUtf8(std::string& out, std::uint32_t codePoint);

// 1-based line and column of a byte offset.
void lineAndColumn(std::string_view text, std::size_t offset, long& line, long& column);

}  // namespace rwsf

#endif
