// SPDX-License-Identifier: MIT
#include "TextEncoding.h"

namespace rwsf {
namespace {

// Works on raw bytes, before or beside parsing. The first four bytes settle the code unit width,
// which the search for a zero character then steps by; the other functions turn offsets into
// positions and code points into UTF-8.
struct Units {
    std::size_t width;  // bytes per code unit
    std::size_t start;  // bytes of byte order mark to skip
};

// The four-byte marks are tested first because FF FE 00 00 also begins with the two-byte mark FF
// FE. Past the end `at` yields 0x100, which equals no byte, so a short text is not taken to hold
// zeros.
Units unitsOf(std::string_view t) {
    auto at = [&](std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0x100u; };
    if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) return {4, 4};
    if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return {4, 4};
    if (at(0) == 0xFF && at(1) == 0xFE) return {2, 2};
    if (at(0) == 0xFE && at(1) == 0xFF) return {2, 2};
    if (at(0) == '<' && at(1) == 0 && at(2) == 0 && at(3) == 0) return {4, 0};
    if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) == '<') return {4, 0};
    if (at(0) == '<' && at(1) == 0) return {2, 0};
    if (at(0) == 0 && at(1) == '<') return {2, 0};
    return {1, 0};
}

}  // namespace

std::size_t firstZeroCharacter(std::string_view text) {
    const Units u = unitsOf(text);
    // Single-byte units, the usual case, are one byte search; it runs over
    // every document loaded, so it must not cost a loop step per byte.
    if (u.width == 1) return text.find('\0', u.start);
    // Only whole, aligned units count: in 3C 00 61 00 00 00 with width 2 the result is 4, not 1.
    // An incomplete unit at the end is ignored.
    for (std::size_t i = u.start; i + u.width <= text.size(); i += u.width) {
        bool zero = true;
        for (std::size_t k = 0; k < u.width && zero; ++k) zero = text[i + k] == 0;
        if (zero) return i;
    }
    return std::string_view::npos;
}

void lineAndColumn(std::string_view text, std::size_t offset, long& line, long& column) {
    line = 1;
    column = 1;
    if (offset > text.size()) offset = text.size();
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            // Columns count bytes, so a two-byte character advances the column by two.
            ++column;
        }
    }
}

void appendUtf8(std::string& out, std::uint32_t codePoint) {
    const std::uint32_t c = codePoint;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace rwsf
