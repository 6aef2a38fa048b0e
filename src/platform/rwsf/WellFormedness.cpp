// SPDX-License-Identifier: MIT
#include "WellFormedness.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "DocumentEncoding.h"
#include "Exception.h"
#include "NamespaceBindings.h"
#include "RepeatedNames.h"
#include "TextEncoding.h"
#include "XmlChars.h"
#include "XmlDeclaration.h"
#include "XmlReferences.h"

namespace rwsf {
namespace {

// Makes one forward pass over a UTF-8 text: the characters at the cursor pick a method, which
// checks that construct and moves m_pos past it. Start tags record the open name and the namespace
// bindings in force, and end tags undo both, so prefixes resolve by nesting. A broken rule throws
// XmlParseException with its position, while structure that cannot be followed throws
// Unfollowable, which checkWellFormed swallows. wellFormedUtf8 converts the text first, because
// the scanner reads only UTF-8.
constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsUri = "http://www.w3.org/2000/xmlns/";

// Thrown where the pass cannot follow the structure (the text ends inside
// markup, an end tag does not match); the structure parser then reports it.
struct Unfollowable {};

bool startsWithText(std::string_view text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string_view prefixOf(std::string_view qname) {
    const std::size_t colon = qname.find(':');
    return colon == std::string_view::npos ? std::string_view() : qname.substr(0, colon);
}

std::string_view localOf(std::string_view qname) {
    const std::size_t colon = qname.find(':');
    return colon == std::string_view::npos ? qname : qname.substr(colon + 1);
}

class Scanner {
public:
    Scanner(std::string_view text, const Leniency& leniency) : m_text(text), m_leniency(leniency) {}

    void run() {
        // The mark is stepped over rather than cut off, so offsets still refer to the whole text
        // and columns on the first line include its three bytes.
        if (startsWithText(m_text, "\xEF\xBB\xBF")) m_pos = 3;
        const XmlDeclaration d = readXmlDeclaration(m_text, m_pos);
        if (d.present) {
            if (!d.fault.empty()) fault(d.faultAt, d.fault);
            m_pos = d.end;
        }
        // Each branch moves the cursor forward or throws, so the loop ends. Elements still open at
        // the end of the text raise nothing here.
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] != '<') {
                text();
                continue;
            }
            // The longer openings must be tested before the bare "<!", which would otherwise claim
            // comments and CDATA sections.
            if (startsWith("<?")) processingInstruction();
            else if (startsWith("<!--")) comment();
            else if (startsWith("<![CDATA[")) cdata();
            else if (startsWith("<!DOCTYPE")) fault(m_pos, "a document type declaration is not accepted");
            else if (startsWith("<!")) fault(m_pos, "markup that is neither a comment nor a CDATA section");
            else if (startsWith("</")) endTag();
            else startTag();
        }
    }

private:
    // All three positions are offsets into m_text. The value runs from valueStart up to but not
    // including valueEnd, without its quotes and with its references still undecoded.
    struct Attribute {
        std::string_view name;
        std::size_t at;
        std::size_t valueStart;
        std::size_t valueEnd;
    };

    [[noreturn]] void fault(std::size_t at, const std::string& why) const {
        // The position is worked out only once a fault is found, by counting from the start of the
        // text, so a document without faults never pays for it.
        long line = 0, column = 0;
        lineAndColumn(m_text, at, line, column);
        throw XmlParseException("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why,
                                line, column, static_cast<std::ptrdiff_t>(at));
    }
    [[noreturn]] static void lost() { throw Unfollowable{}; }

