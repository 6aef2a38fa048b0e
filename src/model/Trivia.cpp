// SPDX-License-Identifier: MIT
#include "Trivia.h"

#include <algorithm>

#include "../platform/rwsf/XmlChars.h"

namespace Vantrel {

// Binary search, which relies on the positions being ascending and distinct; addBefore and erase
// keep them so.
const TriviaItems* EntryTrivia::before(std::size_t entry) const {
    const auto* items = m_items.get();
    if (!items) return nullptr;
    const auto found = std::lower_bound(items->begin(), items->end(), entry,
                                        [](const auto& item, std::size_t position) { return item.first < position; });
    return found != items->end() && found->first == entry ? &found->second : nullptr;
}

void EntryTrivia::addBefore(std::size_t entry, TriviaItems& items) {
    // Returning before make() keeps empty() true while nothing is held.
    if (items.empty()) return;
    auto& list = m_items.make();
    // Entries read in document order land here, at the end, without a search.
    if (list.empty() || list.back().first < entry) {
        list.emplace_back(entry, std::move(items));
    } else {
        const auto found =
            std::lower_bound(list.begin(), list.end(), entry,
                             [](const auto& item, std::size_t position) { return item.first < position; });
        if (found != list.end() && found->first == entry) {
            // Later items for the same entry follow the earlier ones, which keeps one pair per
            // position.
            for (std::string& item : items) found->second.push_back(std::move(item));
        } else {
            list.emplace(found, entry, std::move(items));
        }
    }
    // Moving from the strings or the vector does not promise an empty vector, so it is cleared
    // here.
    items.clear();
}

void EntryTrivia::erase(std::size_t entry) {
    auto* list = m_items.get();
    if (!list) return;
    auto& items = m_items.make();
    items.erase(std::remove_if(items.begin(), items.end(), [entry](const auto& item) { return item.first == entry; }),
                items.end());
    // With items at 2 and 5, erasing entry 2 drops the first and moves the second to 4. The
    // removal comes first, so no two positions can meet.
    for (auto& item : items)
        if (item.first > entry) --item.first;
    // An empty list is released because empty() tests only whether the list exists.
    if (items.empty()) m_items.reset();
}

bool isWritableTrivia(std::string_view markup) {
    // Seven is both delimiters together; without it "<!-->" would pass, its start and end sharing
    // dashes, and the size below would wrap.
    if (markup.size() >= 7 && markup.compare(0, 4, "<!--") == 0 && markup.compare(markup.size() - 3, 3, "-->") == 0) {
        const std::string_view text = markup.substr(4, markup.size() - 7);
        // A final '-' would run into the closing "-->" as "--->", which puts "--" inside the
        // comment.
        return text.find("--") == std::string_view::npos && (text.empty() || text.back() != '-') &&
               rwsf::holdsOnlyXmlChars(text);
    }
    // Five leaves room for a target of at least one character.
    if (markup.size() < 5 || markup.compare(0, 2, "<?") != 0 || markup.compare(markup.size() - 2, 2, "?>") != 0)
        return false;
    const std::string_view body = markup.substr(2, markup.size() - 4);
    if (body.find("?>") != std::string_view::npos || !rwsf::holdsOnlyXmlChars(body)) return false;
    std::size_t targetEnd = 0;
    while (targetEnd < body.size() && !rwsf::isXmlSpace(body[targetEnd])) ++targetEnd;
    const std::string_view target = body.substr(0, targetEnd);
    if (target.empty() || target.find(':') != std::string_view::npos || !rwsf::isNCName(target)) return false;
    // Setting bit 0x20 folds ASCII case, so "XmL" is refused, while "xml-stylesheet" passes on its
    // length.
    const bool reserved = target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
                          (target[2] | 0x20) == 'l';
    return !reserved;
}

}  // namespace Vantrel
