// SPDX-License-Identifier: MIT
#include "XmlName.h"

namespace rwsf {

// Splits a name at its first colon, so "a:b:c" has the prefix "a" and the local name "b:c"; the
// URI stays empty.
XmlName::XmlName(std::string qualifiedName) : m_qualified(std::move(qualifiedName)) {
    const auto colon = m_qualified.find(':');
    if (colon == std::string::npos) {
        m_local = m_qualified;
    } else {
        m_namespace = XmlNamespace(m_qualified.substr(0, colon), std::string());
        m_local = m_qualified.substr(colon + 1);
    }
}

XmlName::XmlName(std::string localName, XmlNamespace ns) : m_local(std::move(localName)), m_namespace(std::move(ns)) {
    // Built from the members, since the parameters have been moved from.
    m_qualified = m_namespace.getPrefix().empty() ? m_local : m_namespace.getPrefix() + ":" + m_local;
}

}  // namespace rwsf
