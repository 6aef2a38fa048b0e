// SPDX-License-Identifier: MIT
#include "XmlReader.h"

#include <cstring>

#include "Exception.h"
#include "XmlChars.h"
#include "XmlReferences.h"

namespace rwsf {

// Reads one element in a single pass over borrowed text. readElementStart scans the start tag and
// keeps attributes as undecoded views in m_raw; readElementEnd then decodes the content into
// m_content up to the end tag, and readElement runs both with a name check between them. They
// share the cursor m_pos, and errors leave as exceptions. Attribute values are decoded from m_raw
// when asked for, or collected once per element by getLastAttributes.
const XmlName XmlReader::NullName;

namespace {

// Bytes from 0x80 up count as name bytes, so UTF-8 names pass without being decoded, and ':' keeps
// a prefix within the name.
bool isNameByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || c >= 0x80;
}

bool isNameStartByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

}  // namespace

void XmlReader::reset(std::string_view text) {
    m_text = text;
    m_pos = 0;
    m_elementName = {};
    m_raw.clear();
    m_defaultNamespace = {};
    m_hasDefaultNamespace = false;
    m_emptyElement = false;
    m_startRead = false;
    m_content.clear();
    // m_attributes still holds the previous element's set; this flag makes getLastAttributes clear
    // and refill it.
    m_attributesBuilt = false;
}

void XmlReader::fail(const char* what) const {
    // The offset is passed counted from 1: a fault at the first byte gives 1.
    throw XmlParseException(std::string("malformed entry: ") + what, 1, static_cast<long>(m_pos) + 1);
}

void XmlReader::skipSpace() {
    while (m_pos < m_text.size() && isXmlSpace(m_text[m_pos])) ++m_pos;
}

std::string_view XmlReader::readName() {
    const std::size_t start = m_pos;
    if (m_pos >= m_text.size() || !isNameStartByte(static_cast<unsigned char>(m_text[m_pos]))) fail("name expected");
    while (m_pos < m_text.size() && isNameByte(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    return m_text.substr(start, m_pos - start);
}

void XmlReader::readElementStart() {
    skipSpace();
    // Only white space may come before the element; a declaration or comment there passes this
    // test and then fails with "name expected".
    if (m_pos >= m_text.size() || m_text[m_pos] != '<') fail("'<' expected");
    ++m_pos;
    m_elementName = readName();
    for (;;) {
        const std::size_t before = m_pos;
        skipSpace();
        if (m_pos >= m_text.size()) fail("unterminated start tag");
        const char c = m_text[m_pos];
        if (c == '>') {
            ++m_pos;
            break;
        }
        if (c == '/') {
            if (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != '>') fail("'/>' expected");
            m_pos += 2;
            m_emptyElement = true;
            break;
        }
        // Tested after '>' and '/', which need no blank before them: a="1"b="2" fails here, while
        // a="1"/ followed by '>' does not.
        if (before == m_pos) fail("blank expected before attribute");
        const std::string_view name = readName();
        skipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != '=') fail("'=' expected");
        ++m_pos;
        skipSpace();
        if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\'')) fail("quote expected");
        const char quote = m_text[m_pos++];
        const std::size_t start = m_pos;
        bool plain = true;
        for (;; ++m_pos) {
            if (m_pos >= m_text.size()) fail("unterminated attribute value");
            const char v = m_text[m_pos];
            if (v == quote) break;
            if (v == '<') fail("'<' in attribute value");
            // These are the characters decodeAttribute would change; without them the raw view
            // already is the value.
            if (v == '&' || v == '\t' || v == '\n' || v == '\r') plain = false;
        }
        const std::string_view raw = m_text.substr(start, m_pos - start);
        ++m_pos;
        // A default namespace is kept apart from m_raw, so the look-ups and attributeCount do not
        // see it.
        if (name == "xmlns") {
            m_defaultNamespace = raw;
            m_hasDefaultNamespace = true;
        } else if (name.size() > 6 && name.compare(0, 6, "xmlns:") == 0) {
            // prefixed namespace declarations are not attributes
        } else {
            m_raw.push_back(RawAttribute{name, raw, plain});
        }
    }
    m_startRead = true;
}

void XmlReader::appendReference(std::string& out) {
    // decodeReference moves m_pos past the ';' itself; on failure it leaves it alone, so the error
    // points at the '&'.
    if (!decodeReference(m_text, m_pos, out)) fail("bad reference");
}

