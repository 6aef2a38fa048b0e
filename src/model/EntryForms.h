// SPDX-License-Identifier: MIT
// One entry element's bytes as the quick reader meets them: whether they
// are the stored form already, with the document's prefix on its names
// (kept as a view), laid out so but with apostrophes (rewritten where they
// stand), or in another form the reader takes (blanks in the tags, either
// quote, an empty element with an end tag: rewritten by reading them
// again). Values and content are crossed from one byte that matters to the
// next (rwsf::nextMarkupByte).
#ifndef VANTRELXML_MODEL_ENTRYFORMS_H
#define VANTRELXML_MODEL_ENTRYFORMS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "../platform/rwsf/ByteScan.h"
#include "MarkupBytes.h"

namespace Vantrel {
namespace quick {

class EntryForms {
public:
    explicit EntryForms(std::string_view text) : m_text(text) {}
    // The document's prefix with its ":", or nothing for the default
    // namespace: the one on every element name.
    void setPrefix(std::string_view prefix) { m_prefix = prefix; }
    std::string_view prefix() const { return m_prefix; }
    // The lengths of "<" prefix "Parameter" and of "</" prefix "Parameter>".
    std::size_t nameLength() const { return 1 + m_prefix.size() + kEntryName.size(); }
    std::size_t endTagLength() const { return endTagLength(m_prefix); }
    static std::size_t endTagLength(std::string_view prefix) { return 2 + prefix.size() + kEntryName.size() + 1; }

    // After "<" prefix "Parameter" at `pos`: true, with `pos` after the
    // element, when its bytes are the stored form already, with the
    // document's prefix on its names.
    bool storedEnd(std::size_t& pos) const { return layoutEnd(pos, m_prefix, '"'); }
    // The same for an entry laid out as the stored form is, with `prefix`
    // on its names and `quote` around its values.
    bool layoutEnd(std::size_t& pos, std::string_view prefix, char quote) const;
    // The stored form of an entry laid out so from `start` to `end`, with
    // the document's prefix and `quote` around its values.
    void relaid(std::size_t start, std::size_t end, char quote, std::string& out) const;

    // After the element name at `pos`: true, with `pos` after the element,
    // when it differs from the stored form only in what that form spells
    // one way (the prefix, the quotes, the blanks in the tags, an empty
    // element written with an end tag). `out` (when given) takes the
    // stored form, with the document's prefix on its names when
    // `documentPrefix` (then never longer than the element); `form` its
    // length, and whether the element holds a line end or a byte above
    // ASCII.
    struct StoredForm {
        std::size_t length = 0;
        bool moves = false;
    };
    bool transcode(std::size_t& pos, std::string* out, StoredForm& form, bool documentPrefix) const;

    // Bytes at or above 0x80 are judged only where the walk lets them
    // through (values, content, the root's prefix): there they must be
    // UTF-8 of characters XML can hold, or the general loader decides.
    static void requireUtf8(std::string_view text);

private:
    // The byte at `pos`; a zero byte past the end, which no rule accepts.
    char at(std::size_t pos) const { return pos < m_text.size() ? m_text[pos] : '\0'; }
    std::string_view span(std::size_t start, std::size_t end) const {
        return std::string_view(m_text.data() + start, end - start);
    }
    // `pos` at the start of a value (after its quote `stop`) or of content
    // (`stop` '<'): the position of `stop` when every byte up to it is as
    // the entry writer writes it; npos otherwise. `moves`: it holds bytes
    // above ASCII or line ends.
    std::size_t writtenEnd(std::size_t pos, char stop, bool content, bool& moves) const;
    std::size_t writtenValueEnd(std::size_t pos, char quote, bool& moves) const {
        return writtenEnd(pos, quote, false, moves);
    }
    std::size_t writtenContentEnd(std::size_t pos, bool& moves) const { return writtenEnd(pos, '<', true, moves); }
    // `pos` at "&": the length of the reference when it is written as the
    // entry writer writes references; 0 otherwise.
    std::size_t writtenReferenceLength(std::size_t pos, bool attribute) const;

    std::string_view m_text;
    std::string_view m_prefix;
};

// Inline: the quick reader runs these for every entry.

inline std::size_t EntryForms::writtenEnd(std::size_t pos, char stop, bool content, bool& moves) const {
    const std::size_t start = pos;
    bool high = false, lineEnd = false;
    for (;;) {
        pos = rwsf::nextMarkupByte(m_text, pos);
        const char m = at(pos);
        if (m == stop) break;
        if (m == '&') {
            const std::size_t length = writtenReferenceLength(pos, !content);
            if (length == 0) return std::string_view::npos;
            pos += length;
        } else if (static_cast<unsigned char>(m) >= 0x80) {
            high = true;
            ++pos;
        } else if (m == '\'' || (content && (m == '"' || m == '\t'))) {
            ++pos;  // as it stands: an apostrophe inside double quotes, quotes and tabs in content
        } else if (content && m == '\n') {
            lineEnd = true;
            ++pos;
        } else {
            // '<' or '>' (or '<' in a value), a quote the stored form writes
            // as a reference, a blank or control character a value would
            // not keep, a carriage return, the end of the text.
            return std::string_view::npos;
        }
    }
    if (high) requireUtf8(span(start, pos));
    moves = high || lineEnd;
    return pos;
}

inline bool EntryForms::layoutEnd(std::size_t& pos, std::string_view prefix, char quote) const {
    // After the element name: whether the bytes up to the element's end
    // are laid out exactly as the entry writer lays them out, and where
    // that end is. Values and content are crossed from one byte that
    // matters to the next.
    for (;;) {
        const char c = at(pos);
        if (c == '/' && at(pos + 1) == '>') {
            pos += 2;
            return true;
        }
        if (c == '>') {
            const std::size_t contentStart = ++pos;
            bool moves = false;
            pos = writtenContentEnd(pos, moves);
            // An empty element is written "/>", never with an end tag.
            if (pos == std::string_view::npos || pos == contentStart) return false;
            if (at(pos + 1) != '/' || !rwsf::holdsAt(m_text, pos + 2, prefix) ||
                !rwsf::holdsAt(m_text, pos + 2 + prefix.size(), kEntryName) ||
                at(pos + endTagLength(prefix) - 1) != '>')
                return false;
            pos += endTagLength(prefix);
            return true;
        }
        if (c != ' ') return false;
        const std::size_t nameStart = ++pos;
        while (kPlainNameBytes[static_cast<unsigned char>(at(pos))]) ++pos;
        // The bytes crossed hold no colon and nothing above ASCII already.
        if (pos == nameStart || !isPlainNameStart(at(nameStart)) || rwsf::sameName(span(nameStart, pos), "xmlns"))
            return false;
        if (at(pos) != '=' || at(pos + 1) != quote) return false;
        bool high = false;
        pos = writtenValueEnd(pos + 2, quote, high);
        if (pos == std::string_view::npos) return false;
        ++pos;
    }
}

}  // namespace quick
}  // namespace Vantrel

#endif