    // Past the end this gives a zero character, which is neither white space, a quote nor '>', so
    // callers can look ahead without a bounds check.
    char at(std::size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }
    // compare accepts a cursor equal to the text size but throws std::out_of_range beyond it, so
    // no method may leave m_pos past the end.
    bool startsWith(std::string_view s) const { return m_text.compare(m_pos, s.size(), s) == 0; }
    void skipSpace() {
        while (isXmlSpace(at(m_pos))) ++m_pos;
    }
    // Callers may use the result as an offset without testing it, since a missing terminator
    // leaves through lost().
    std::size_t find(std::string_view s) const {
        const std::size_t found = m_text.find(s, m_pos);
        if (found == std::string_view::npos) lost();
        return found;
    }

    // The characters of text[from, to): each one XML can hold, in UTF-8.
    // With rawHigh, bytes from 0x80 up pass unjudged.
    void checkChars(std::size_t from, std::size_t to, bool rawHigh = false) const {
        std::size_t i = from;
        while (i < to) {
            const auto b = static_cast<unsigned char>(m_text[i]);
            if (b >= 0x20 && b < 0x80) {
                ++i;
                continue;
            }
            if (b < 0x80) {
                if (b != '\t' && b != '\n' && b != '\r')
                    fault(i, "control character " + std::to_string(b) + " cannot appear in XML");
                ++i;
                continue;
            }
            if (rawHigh) {
                ++i;
                continue;
            }
            std::uint32_t c = 0;
            const std::size_t start = i;
            // The text is cut at `to` so that a sequence cannot complete itself with bytes outside
            // the range. The fault uses `start`, because a successful decode has already moved i.
            if (!decodeUtf8(m_text.substr(0, to), i, c)) fault(start, "bytes that are not UTF-8");
            if (!isXmlChar(c)) fault(start, "a character XML cannot hold");
        }
    }

    // A name at the cursor, its characters checked; a qualified name when
    // `qualified`: at most one colon, with a name on each side.
    std::string_view name(bool qualified = true) {
        const std::size_t start = m_pos;
        bool first = true;
        while (m_pos < m_text.size()) {
            std::size_t next = m_pos;
            std::uint32_t c = static_cast<unsigned char>(m_text[m_pos]);
            if (c < 0x80) ++next;
            else if (!decodeUtf8(m_text, next, c)) fault(m_pos, "bytes that are not UTF-8 in a name");
            // Colons are let through anywhere, so that "a:b:c" is read whole and then refused
            // below: split at its first colon, "b:c" is not an NCName.
            const bool ok = c == ':' || (first ? isNameStartChar(c) : isNameChar(c));
            if (!ok) {
                // The two messages part a character that could only follow, such as '1', from one
                // that belongs in no name, such as '='.
                if (first)
                    fault(m_pos, isNameChar(c) ? "a name cannot begin with this character" : "a name expected here");
                break;
            }
            first = false;
            m_pos = next;
        }
        // Still set only when the loop never ran, that is, when the text ended where a name was
        // due.
        if (first) lost();
        const std::string_view n = m_text.substr(start, m_pos - start);
        if (qualified) {
            const std::size_t colon = n.find(':');
            if (colon != std::string_view::npos && (!isNCName(n.substr(0, colon)) || !isNCName(n.substr(colon + 1))))
                fault(start, "'" + std::string(n) + "' is not a qualified name");
        }
        return n;
    }

    // A reference at the cursor ('&'): one of the five entities or a
    // character reference to a character XML can hold.
    void reference() {
        // A copy of the cursor is passed so that a fault points at the '&'. The decoded text in
        // m_scratch is thrown away; only its validity matters here, and the buffer is reused
        // between references.
        std::size_t pos = m_pos;
        m_scratch.clear();
        if (!decodeReference(m_text, pos, m_scratch))
            fault(m_pos, "a reference that names no declared entity or no character XML can hold");
        m_pos = pos;
    }

