// SPDX-License-Identifier: MIT
// Reads one XML element from a text: its start tag (name and attributes) and
// its text content. This is how parameter entries are read, so it is built
// for speed: the start tag is scanned in place, attribute values are decoded
// only when asked for, and a reader can be reset onto the next entry to keep
// its buffers.
//
// The element may hold text, character and entity references, CDATA
// sections, comments and processing instructions; a child element, a
// malformed tag or an unknown entity makes it throw XmlParseException.
#ifndef VANTRELXML_RWSF_XMLREADER_H
#define VANTRELXML_RWSF_XMLREADER_H

#include <string>
#include <string_view>
#include <vector>

#include "XmlAttributeSet.h"
#include "XmlName.h"

namespace rwsf {

class XmlReader {
public:
    // Accepts any element name in readElement.
    static const XmlName NullName;

    XmlReader() = default;
    // The text must outlive the reader.
    explicit XmlReader(std::string_view text) { reset(text); }
    void reset(std::string_view text);

    // Reads the whole element and returns its text content. With a name
    // other than NullName the element must carry that name.
    const std::string& readElement(const XmlName& name);
    // Reads the start tag only.
    void readElementStart();
    // Reads the content and the end tag (after readElementStart).
    void readElementEnd();

    std::string_view getElementName() const { return m_elementName; }
    const XmlAttributeSet& getLastAttributes();
    const std::string& getLastContent() const { return m_content; }

    // Start-tag look-ups that build no attribute set. The first attribute of
    // the name counts; namespace declarations are not attributes.
    bool attributeEquals(std::string_view name, std::string_view value) const;
    bool attributeValue(std::string_view name, std::string& value) const;

    // The attributes in document order, without building an attribute set.
    std::size_t attributeCount() const { return m_raw.size(); }
    std::string_view attributeName(std::size_t i) const { return m_raw[i].name; }
    void attributeValueAt(std::size_t i, std::string& value) const { decodeAttribute(m_raw[i], value); }

private:
    struct RawAttribute {
        std::string_view name;
        std::string_view raw;  // between the quotes, undecoded
        bool plain;            // raw is the value: no reference, no white space to normalise
    };

    [[noreturn]] void fail(const char* what) const;
    void skipSpace();
    std::string_view readName();
    void decodeAttribute(const RawAttribute& a, std::string& out) const;
    const RawAttribute* findRaw(std::string_view name) const;
    void appendReference(std::string& out);

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string_view m_elementName;
    std::vector<RawAttribute> m_raw;
    std::string_view m_defaultNamespace;
    bool m_hasDefaultNamespace = false;
    bool m_emptyElement = false;
    bool m_startRead = false;
    std::string m_content;
    XmlAttributeSet m_attributes;
    bool m_attributesBuilt = false;
};

}  // namespace rwsf

#endif
