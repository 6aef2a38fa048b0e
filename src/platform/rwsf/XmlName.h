// SPDX-License-Identifier: MIT
// Qualified XML names and namespaces as the toolkit passes them around.
#ifndef VANTRELXML_RWSF_XMLNAME_H
#define VANTRELXML_RWSF_XMLNAME_H

#include <string>

namespace rwsf {

class XmlNamespace {
public:
    XmlNamespace() = default;
    XmlNamespace(std::string prefix, std::string uri) : m_prefix(std::move(prefix)), m_uri(std::move(uri)) {}
    const std::string& getPrefix() const { return m_prefix; }
    const std::string& getURI() const { return m_uri; }

private:
    std::string m_prefix;
    std::string m_uri;
};

class XmlName {
public:
    XmlName() = default;
    // A name as written, optionally with a prefix ("Vantrel:Parameter").
    explicit XmlName(std::string qualifiedName);
    XmlName(std::string localName, XmlNamespace ns);

    // The name as written: prefix, colon and local name, or the plain name.
    const std::string& asString() const { return m_qualified; }
    const std::string& getLocalName() const { return m_local; }
    const std::string& getPrefix() const { return m_namespace.getPrefix(); }
    const XmlNamespace& getNamespace() const { return m_namespace; }
    bool isEmpty() const { return m_qualified.empty(); }

private:
    std::string m_qualified;
    std::string m_local;
    XmlNamespace m_namespace;
};

}  // namespace rwsf

#endif