    // Character data up to the next '<'.
    void text() {
        const std::size_t start = m_pos;
        const std::size_t open = m_text.find('<', m_pos);
        const std::size_t end = open == std::string_view::npos ? m_text.size() : open;
        for (std::size_t i = start; i < end;) {
            // Only this run is searched: a search to the end of the text for
            // each run would make a document without references quadratic.
            const std::size_t amp = m_text.substr(i, end - i).find('&');
            const std::size_t stop = amp == std::string_view::npos ? end : i + amp;
            checkChars(i, stop);
            if (stop == end) break;
            // reference() works at the cursor, so m_pos must stand on the '&' first. In "a&amp;b"
            // the stop is at 1 and checking resumes at 6.
            m_pos = stop;
            reference();
            i = m_pos;
        }
        const std::string_view run = m_text.substr(start, end - start);
        // Outside the root only literal white space passes. The raw run is examined, so a
        // reference such as "&#32;" counts as text there.
        if (m_open.empty()) {
            std::size_t words = 0;
            while (words < run.size() && isXmlSpace(run[words])) ++words;
            if (words < run.size())
                fault(start + words, m_rootSeen ? "text after the root element" : "text before the root element");
        } else {
            // This too searches the undecoded run, so "]]&gt;" is accepted.
            const std::size_t cdataEnd = run.find("]]>");
            if (cdataEnd != std::string_view::npos) fault(start + cdataEnd, "']]>' in text content");
        }
        m_pos = end;
    }

    void comment() {
        // Stepping over the whole opening first keeps "<!-->" from being taken for a complete
        // comment by reusing its dashes.
        m_pos += 4;
        // The first "--" has to be the closing one, so a comment that ends in "--->" is refused as
        // well.
        const std::size_t dashes = find("--");
        if (at(dashes + 2) != '>') fault(dashes, "'--' inside a comment");
        checkChars(m_pos, dashes);
        m_pos = dashes + 3;
    }

    void processingInstruction() {
        const std::size_t start = m_pos;
        m_pos += 2;
        // Read as an unqualified name so that a colon gets its own message below.
        const std::string_view target = name(false);
        if (target.find(':') != std::string_view::npos) fault(start, "a processing instruction target with a colon");
        // Setting bit 0x20 lowers ASCII letters, so "XML" and "Xml" are caught along with "xml".
        if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l')
            fault(start, target == "xml"
                             ? "an XML declaration that is not at the very start"
                             : "the processing instruction target '" + std::string(target) + "' is reserved");
        if (startsWith("?>")) {
            m_pos += 2;
            return;
        }
        if (!isXmlSpace(at(m_pos))) fault(m_pos, "white space expected after a processing instruction target");
        const std::size_t end = find("?>");
        checkChars(m_pos, end);
        m_pos = end + 2;
    }

    void cdata() {
        if (m_open.empty()) fault(m_pos, "a CDATA section outside the root element");
        m_pos += 9;
        const std::size_t end = find("]]>");
        checkChars(m_pos, end);
        m_pos = end + 3;
    }

    // An empty setting switches its rule off; without that test an empty prefix would match every
    // attribute. The element is matched by local name, the attribute by its name as written,
    // prefix included.
    bool rawValue(std::string_view element, std::string_view attribute) const {
        return (!m_leniency.rawElement.empty() && localOf(element) == m_leniency.rawElement) ||
               (!m_leniency.rawAttributePrefix.empty() && startsWithText(attribute, m_leniency.rawAttributePrefix));
    }

    // The attribute value at the cursor (its quote), checked.
    void value(Attribute& a, bool raw) {
        const char quote = at(m_pos);
        if (quote != '"' && quote != '\'') fault(m_pos, "an attribute value must be quoted");
        a.valueStart = ++m_pos;
        for (;;) {
            // Only the quote that opened the value can close it, so the other kind is ordinary
            // text inside.
            const std::size_t stop = m_text.find_first_of(quote == '"' ? "\"<&" : "'<&", m_pos);
            if (stop == std::string_view::npos) lost();
            checkChars(m_pos, stop, raw);
            m_pos = stop;
            if (m_text[stop] == quote) break;
            if (m_text[stop] == '<') fault(stop, "'<' in an attribute value");
            reference();
        }
        // Records the closing quote's offset and steps over it: for a="x" at offset 0, valueStart
        // is 3, valueEnd is 4 and the cursor ends at 5.
        a.valueEnd = m_pos++;
    }

