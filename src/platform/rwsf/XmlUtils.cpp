// SPDX-License-Identifier: MIT
#include "XmlUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "Exception.h"

namespace rwsf {
namespace {

// Converts text between UTF-8 and Latin-1. convertCharset resolves both charset names, then picks
// latin1ToUtf8 or utf8ToLatin1, which return pure ASCII unchanged since it is the same in both.
// Every Latin-1 byte has a UTF-8 form, while the other direction throws on a character above
// U+00FF or a broken sequence. Counting and appending Latin-1 go eight bytes at a time where they
// can, by testing the top bit of each byte in a word.
enum class Charset { Utf8, Latin1 };

Charset charsetOf(const std::string& name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "utf-8" || n == "utf8") return Charset::Utf8;
    if (n == "latin-1" || n == "latin1" || n == "iso-8859-1" || n == "iso8859-1") return Charset::Latin1;
    throw Exception("unknown charset: " + name);
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// memcpy allows an address that is not aligned for a 64-bit read; byte order does not matter, as
// callers only test or count top bits.
std::uint64_t wordAt(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::size_t bytesAboveAscii(std::string_view text) {
    std::size_t count = 0, i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        const std::uint64_t high = wordAt(text.data() + i) & kHighBits;
        if (high != 0) count += static_cast<std::size_t>(__builtin_popcountll(high));
    }
    // The shift leaves 1 for a byte from 0x80 up and 0 otherwise.
    for (; i < text.size(); ++i) count += static_cast<unsigned char>(text[i]) >> 7;
    return count;
}

void appendLatin1AsUtf8(std::string_view latin1, std::string& out) {
    // Each byte above ASCII grows to two, so this is the exact final size.
    out.reserve(out.size() + latin1.size() + bytesAboveAscii(latin1));
    for (std::size_t i = 0; i < latin1.size();) {
        std::size_t high = i;
        while (high + 8 <= latin1.size() && (wordAt(latin1.data() + high) & kHighBits) == 0) high += 8;
        while (high < latin1.size() && static_cast<unsigned char>(latin1[high]) < 0x80) ++high;
        out.append(latin1.data() + i, high - i);
        if (high == latin1.size()) break;
        const auto c = static_cast<unsigned char>(latin1[high]);
        // 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        i = high + 1;
    }
}

std::string latin1ToUtf8(const std::string& text) {
    if (isAscii(text)) return text;
    std::string out;
    appendLatin1AsUtf8(text, out);
    return out;
}

std::string utf8ToLatin1(const std::string& text) {
    if (isAscii(text)) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Only C2 and C3 lead bytes encode U+0080..U+00FF; every other
        // non-ASCII sequence is either invalid or outside Latin-1.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            const auto t = static_cast<unsigned char>(text[i + 1]);
            if ((t & 0xC0) == 0x80) {
                // The way back: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
                out += static_cast<char>(((c & 0x1F) << 6) | (t & 0x3F));
                i += 2;
                continue;
            }
        }
        throw Exception("text is not UTF-8 of Latin-1 characters");
    }
    return out;
}

std::string XmlUtils::convertCharset(const std::string& text, const std::string& from, const std::string& to) {
    const Charset f = charsetOf(from);
    const Charset t = charsetOf(to);
    // Equal charsets return the text without checking it, but an unknown name has already thrown.
    if (f == t) return text;
    return f == Charset::Latin1 ? latin1ToUtf8(text) : utf8ToLatin1(text);
}

}  // namespace rwsf
