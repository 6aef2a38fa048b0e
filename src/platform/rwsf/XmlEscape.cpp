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

}  // namespace

void appendEscapedAttribute(std::string& out, std::string_view value) { appendEscaped(out, value, 1); }

void appendEscapedText(std::string& out, std::string_view text) { appendEscaped(out, text, 2); }

}  // namespace rwsf
