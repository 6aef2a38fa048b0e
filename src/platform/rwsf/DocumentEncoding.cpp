// SPDX-License-Identifier: MIT
#include "DocumentEncoding.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "EncodingConversion.h"
#include "Exception.h"
#include "TextEncoding.h"
#include "XmlDeclaration.h"
#include "XmlUtils.h"

namespace rwsf {
namespace {

// Settles the width and byte order of a text's units from its first four bytes, then checks the
// declared encoding against them. textInUtf8 has to decode wide units before it can read their
// declaration, whereas for 8-bit text it reads the declaration first and lets the name pick the
// conversion. Its result is a view of either the caller's text or the caller's buffer, so both
// must outlive it. latin1ToUtf8InPlace handles just the ISO-8859-1 case, growing the bytes from
// the end within their own buffer.
enum class Units { Eight, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

struct Form {
    Units units;
    std::size_t bom;  // bytes of byte order mark
};

// The order of the tests matters: FF FE 00 00 also begins with the UTF-16 mark FF FE, and '<' 0 0
// 0 also begins like UTF-16 '<' 0, so the 32-bit forms are tried first. Without a mark, the zeros
// around a leading '<' give the width and byte order.
Form formOf(std::string_view t) {
    // Past the end this gives 0x100, which no byte equals, so a short text cannot match a pattern
    // by its missing zeros.
    auto at = [&](std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0x100u; };
    if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) return {Units::Utf32Le, 4};
    if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return {Units::Utf32Be, 4};
    if (at(0) == 0xFF && at(1) == 0xFE) return {Units::Utf16Le, 2};
    if (at(0) == 0xFE && at(1) == 0xFF) return {Units::Utf16Be, 2};
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return {Units::Eight, 3};
    if (at(0) == '<' && at(1) == 0 && at(2) == 0 && at(3) == 0) return {Units::Utf32Le, 0};
    if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) == '<') return {Units::Utf32Be, 0};
    if (at(0) == '<' && at(1) == 0) return {Units::Utf16Le, 0};
    if (at(0) == 0 && at(1) == '<') return {Units::Utf16Be, 0};
    return {Units::Eight, 0};
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool namesSixteenBits(const std::string& name) {
    return startsWith(name, "utf-16") || name == "ucs-2" || name == "iso-10646-ucs-2";
}
bool namesThirtyTwoBits(const std::string& name) {
    return startsWith(name, "utf-32") || name == "ucs-4" || name == "iso-10646-ucs-4";
}

[[noreturn]] void fault(std::string_view text, std::size_t at, const std::string& why) {
    long line = 0, column = 0;
    lineAndColumn(text, at, line, column);
    throw XmlParseException("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why, line,
                            column);
}

// Reads the most significant byte first: for 3C 00 in little-endian order it takes 00, then 3C,
// giving 0x003C. The caller makes sure that `width` bytes remain at `i`.
std::uint32_t unitAt(std::string_view t, std::size_t i, std::size_t width, bool little) {
    std::uint32_t u = 0;
    for (std::size_t k = 0; k < width; ++k) {
        const auto b = static_cast<unsigned char>(t[i + (little ? width - 1 - k : k)]);
        u = (u << 8) | b;
    }
    return u;
}

// 16- and 32-bit units to UTF-8; the positions of faults are those of the
// characters decoded so far.
void decodeWide(std::string_view t, Form form, std::string& out) {
    const bool wide = form.units == Units::Utf32Le || form.units == Units::Utf32Be;
    const bool little = form.units == Units::Utf16Le || form.units == Units::Utf32Le;
    const std::size_t width = wide ? 4 : 2;
    out.clear();
    out.reserve(t.size());
    std::size_t i = form.bom;
    for (; i + width <= t.size(); i += width) {
        std::uint32_t c = unitAt(t, i, width, little);
        if (!wide && c >= 0xD800 && c <= 0xDBFF) {
            // With no room for a second unit, 0 stands in and fails the range check below, so a
            // cut-off pair is reported like a broken one.
            const std::uint32_t low = i + 2 * width <= t.size() ? unitAt(t, i + width, width, little) : 0;
            if (low < 0xDC00 || low > 0xDFFF) fault(out, out.size(), "a high surrogate without its low half");
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step below skips the
            // low half; the loop skips the high one.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += width;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            fault(out, out.size(), "a surrogate that is not part of a pair");
        } else if (c > 0x10FFFF) {
            fault(out, out.size(), "a character past U+10FFFF");
        }
        appendUtf8(out, c);
    }
    // Left-over bytes fewer than one unit, such as the fifth byte of a UTF-16 text with a mark.
    if (i != t.size()) fault(out, out.size(), "the text ends inside a character");
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Copied with memcpy because `p` need not be aligned. Byte order is irrelevant, since the mask
// tests the same bit in each byte.
std::uint64_t wordAt(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// The encoding a text of 8-bit units declares, in lower case, when it
// declares one soundly and has no byte order mark; empty otherwise.
std::string declaredEightBitEncoding(std::string_view text, XmlDeclaration& d) {
    const Form form = formOf(text);
    if (form.units != Units::Eight || form.bom != 0) return std::string();
    // The encoding is a view into `text`; latin1ToUtf8InPlace works out from it where the name
    // lies.
    d = readXmlDeclaration(text, 0);
    if (!d.present || !d.fault.empty()) return std::string();
    return lowerCase(d.encoding);
}

}  // namespace

std::string_view textInUtf8(std::string_view original, std::string& converted) {
    const Form form = formOf(original);
    if (form.units != Units::Eight) {
        decodeWide(original, form, converted);
        const XmlDeclaration d = readXmlDeclaration(converted, 0);
        const std::string name = lowerCase(d.encoding);
        const bool wide = form.units == Units::Utf32Le || form.units == Units::Utf32Be;
        if (!d.encoding.empty() && !(wide ? namesThirtyTwoBits(name) : namesSixteenBits(name)))
            fault(converted, 0,
                  "the text is in " + std::string(wide ? "32" : "16") + "-bit units but declares encoding '" +
                      std::string(d.encoding) + "'");
        // A leading '<' with zeros is only a guess at the form, so something in the text has to
        // confirm it.
        if (form.bom == 0 && d.encoding.empty())
            fault(converted, 0, "a text in 16- or 32-bit units needs a byte order mark or an encoding declaration");
        return converted;
    }

    const XmlDeclaration d = readXmlDeclaration(original, form.bom);
    if (d.encoding.empty()) return original;  // UTF-8 by default; a faulty declaration is reported later
    const std::string name = lowerCase(d.encoding);
    if (name == "utf-8") return original;
    if (form.bom != 0)
        fault(original, 0, "a UTF-8 byte order mark with encoding '" + std::string(d.encoding) + "' declared");
    if (namesSixteenBits(name) || namesThirtyTwoBits(name))
        fault(original, 0, "encoding '" + std::string(d.encoding) + "' declared for a text in 8-bit units");
    // ASCII bytes are the same in UTF-8, so once checked the text is returned uncopied.
    if (name == "us-ascii" || name == "ascii") {
        for (std::size_t i = 0; i < original.size(); ++i)
            if (static_cast<unsigned char>(original[i]) >= 0x80)
                fault(original, i, "a byte past 0x7F in a text declared US-ASCII");
        return original;
    }
    if (name == "iso-8859-1" || name == "latin1") {
        converted.clear();
        appendLatin1AsUtf8(original, converted);
        return converted;
    }
    // Other spellings, such as utf8 or ISO8859-1, also end up here, because the comparisons above
    // want the exact hyphenated names.
    if (!convertToUtf8(original, std::string(d.encoding), converted))
        throw XmlParseException("the text cannot be read as " + std::string(d.encoding));
    return converted;
}

bool latin1ToUtf8InPlace(vx::FileBytes& bytes) {
    const std::string_view text = bytes.view();
    XmlDeclaration d;
    const std::string name = declaredEightBitEncoding(text, d);
    if (name != "iso-8859-1" && name != "latin1") return false;
    const std::size_t size = text.size(), grown = size + bytesAboveAscii(text);
    // Checked before any byte changes, so a refusal leaves the text intact.
    if (grown > bytes.capacity()) return false;
    // From the end: each byte lands at or after where it was, so nothing
    // is overwritten before it is read.
    char* const data = bytes.data();
    // The gap between `to` and `from` is the number of non-ASCII bytes still to widen. Once it
    // closes, the rest is ASCII already in its place.
    std::size_t from = size, to = grown;
    while (from != to) {
        std::size_t high = from;
        while (high >= 8 && (wordAt(data + high - 8) & kHighBits) == 0) high -= 8;
        while (high > 0 && static_cast<unsigned char>(data[high - 1]) < 0x80) --high;
        // data[high, from) is ASCII; data[high - 1] is the byte before it.
        std::memmove(data + to - (from - high), data + high, from - high);
        to -= from - high;
        from = high;
        if (from == to) break;
        // Held in a copy because the last widening writes over the byte it came from. Going
        // backwards, the trailing byte is written first: E9 becomes A9, then C3 before it.
        const auto c = static_cast<unsigned char>(data[--from]);
        data[--to] = static_cast<char>(0x80 | (c & 0x3F));
        data[--to] = static_cast<char>(0xC0 | (c >> 6));
    }
    bytes.setSize(grown);
    // The declaration now says what the bytes are: "UTF-8", padded with
    // blanks after its closing quote to the length it had, so that every
    // place after it stays where it was.
    const std::size_t value = static_cast<std::size_t>(d.encoding.data() - text.data());
    // At least 6, the length of latin1, so "UTF-8" and the moved quote always fit. Only the length
    // of the view is used here, not its characters.
    const std::size_t length = d.encoding.size();
    std::memcpy(data + value, "UTF-8", 5);
    // Has to come before the blanks, which cover the old quote. For iso-8859-1, 5 letters, the
    // quote and 5 blanks fill the 11 bytes that the name and its quote took.
    data[value + 5] = data[value + length];  // the closing quote
    std::memset(data + value + 6, ' ', length - 5);
    return true;
}

}  // namespace rwsf
