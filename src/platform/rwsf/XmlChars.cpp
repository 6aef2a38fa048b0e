// SPDX-License-Identifier: MIT
#include "XmlChars.h"

#include <cstring>

namespace rwsf {
namespace {

// Classifies characters and decodes UTF-8. Name tests answer ASCII by direct comparison and look
// up the rest in range tables with inclusive ends. decodeUtf8 is the strict base: firstBadUtf8 and
// isNCName step through text with it and then judge each decoded character.
struct Range {
    std::uint32_t first;
    std::uint32_t last;
};

constexpr Range kNameStart[] = {{'A', 'Z'},       {'_', '_'},       {'a', 'z'},        {0xC0, 0xD6},
                                {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},    {0x37F, 0x1FFF},
                                {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},  {0x3001, 0xD7FF},
                                {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr Range kNameOnly[] = {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

template <std::size_t N>
bool inRanges(const Range (&ranges)[N], std::uint32_t c) {
    for (const Range& r : ranges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

bool isAsciiNameStart(std::uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

// An empty text counts as blank.
bool isBlank(std::string_view text) {
    for (char c : text)
        if (!isXmlSpace(c)) return false;
    return true;
}

// Code points below 0x80 are settled by isAsciiNameStart and never reach the table.
bool isNameStartChar(std::uint32_t c) { return c < 0x80 ? isAsciiNameStart(c) : inRanges(kNameStart, c); }

bool isNameChar(std::uint32_t c) {
    if (c < 0x80) return isAsciiNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    return inRanges(kNameStart, c) || inRanges(kNameOnly, c);
}

bool decodeUtf8(std::string_view text, std::size_t& pos, std::uint32_t& c) {
    // Past the end this reads as 0, which is no continuation byte, so a cut-off sequence fails the
    // ordinary checks.
    auto at = [&](std::size_t i) { return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u; };
    if (pos >= text.size()) return false;
    const unsigned lead = at(0);
    if (lead < 0x80) {
        c = lead;
        ++pos;
        return true;
    }
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        // E0 9F BF would give U+07FF, which already has the two-byte form DF BF.
        if (lead == 0xE0) low = 0xA0;   // overlong below it
        if (lead == 0xED) high = 0x9F;  // surrogates above it
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF above it
    } else {
        return false;
    }
    const unsigned second = at(1);
    if (second < low || second > high) return false;
    // Each byte adds six bits: for E2 82 AC, c goes from 2 to 0x82 to 0x20AC.
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned b = at(i);
        if (!isContinuation(static_cast<unsigned char>(b))) return false;
        c = (c << 6) | (b & 0x3F);
    }
    // The position moves only on success; after a failure `c` may hold a partial value.
    pos += length;
    return true;
}

std::size_t firstBadUtf8(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size()) {
            std::uint64_t word;
            // Copied because the text need not be aligned for a 64-bit read. The mask is the same
            // in each byte, so byte order does not matter.
            std::memcpy(&word, text.data() + i, 8);
            if ((word & kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        // Reached when the word holds a high byte or fewer than eight bytes remain; ASCII before
        // the high byte is then passed singly.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t c = 0;
        const std::size_t start = i;
        if (!decodeUtf8(text, i, c) || !isXmlChar(c)) return start;
    }
    return std::string_view::npos;
}

bool isNCName(std::string_view name) {
    std::size_t pos = 0;
    bool first = true;
    while (pos < name.size()) {
        std::uint32_t c = 0;
        if (!decodeUtf8(name, pos, c)) return false;
        if (first ? !isNameStartChar(c) : !isNameChar(c)) return false;
        first = false;
    }
    // `first` is still set for an empty name, which is refused.
    return !first;
}

bool holdsOnlyXmlChars(std::string_view text) {
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and wrongly fall below 0x20
        // without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

}  // namespace rwsf
