// SPDX-License-Identifier: MIT
#include "Latin1.h"

#include <cstdint>
#include <cstdio>

namespace cli {
namespace {

// Decodes one UTF-8 character at `i`; returns false on malformed input.
bool decode(const std::string& s, std::size_t& i, std::uint32_t& cp) {
    // The caller must pass `i` below s.size(). On success `i` moves past the character; on failure
    // it stays where it was, though `cp` may have changed.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    int extra = 0;
    std::uint32_t min = 0;
    // The lead byte gives the number of continuation bytes, its own payload bits and the smallest
    // code point that needs this length. Continuation bytes (0x80 to 0xBF) and 0xF8 upwards cannot
    // lead and fail.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    // i + extra is the index of the last byte needed, so a character cut off by the end of the
    // text fails before any read past it.
    if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

bool isUtf8(const std::string& text) {
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < text.size();)
        if (!decode(text, i, cp)) return false;
    return true;
}

std::optional<std::string> utf8ToLatin1(const std::string& text, std::string& problem) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        if (!decode(text, i, cp)) {
            problem = "is not valid UTF-8";
            return std::nullopt;
        }
        if (cp > 0xFF) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            problem = std::string("holds ") + code + ", which ISO-8859-1 cannot hold";
            return std::nullopt;
        }
        // Code points up to 0xFF are the ISO-8859-1 byte values themselves, so no table is needed.
        out += static_cast<char>(cp);
    }
    return out;
}

std::string latin1ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Two bytes carry the eight bits: E9 becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string replaceNonUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        std::uint32_t cp = 0;
        if (decode(text, i, cp)) {
            out.append(text, start, i - start);
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so that decoding can resume at the very next one: E2 82 41
            // gives two replacement characters and then "A".
            i = start + 1;
        }
    }
    return out;
}

std::string valueToUtf8(const std::string& libraryValue) {
    bool aboveLatin1 = false;
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < libraryValue.size();) {
        // One malformed byte settles it as ISO-8859-1, even after a character above U+00FF.
        if (!decode(libraryValue, i, cp)) return latin1ToUtf8(libraryValue);
        if (cp > 0xFF) aboveLatin1 = true;
    }
    // Well-formed UTF-8 alone is not enough: the bytes C3 A9 decode to U+00E9, so they count as
    // two ISO-8859-1 characters and become C3 83 C2 A9.
    return aboveLatin1 ? libraryValue : latin1ToUtf8(libraryValue);
}

}  // namespace cli
