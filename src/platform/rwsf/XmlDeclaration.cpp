// SPDX-License-Identifier: MIT
#include "XmlDeclaration.h"

#include "XmlChars.h"

namespace rwsf {
namespace {

// Parses the XML declaration with a cursor that moves through the text from left to right. read()
// asks pseudoAttribute for version, encoding and standalone in that fixed order, and a call either
// moves the cursor past one pair or leaves it in place for the next question. A grammar error is
// recorded in the result through fail() instead of thrown, so fault is what tells a broken part
// from an absent optional one.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isEncodingName(std::string_view name) {
    if (name.empty() || !isAsciiLetter(name[0])) return false;
    for (char c : name)
        if (!isAsciiLetter(c) && !isDigit(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

bool isVersionNumber(std::string_view v) {
    if (v.size() < 3 || v.compare(0, 2, "1.") != 0) return false;
    for (char c : v.substr(2))
        if (!isDigit(c)) return false;
    return true;
}

class DeclarationReader {
public:
    DeclarationReader(std::string_view text, std::size_t start) : m_text(text), m_pos(start) {}

    XmlDeclaration read() {
        XmlDeclaration d;
        // compare throws std::out_of_range when m_pos lies past the end of the text, so start may
        // be at most text.size().
        if (m_text.compare(m_pos, 5, "<?xml") != 0) return d;
        const char after = at(m_pos + 5);
        if (!isXmlSpace(after) && after != '?') return d;  // a processing instruction such as <?xml-model
        d.present = true;
        m_pos += 5;
        std::string_view value;
        if (!pseudoAttribute("version", value, d)) {
            if (d.fault.empty()) fail(d, "the XML declaration names no version");
            return d;
        }
        if (!isVersionNumber(value)) return fail(d, "XML version '" + std::string(value) + "' is not 1.x");
        if (pseudoAttribute("encoding", value, d)) {
            if (!isEncodingName(value)) return fail(d, "'" + std::string(value) + "' is not an encoding name");
            // A view into the caller's text, valid only as long as that text is.
            d.encoding = value;
        }
        // pseudoAttribute returns false for an absent encoding and for a broken one; only the
        // second sets fault.
        if (!d.fault.empty()) return d;
        if (pseudoAttribute("standalone", value, d)) {
            if (value != "yes" && value != "no") return fail(d, "standalone is neither 'yes' nor 'no'");
        }
        if (!d.fault.empty()) return d;
        skipSpace();
        // Pairs out of order end up here too: an encoding after standalone is not asked for again
        // and stands where '?>' should.
        if (m_text.compare(m_pos, 2, "?>") != 0) return fail(d, "the XML declaration does not end with '?>' here");
        // With just version="1.0" after one space, read from offset 0, '?>' stands at 19 and end
        // is 21.
        d.end = m_pos + 2;
        return d;
    }

private:
    // Gives NUL past the end, which matches no character the grammar asks for, so look-ahead needs
    // no bounds check.
    char at(std::size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }
    void skipSpace() {
        while (isXmlSpace(at(m_pos))) ++m_pos;
    }
    XmlDeclaration& fail(XmlDeclaration& d, std::string why) {
        d.faultAt = m_pos;
        d.fault = std::move(why);
        return d;
    }

    // White space, `name`, "=" and a quoted value: true with the cursor
    // past it. False with the cursor unchanged when the next name is not
    // `name`; false with a fault when it is but the rest breaks the grammar.
    bool pseudoAttribute(std::string_view name, std::string_view& value, XmlDeclaration& d) {
        const std::size_t before = m_pos;
        skipSpace();
        if (m_pos == before || m_text.compare(m_pos, name.size(), name) != 0) {
            m_pos = before;
            return false;
        }
        m_pos += name.size();
        skipSpace();
        if (at(m_pos) != '=') {
            fail(d, "'=' expected after " + std::string(name));
            return false;
        }
        ++m_pos;
        skipSpace();
        const char quote = at(m_pos);
        if (quote != '"' && quote != '\'') {
            fail(d, "the value of " + std::string(name) + " is not quoted");
            return false;
        }
        // '?' and '<' also stop the scan, so a missing closing quote cannot pull in text up to a
        // quote later in the document.
        const std::size_t open = ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != quote && m_text[m_pos] != '?' && m_text[m_pos] != '<') ++m_pos;
        if (at(m_pos) != quote) {
            fail(d, "the value of " + std::string(name) + " does not end with its quote");
            return false;
        }
        value = m_text.substr(open, m_pos - open);
        ++m_pos;
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos;
};

}  // namespace

XmlDeclaration readXmlDeclaration(std::string_view text, std::size_t start) {
    return DeclarationReader(text, start).read();
}

}  // namespace rwsf
