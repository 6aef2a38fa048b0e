// SPDX-License-Identifier: MIT
#include "XmlStringWriter.h"

#include "XmlEscape.h"

namespace rwsf {

// Builds XML text by appending to one string, whose first reservation is capped at 256 bytes. The
// '>' of a start tag is held back until text or a child follows. Callers must pair starts and ends
// themselves, as names are not compared.
XmlStringWriter::XmlStringWriter(std::size_t capacity) { m_out.reserve(capacity < 256 ? capacity : 256); }

void XmlStringWriter::writeElementStart(const XmlName& name, const XmlAttributeSet& attributes, bool, const XmlName&) {
    if (m_startTagOpen) m_out += '>';
    m_out += '<';
    m_out += name.asString();
    for (auto it = attributes.getIteratorBegin(); it != attributes.getIteratorEnd(); ++it) {
        m_out += ' ';
        m_out += it->getName().asString();
        m_out += "=\"";
        appendEscapedAttribute(m_out, it->getValue());
        m_out += '"';
    }
    m_startTagOpen = true;
}

void XmlStringWriter::write(const std::string& text) {
    // Empty text leaves the start tag open, so the element can still close with "/>".
    if (text.empty()) return;
    if (m_startTagOpen) {
        m_out += '>';
        m_startTagOpen = false;
    }
    appendEscapedText(m_out, text);
}

void XmlStringWriter::writeElementEnd(const XmlName& name) {
    // Still open means nothing was written since the start tag.
    if (m_startTagOpen) {
        m_out += "/>";
        m_startTagOpen = false;
        return;
    }
    m_out += "</";
    m_out += name.asString();
    m_out += '>';
}

}  // namespace rwsf
