// SPDX-License-Identifier: MIT
#include "XmlReferences.h"

#include <cstring>

#include "TextEncoding.h"
#include "XmlChars.h"

namespace rwsf {
namespace {

// Turns references in XML text into the characters they name. decodeReference hands the "&#" forms
// to decodeCharacter and looks up the rest in a fixed table, while appendDecoded copies the text
// between references and calls it at each '&'. The position moves only when a reference has been
// accepted in full.
int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// For "&#x41;" the digits give 4, then 4 * 16 + 1 = 65, and 'A' is appended. out and pos are
// touched only after the checks have passed.
bool decodeCharacter(std::string_view text, std::size_t& pos, std::string& out) {
    std::size_t i = pos + 2;  // past "&#"
    const bool hex = i < text.size() && text[i] == 'x';
    if (hex) ++i;
    const std::size_t first = i;
    unsigned long cp = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], hex);
        if (d < 0) break;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        if (cp > 0x10FFFF) return false;  // stops long before the number could overflow
    }
    if (i == first || i >= text.size() || text[i] != ';') return false;
    if (!isXmlChar(static_cast<std::uint32_t>(cp))) return false;
    appendUtf8(out, static_cast<std::uint32_t>(cp));
    pos = i + 1;
    return true;
}

}  // namespace

bool decodeReference(std::string_view text, std::size_t& pos, std::string& out) {
    if (pos + 1 < text.size() && text[pos + 1] == '#') return decodeCharacter(text, pos, out);
    struct Entity {
        std::string_view name;
        char value;
    };
    // The names include the ';', so "&lt" without it matches nothing.
    static constexpr Entity kEntities[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    const std::string_view rest = text.substr(pos + 1);
    for (const Entity& e : kEntities) {
        if (rest.compare(0, e.name.size(), e.name) == 0) {
            out += e.value;
            pos += 1 + e.name.size();
            return true;
        }
    }
    return false;
}

bool appendDecoded(std::string_view raw, std::string& out) {
    std::size_t start = 0;
    for (;;) {
        const void* amp = raw.size() > start ? std::memchr(raw.data() + start, '&', raw.size() - start) : nullptr;
        if (!amp) {
            out.append(raw.data() + start, raw.size() - start);
            return true;
        }
        std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(amp) - raw.data());
        out.append(raw.data() + start, pos - start);
        if (!decodeReference(raw, pos, out)) return false;
        // Goes on after the reference, so decoded text is not read again: "&amp;lt;" gives "&lt;".
        start = pos;
    }
}

}  // namespace rwsf