    std::string decodedValue(const Attribute& a) const {
        std::string out;
        appendDecoded(m_text.substr(a.valueStart, a.valueEnd - a.valueStart), out);
        return out;
    }

    // False only for a non-empty prefix that has no binding or is bound to an empty name. Without
    // a default namespace the empty prefix still resolves, to an empty URI.
    bool resolve(std::string_view prefix, std::string_view& uri) const {
        if (prefix == "xml") {
            uri = kXmlUri;
            return true;
        }
        if (m_bindings.find(prefix, uri)) return !uri.empty() || prefix.empty();
        uri = std::string_view();
        return prefix.empty();
    }

    void declare(const Attribute& a) {
        std::string_view uri = m_text.substr(a.valueStart, a.valueEnd - a.valueStart);
        // The bindings are given a view, so a decoded URI needs storage that stays put. A deque
        // keeps its elements in place when it grows at the end; a vector could move them and leave
        // earlier views dangling.
        if (uri.find('&') != std::string_view::npos) uri = m_decodedUris.emplace_back(decodedValue(a));
        const bool isDefault = a.name == "xmlns";
        // Six is the length of "xmlns:".
        const std::string_view prefix = isDefault ? std::string_view() : a.name.substr(6);
        if (prefix == "xmlns") fault(a.at, "the prefix xmlns cannot be declared");
        if (prefix == "xml" && uri != kXmlUri) fault(a.at, "the prefix xml cannot be bound to another namespace");
        if (prefix != "xml" && uri == kXmlUri) fault(a.at, "only the prefix xml may be bound to its namespace");
        if (uri == kXmlnsUri) fault(a.at, "no prefix may be bound to the namespace of xmlns");
        // xmlns="" stays allowed, since it takes the default namespace away for this element and
        // its content.
        if (!isDefault && uri.empty()) fault(a.at, "the prefix " + std::string(prefix) + " is bound to an empty name");
        m_bindings.push(prefix, uri);
    }

