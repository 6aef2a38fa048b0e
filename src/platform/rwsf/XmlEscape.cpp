// SPDX-License-Identifier: MIT
#include "XmlEscape.h"

#include <array>

namespace rwsf {
namespace {

// For each byte: 0 = copy as it is, 1 = escape in attributes only, 2 = escape
// in attributes and text.
constexpr std::array<unsigned char, 256> makeEscapeTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = 2;  // control characters: references
    t['\t'] = 1;
    t['\n'] = 1;
    t['\r'] = 2;
    t['&'] = 2;
    t['<'] = 2;
    t['>'] = 2;
    t['"'] = 1;
    return t;
}
constexpr auto kEscape = makeEscapeTable();

void appendReference(std::string& out, unsigned char c) {
    switch (c) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '"': out += "&quot;"; return;
    default: break;
    }
    char buf[8];
    int n = 0;
    buf[n++] = '&';
    buf[n++] = '#';
    if (c >= 10) buf[n++] = static_cast<char>('0' + c / 10);
    buf[n++] = static_cast<char>('0' + c % 10);
    buf[n++] = ';';
    out.append(buf, static_cast<std::size_t>(n));
}

void appendEscaped(std::string& out, std::string_view s, unsigned char threshold) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (kEscape[c] >= threshold) {
            out.append(s.data() + start, i - start);
            appendReference(out, c);
            start = i + 1;
        }
    }
    out.append(s.data() + start, s.size() - start);
}

// The character a reference in written form stands for, or -1 when `ref`
// (from "&" to ";") is not one of the forms appendReference writes.
int referencedCharacter(std::string_view ref) {
    if (ref == "&amp;") return '&';
    if (ref == "&lt;") return '<';
    if (ref == "&gt;") return '>';
    if (ref == "&quot;") return '"';
    if (ref.size() < 4 || ref.size() > 5 || ref[1] != '#') return -1;
    int c = 0;
    for (std::size_t i = 2; i + 1 < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return -1;
        c = c * 10 + (ref[i] - '0');
    }
    // Written without leading zeros, and only for characters XML can hold.
    if (ref[2] == '0' || (c != '\t' && c != '\n' && c != '\r')) return -1;
    return c;
}

std::size_t writtenFormPrefix(std::string_view s, unsigned char threshold) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (kEscape[c] < threshold) {
            ++i;
            continue;
        }
        if (c != '&') return i;
        const std::size_t semicolon = s.find(';', i);
        if (semicolon == std::string_view::npos || semicolon - i > 6) return i;
        const int referenced = referencedCharacter(s.substr(i, semicolon - i + 1));
        // A reference to a character that is written as it is would be
        // rewritten; it is not the written form.
        if (referenced < 0 || kEscape[static_cast<unsigned char>(referenced)] < threshold) return i;
        i = semicolon + 1;
    }
    return i;
}

}  // namespace

void appendEscapedAttribute(std::string& out, std::string_view value) { appendEscaped(out, value, 1); }

void appendEscapedText(std::string& out, std::string_view text) { appendEscaped(out, text, 2); }

}  // namespace rwsf

namespace rwsf {

std::size_t escapedAttributePrefix(std::string_view text) { return writtenFormPrefix(text, 1); }

std::size_t escapedTextPrefix(std::string_view text) { return writtenFormPrefix(text, 2); }

}  // namespace rwsf