void XmlReader::readElementEnd() {
    if (!m_startRead) readElementStart();
    m_content.clear();
    // An empty element has no end tag to look for, so only the check for trailing text remains.
    if (!m_emptyElement) {
        for (;;) {
            // plain run of text up to the next markup, reference or carriage return
            const std::size_t start = m_pos;
            while (m_pos < m_text.size()) {
                const char c = m_text[m_pos];
                if (c == '<' || c == '&' || c == '\r') break;
                ++m_pos;
            }
            m_content.append(m_text.data() + start, m_pos - start);
            if (m_pos >= m_text.size()) fail("unterminated element");
            const char c = m_text[m_pos];
            if (c == '&') {
                appendReference(m_content);
                continue;
            }
            if (c == '\r') {  // line-end normalisation: CR LF and lone CR become LF
                // A carriage return written as &#13; goes through appendReference instead and
                // stays a carriage return.
                m_content += '\n';
                ++m_pos;
                if (m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
                continue;
            }
            const std::string_view rest = m_text.substr(m_pos);
            if (rest.compare(0, 2, "</") == 0) {
                m_pos += 2;
                const std::string_view closing = readName();
                if (closing != m_elementName) fail("end tag does not match");
                skipSpace();
                if (m_pos >= m_text.size() || m_text[m_pos] != '>') fail("'>' expected");
                ++m_pos;
                break;
            }
            if (rest.compare(0, 9, "<![CDATA[") == 0) {
                const std::size_t end = m_text.find("]]>", m_pos + 9);
                if (end == std::string_view::npos) fail("unterminated CDATA section");
                // Inside CDATA '&' and '<' are plain text; only line ends are changed.
                for (std::size_t i = m_pos + 9; i < end; ++i) {
                    if (m_text[i] == '\r') {
                        m_content += '\n';
                        if (i + 1 < end && m_text[i + 1] == '\n') ++i;
                    } else {
                        m_content += m_text[i];
                    }
                }
                m_pos = end + 3;
                continue;
            }
            if (rest.compare(0, 4, "<!--") == 0) {
                const std::size_t end = m_text.find("-->", m_pos + 4);
                if (end == std::string_view::npos) fail("unterminated comment");
                // Content goes on in the same string after the comment: "a", a comment and "b"
                // give "ab".
                m_pos = end + 3;
                continue;
            }
            if (rest.compare(0, 2, "<?") == 0) {
                const std::size_t end = m_text.find("?>", m_pos + 2);
                if (end == std::string_view::npos) fail("unterminated processing instruction");
                m_pos = end + 2;
                continue;
            }
            // Any other '<' ends here, a DOCTYPE as well as the start tag of a child.
            fail("child elements are not allowed in an entry");
        }
    }
    skipSpace();
    if (m_pos != m_text.size()) fail("text after the element");
}

const std::string& XmlReader::readElement(const XmlName& name) {
    readElementStart();
    // Checked before the content is read, so a wrong element fails without its content being
    // decoded.
    if (!name.isEmpty() && m_elementName != name.asString()) fail("unexpected element name");
    readElementEnd();
    // A reference to the reader's own buffer: the next read or reset changes it.
    return m_content;
}

void XmlReader::decodeAttribute(const RawAttribute& a, std::string& out) const {
    out.clear();
    if (a.plain) {
        out.assign(a.raw.data(), a.raw.size());
        return;
    }
    std::size_t i = 0;
    while (i < a.raw.size()) {
        const char c = a.raw[i];
        // Decoded characters skip the normalisation below: &#10; gives a real line feed, a raw one
        // gives a space. decodeReference has already moved i, hence the continue.
        if (c == '&') {
            if (!decodeReference(a.raw, i, out))
                throw XmlParseException("malformed entry: bad reference in attribute value");
            continue;
        }
        // CR LF counts as one line end and becomes a single space, not two.
        if (c == '\r') {
            out += ' ';
            if (i + 1 < a.raw.size() && a.raw[i + 1] == '\n') ++i;
        } else if (c == '\t' || c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
        ++i;
    }
}

const XmlReader::RawAttribute* XmlReader::findRaw(std::string_view name) const {
    for (const auto& a : m_raw)
        if (a.name == name) return &a;
    return nullptr;
}

bool XmlReader::attributeEquals(std::string_view name, std::string_view value) const {
    const RawAttribute* a = findRaw(name);
    if (!a) return false;
    // Compares in place; only a value with references or white space to normalise costs a
    // temporary string.
    if (a->plain) return a->raw == value;
    std::string decoded;
    decodeAttribute(*a, decoded);
    return decoded == value;
}

bool XmlReader::attributeValue(std::string_view name, std::string& value) const {
    const RawAttribute* a = findRaw(name);
    // value keeps what it held when the attribute is absent.
    if (!a) return false;
    decodeAttribute(*a, value);
    return true;
}

const XmlAttributeSet& XmlReader::getLastAttributes() {
    if (!m_attributesBuilt) {
        m_attributes.clear();
        std::string value;
        for (const auto& a : m_raw) {
            decodeAttribute(a, value);
            m_attributes.add(XmlName(std::string(a.name)), value);
        }
        if (m_hasDefaultNamespace) {
            RawAttribute ns{"xmlns", m_defaultNamespace, m_defaultNamespace.find('&') == std::string_view::npos};
            decodeAttribute(ns, value);
            m_attributes.setDefaultNamespaceAttribute(value);
        }
        // Set last: if decoding throws, the next call starts again from an empty set.
        m_attributesBuilt = true;
    }
    return m_attributes;
}

}  // namespace rwsf
