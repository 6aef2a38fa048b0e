// SPDX-License-Identifier: MIT
// Comments and processing instructions of a loaded document, kept so that
// every save writes them back where they stood.
//
// Each one is held as its markup ("<!--text-->", "<?target data?>"). A
// record holds the ones that stand before its start tag and the ones before
// its end tag (after its last child); the root also holds the ones after it.
// An entry list holds the ones before each of its entries. Nothing is
// allocated while there are none, which is how most documents are.
#ifndef VANTRELXML_MODEL_TRIVIA_H
#define VANTRELXML_MODEL_TRIVIA_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel {

// Comments and processing instructions in document order, each its markup.
using TriviaItems = std::vector<std::string>;

// An owned value that may be absent; copies copy the value, so a copied
// record takes its own comments along.
template <class T>
class CopiedPointer {
public:
    CopiedPointer() = default;
    CopiedPointer(const CopiedPointer& other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr) {}
    CopiedPointer& operator=(const CopiedPointer& other) {
        if (this != &other) m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    CopiedPointer(CopiedPointer&&) noexcept = default;
    CopiedPointer& operator=(CopiedPointer&&) noexcept = default;
    ~CopiedPointer() = default;

    const T* get() const { return m_value.get(); }
    T& make() {
        if (!m_value) m_value = std::make_unique<T>();
        return *m_value;
    }
    void reset() { m_value.reset(); }

private:
    std::unique_ptr<T> m_value;
};

// The comments and processing instructions of one record.
class Trivia {
public:
    const TriviaItems& before() const { return m_items.get() ? m_items.get()->before : none(); }
    const TriviaItems& atEnd() const { return m_items.get() ? m_items.get()->atEnd : none(); }
    const TriviaItems& after() const { return m_items.get() ? m_items.get()->after : none(); }
    bool hasAtEnd() const { return m_items.get() && !m_items.get()->atEnd.empty(); }

    // Each takes the items and leaves `items` empty.
    void addBefore(TriviaItems& items) { moveInto(items, &Items::before); }
    void addAtEnd(TriviaItems& items) { moveInto(items, &Items::atEnd); }
    void addAfter(TriviaItems& items) { moveInto(items, &Items::after); }

private:
    struct Items {
        TriviaItems before;
        TriviaItems atEnd;
        TriviaItems after;
    };
    static const TriviaItems& none() {
        static const TriviaItems empty;
        return empty;
    }
    void moveInto(TriviaItems& items, TriviaItems Items::*field) {
        if (items.empty()) return;
        TriviaItems& target = m_items.make().*field;
        for (std::string& item : items) target.push_back(std::move(item));
        items.clear();
    }
    CopiedPointer<Items> m_items;
};

// The comments and processing instructions before the entries of one list,
// by entry position.
class EntryTrivia {
public:
    bool empty() const { return !m_items.get(); }
    // The items before entry `entry`, or null.
    const TriviaItems* before(std::size_t entry) const;
    // Takes `items` (leaving it empty) as standing before entry `entry`.
    void addBefore(std::size_t entry, TriviaItems& items);
    // The entry at `entry` is gone: its items go with it, and the items of
    // the entries after it move up one place.
    void erase(std::size_t entry);
    void clear() { m_items.reset(); }

private:
    CopiedPointer<std::vector<std::pair<std::size_t, TriviaItems>>> m_items;  // by position, ascending
};

// Whether `markup` is one comment or processing instruction that a reader
// reads back as the same one: "<!--" text "-->" with no "--" in the text
// and no "-" at its end, or "<?" a target that is not "xml" in any case,
// then nothing or white space and data, then "?>" with no "?>" before.
bool isWritableTrivia(std::string_view markup);

}  // namespace Vantrel

#endif
