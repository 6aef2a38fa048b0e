// SPDX-License-Identifier: MIT
// Base of the document records: a record is a handle, and copies of it refer
// to the same element of the tree.
#ifndef VANTRELXML_RWSF_XMLBINDINGHANDLE_H
#define VANTRELXML_RWSF_XMLBINDINGHANDLE_H

#include <memory>

namespace rwsf {

template <class Node>
class XmlBindingHandle {
public:
    XmlBindingHandle() : m_node(std::make_shared<Node>()) {}
    explicit XmlBindingHandle(std::shared_ptr<Node> node) : m_node(std::move(node)) {}

    // True when both handles refer to the same element.
    bool refersToSameElement(const XmlBindingHandle& other) const { return m_node == other.m_node; }

    Node& node() const { return *m_node; }
    const std::shared_ptr<Node>& nodePointer() const { return m_node; }

protected:
    std::shared_ptr<Node> m_node;
};

}  // namespace rwsf

#endif
