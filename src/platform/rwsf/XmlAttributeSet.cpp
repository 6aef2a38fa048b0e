// SPDX-License-Identifier: MIT
#include "XmlAttributeSet.h"

namespace rwsf {

// Scans linearly, comparing names by their asString() text. The match is copied out; on failure
// `attribute` is left untouched.
bool XmlAttributeSet::find(const XmlName& name, XmlAttribute& attribute) const {
    const std::string& wanted = name.asString();
    for (const auto& a : m_attributes) {
        if (a.getName().asString() == wanted) {
            attribute = a;
            return true;
        }
    }
    return false;
}

}  // namespace rwsf
