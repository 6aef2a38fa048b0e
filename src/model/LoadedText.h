// SPDX-License-Identifier: MIT
// The text a document was loaded from, as the loaded records hold it: the
// bytes of a file read into a buffer of their own, a text moved in from a
// caller, or a view of a caller's text that outlives the records.
#ifndef VANTRELXML_MODEL_LOADEDTEXT_H
#define VANTRELXML_MODEL_LOADEDTEXT_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "../platform/os/FileBytes.h"
#include "TextLines.h"

namespace Vantrel {

class LoadedText {
public:
    explicit LoadedText(std::string text) : m_string(std::move(text)), m_view(m_string) {}
    explicit LoadedText(vx::FileBytes bytes) : m_bytes(std::move(bytes)), m_view(m_bytes.view()) {}
    // Only a view: `outside` must outlive every record that views it.
    struct Outside {};
    LoadedText(Outside, std::string_view outside) : m_view(outside) {}

    // The view may point into the object itself: it stays where it was made.
    LoadedText(const LoadedText&) = delete;
    LoadedText& operator=(const LoadedText&) = delete;
    LoadedText(LoadedText&&) = delete;
    LoadedText& operator=(LoadedText&&) = delete;
    ~LoadedText() = default;

    const char* data() const { return m_view.data(); }
    std::size_t size() const { return m_view.size(); }
    std::string_view view() const { return m_view; }
    // The bytes, for the loader to write entries in their stored form where
    // they stood before any record views them; null for a caller's text.
    char* rewritableBytes() const {
        if (!m_string.empty()) return &m_string[0];
        return m_bytes.size() != 0 ? m_bytes.data() : nullptr;
    }

    // The same with a zero byte after them, for a parser that reads them
    // up to it; null when they are a caller's or there is no room for it.
    char* rewritableBytesEndingInZero() const {
        if (!m_string.empty()) return &m_string[0];  // a std::string ends in one
        if (m_bytes.size() == 0 || m_bytes.capacity() <= m_bytes.size()) return nullptr;
        m_bytes.data()[m_bytes.size()] = '\0';
        return m_bytes.data();
    }
    // The lines of the text as given, taken by the general loader before
    // it parsed the bytes where they lie (which writes into them); null
    // when the bytes still are the text as given, line ends and all.
    const std::shared_ptr<const TextLines>& lines() const { return m_lines; }
    void keepLines(std::shared_ptr<const TextLines> lines) const { m_lines = std::move(lines); }

private:
    // Mutable for rewritableBytes(): the loader writes them while it makes
    // the records, which are the first to view them.
    mutable std::string m_string;
    mutable vx::FileBytes m_bytes;
    std::string_view m_view;
    // Mutable for keepLines(): set by the loader with the parse.
    mutable std::shared_ptr<const TextLines> m_lines;
};

}  // namespace Vantrel

#endif
