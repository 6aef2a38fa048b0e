// SPDX-License-Identifier: MIT
// Character classes of XML 1.0 (fifth edition) and the UTF-8 form the
// library reads and writes.
#ifndef VANTRELXML_RWSF_XMLCHARS_H
#define VANTRELXML_RWSF_XMLCHARS_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rwsf {

// XML white space: blank, tab, line feed, carriage return.
inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isBlank(std::string_view text);

// A character a document may hold: tab, line feed, carriage return, and
// U+0020 up to U+10FFFF without the surrogates, U+FFFE and U+FFFF.
inline bool isXmlChar(std::uint32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    if (c < 0xD800) return true;
    if (c < 0xE000) return false;
    if (c < 0x10000) return c != 0xFFFE && c != 0xFFFF;
    return c <= 0x10FFFF;
}

// The characters that may begin an XML name (the colon left out: names here
// follow the namespace rules, where a colon only parts prefix and local
// name) and those that may follow.
bool isNameStartChar(std::uint32_t c);
bool isNameChar(std::uint32_t c);

// Decodes the UTF-8 sequence at text[pos] into `c` and moves pos past it.
// False, with pos unchanged, for a sequence that is not UTF-8: a stray
// continuation byte, a cut-off or overlong form, a surrogate, a value past
// U+10FFFF, a byte that never occurs in UTF-8.
bool decodeUtf8(std::string_view text, std::size_t& pos, std::uint32_t& c);

// Offset of the first byte of 0x80 or above that does not begin a UTF-8
// form of a character XML can hold, or npos. Runs of ASCII are skipped a
// word at a time; bytes below 0x80 are not judged.
std::size_t firstBadUtf8(std::string_view text);

// An XML name without a colon (what an unqualified attribute may be
// called), in UTF-8.
bool isNCName(std::string_view name);

// True when every byte may appear in an XML 1.0 document: no control
// character other than tab, line feed and carriage return.
bool holdsOnlyXmlChars(std::string_view text);

}  // namespace rwsf

#endif
