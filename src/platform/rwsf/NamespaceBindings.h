// SPDX-License-Identifier: MIT
// Namespace declarations in force while a document is read, innermost last.
// A lookup scans them while they are few (the usual case: one) and uses an
// index of the innermost declaration of each prefix beyond that, so any
// number of declarations costs linear time.
#ifndef VANTRELXML_RWSF_NAMESPACEBINDINGS_H
#define VANTRELXML_RWSF_NAMESPACEBINDINGS_H

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rwsf {

// Prefixes and URIs are views: their texts must outlive the declarations.
class NamespaceBindings {
public:
    std::size_t mark() const { return m_items.size(); }

    void push(std::string_view prefix, std::string_view uri) {
        Item item{prefix, uri, kNone};
        const auto [it, inserted] = m_index.try_emplace(prefix, m_items.size());
        if (!inserted) {
            item.shadowed = it->second;
            it->second = m_items.size();
        }
        m_items.push_back(item);
    }

    // Ends the declarations made since `mark`.
    void popTo(std::size_t mark) {
        while (m_items.size() > mark) {
            const Item& item = m_items.back();
            if (item.shadowed == kNone) m_index.erase(item.prefix);
            else m_index[item.prefix] = item.shadowed;
            m_items.pop_back();
        }
    }

    // The innermost URI declared for `prefix`; false when there is none.
    bool find(std::string_view prefix, std::string_view& uri) const {
        if (m_items.size() <= kScanned) {
            for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
                if (it->prefix == prefix) {
                    uri = it->uri;
                    return true;
                }
            }
            return false;
        }
        const auto found = m_index.find(prefix);
        if (found == m_index.end()) return false;
        uri = m_items[found->second].uri;
        return true;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kScanned = 8;
    struct Item {
        std::string_view prefix;
        std::string_view uri;
        std::size_t shadowed;  // the declaration of the prefix this one hides
    };
    std::vector<Item> m_items;
    std::unordered_map<std::string_view, std::size_t> m_index;
};

}  // namespace rwsf

#endif
