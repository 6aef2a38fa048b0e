// SPDX-License-Identifier: MIT
// Attributes of one element, in document order. A default namespace
// declaration is kept apart from the ordinary attributes; prefixed namespace
// declarations are not kept at all.
#ifndef VANTRELXML_RWSF_XMLATTRIBUTESET_H
#define VANTRELXML_RWSF_XMLATTRIBUTESET_H

#include <string>
#include <vector>

#include "XmlName.h"

namespace rwsf {

class XmlAttribute {
public:
    XmlAttribute() = default;
    XmlAttribute(XmlName name, std::string value) : m_name(std::move(name)), m_value(std::move(value)) {}
    const XmlName& getName() const { return m_name; }
    const std::string& getValue() const { return m_value; }

private:
    XmlName m_name;
    std::string m_value;
};

class XmlAttributeSet {
public:
    using const_iterator = std::vector<XmlAttribute>::const_iterator;

    // First attribute of that name; fills `attribute` when found.
    bool find(const XmlName& name, XmlAttribute& attribute) const;
    void add(const XmlName& name, const std::string& value) { m_attributes.emplace_back(name, value); }
    void add(XmlAttribute attribute) { m_attributes.push_back(std::move(attribute)); }

    const_iterator getIteratorBegin() const { return m_attributes.begin(); }
    const_iterator getIteratorEnd() const { return m_attributes.end(); }
    std::size_t size() const { return m_attributes.size(); }
    bool empty() const { return m_attributes.empty(); }
    void clear() {
        m_attributes.clear();
        m_defaultNamespace.clear();
        m_hasDefaultNamespace = false;
    }

    std::string getDefaultNamespaceAttribute() const { return m_defaultNamespace; }
    bool hasDefaultNamespaceAttribute() const { return m_hasDefaultNamespace; }
    void setDefaultNamespaceAttribute(const std::string& uri) {
        m_defaultNamespace = uri;
        m_hasDefaultNamespace = true;
    }
    void removeDefaultNamespaceAttribute() {
        m_defaultNamespace.clear();
        m_hasDefaultNamespace = false;
    }

private:
    std::vector<XmlAttribute> m_attributes;
    std::string m_defaultNamespace;
    bool m_hasDefaultNamespace = false;
};

}  // namespace rwsf

#endif