    void startTag() {
        const std::size_t start = m_pos;
        if (m_rootSeen && m_open.empty()) fault(start, "more than one element at the top level");
        ++m_pos;
        const std::string_view element = name();
        m_attributes.clear();
        bool empty = false;
        for (;;) {
            const std::size_t before = m_pos;
            skipSpace();
            if (startsWith(">")) {
                ++m_pos;
                break;
            }
            if (startsWith("/>")) {
                m_pos += 2;
                empty = true;
                break;
            }
            // Nothing was skipped and the tag did not end, as in a="1"b="2". At the end of the
            // text this is cut-off markup, not a fault.
            if (m_pos == before) {
                if (m_pos >= m_text.size()) lost();
                fault(m_pos, "white space expected between attributes");
            }
            Attribute a{};
            a.at = m_pos;
            a.name = name();
            skipSpace();
            if (!startsWith("=")) fault(m_pos, "'=' expected after an attribute name");
            ++m_pos;
            skipSpace();
            value(a, rawValue(element, a.name));
            m_attributes.push_back(a);
        }

        // The mark is taken before this element's declarations, so endElement removes exactly
        // those. All attributes have been read by now because a declaration may stand after its
        // use, as in <p:a p:b="1" xmlns:p="u">.
        m_marks.push_back(m_bindings.mark());
        for (const Attribute& a : m_attributes)
            if (a.name == "xmlns" || startsWithText(a.name, "xmlns:")) declare(a);

        std::string_view uri;
        const std::string_view elementPrefix = prefixOf(element);
        if (elementPrefix == "xmlns") fault(start, "an element cannot have the prefix xmlns");
        if (!resolve(elementPrefix, uri))
            fault(start, "namespace prefix '" + std::string(elementPrefix) + "' is not declared");

        const bool lenient = !m_leniency.rawElement.empty() && localOf(element) == m_leniency.rawElement;
        m_names.clear();
        m_expanded.clear();
        for (const Attribute& a : m_attributes) {
            m_names.push_back(a.name);
            const std::string_view prefix = prefixOf(a.name);
            // The default namespace does not apply to attributes, so one without a prefix needs no
            // expanded name; the check of plain names covers it.
            if (prefix.empty() || prefix == "xmlns") continue;
            if (!resolve(prefix, uri))
                fault(a.at, "namespace prefix of attribute '" + std::string(a.name) + "' is not declared");
            // A local name cannot contain a blank, so the last blank parts URI and name, and
            // different pairs cannot give the same key.
            m_expanded.push_back(std::string(uri) + ' ' + std::string(localOf(a.name)));
        }
        std::string_view twice;
        // hasRepeatedName may reorder its list, which is why the names are copied out of
        // m_attributes.
        if (!lenient && hasRepeatedName(m_names, &twice))
            fault(start, "attribute '" + std::string(twice) + "' given twice");
        // The views are taken only once m_expanded is complete, as its growth could move the
        // strings. With p and q both bound to "u", p:x and q:x each give "u x" and are refused.
        m_expandedViews.assign(m_expanded.begin(), m_expanded.end());
        if (hasRepeatedName(m_expandedViews)) fault(start, "two attributes with one namespace and local name");

        if (empty) {
            // An empty element never enters m_open, but its mark was pushed and must come off
            // again. If nothing is open afterwards, it was the root.
            endElement();
            if (m_open.empty()) m_rootSeen = true;
        } else {
            m_open.push_back(element);
        }
    }

    // Pairs with the mark pushed in startTag, so it must run exactly once per element, whether
    // closed by "/>" or by an end tag.
    void endElement() {
        m_bindings.popTo(m_marks.back());
        m_marks.pop_back();
    }

    void endTag() {
        m_pos += 2;
        if (m_open.empty()) lost();
        const std::string_view element = name();
        skipSpace();
        // Names are compared as written, prefix included, and only with the innermost open
        // element.
        if (!startsWith(">") || element != m_open.back()) lost();
        ++m_pos;
        m_open.pop_back();
        endElement();
        if (m_open.empty()) m_rootSeen = true;
    }

    std::string_view m_text;
    // Held by reference, so the caller's Leniency has to outlive the scanner.
    const Leniency& m_leniency;
    std::size_t m_pos = 0;
    // Set when the root closes, not when it opens.
    bool m_rootSeen = false;
    std::vector<std::string_view> m_open;  // names of the open elements, innermost last
    NamespaceBindings m_bindings;
    std::deque<std::string> m_decodedUris;  // declared URIs that held references
    std::vector<std::size_t> m_marks;       // bindings in force before each open element
    std::vector<Attribute> m_attributes;    // of the start tag being read
    std::vector<std::string_view> m_names;
    std::vector<std::string> m_expanded;
    std::vector<std::string_view> m_expandedViews;
    std::string m_scratch;
};

}  // namespace

void checkWellFormed(std::string_view text, const Leniency& leniency) {
    // XmlParseException passes through to the caller. A normal return does not prove the text
    // well-formed, as the pass may have stopped early.
    try {
        Scanner(text, leniency).run();
    } catch (const Unfollowable&) {
        // left for the structure parser
    }
}

}  // namespace rwsf

namespace rwsf {

// The result may point into `converted`, so that string must stay alive and unchanged while the
// view is used.
std::string_view wellFormedUtf8(std::string_view original, std::string& converted, const Leniency& leniency) {
    const std::string_view text = textInUtf8(original, converted);
    checkWellFormed(text, leniency);
    return text;
}

}  // namespace rwsf
