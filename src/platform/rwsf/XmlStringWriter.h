// SPDX-License-Identifier: MIT
// Writes XML elements into a string. Used to make parameter entries.
#ifndef VANTRELXML_RWSF_XMLSTRINGWRITER_H
#define VANTRELXML_RWSF_XMLSTRINGWRITER_H

#include <string>

#include "XmlAttributeSet.h"
#include "XmlName.h"

namespace rwsf {

class XmlWriter {
public:
    virtual ~XmlWriter() = default;
    virtual void writeElementStart(const XmlName& name, const XmlAttributeSet& attributes, bool declareNamespaces,
                                   const XmlName& typeName) = 0;
    virtual void write(const std::string& text) = 0;
    virtual void writeElementEnd(const XmlName& name) = 0;
};

class XmlStringWriter : public XmlWriter {
public:
    // `capacity` is a hint for the first allocation.
    explicit XmlStringWriter(std::size_t capacity);

    // The namespace flag and the type name are accepted for the toolkit's
    // signature; entries carry no declarations and no type names.
    void writeElementStart(const XmlName& name, const XmlAttributeSet& attributes, bool declareNamespaces,
                           const XmlName& typeName) override;
    void write(const std::string& text) override;
    void writeElementEnd(const XmlName& name) override;

    const std::string& getString() const { return m_out; }

private:
    std::string m_out;
    bool m_startTagOpen = false;  // '>' not written yet, so an empty element can close with "/>"
};

}  // namespace rwsf

#endif
