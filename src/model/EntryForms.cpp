// SPDX-License-Identifier: MIT
#include "EntryForms.h"

#include "../platform/rwsf/ByteScan.h"
#include "../platform/rwsf/XmlChars.h"
#include "../platform/rwsf/XmlEscape.h"

namespace Vantrel {
namespace quick {

void EntryForms::requireUtf8(std::string_view text) {
    if (rwsf::firstBadUtf8(text) != std::string_view::npos) throw NotPlain{};
}

// Length of the reference at `pos`, its semicolon included, when the escaper's own spelling covers
// all of it, else 0. For "&amp;" the semicolon lies 4 bytes on and the span is 5 bytes; a
// semicolon more than 6 bytes on is refused.
std::size_t EntryForms::writtenReferenceLength(std::size_t pos, bool attribute) const {
    const std::size_t semicolon = m_text.find(';', pos);
    if (semicolon == std::string_view::npos || semicolon - pos > 6) return 0;
    const std::string_view reference = span(pos, semicolon + 1);
    const std::size_t written = attribute ? rwsf::escapedAttributePrefix(reference)
                                          : rwsf::escapedTextPrefix(reference);
    return written == reference.size() ? written : 0;
}

// `pos` enters just past the entry's name and, on true, ends just past the element; on false,
// `pos`, `out` and `form` are left part-way and must not be used. The length is summed apart from
// the writing, so a call without `out` measures what a later call writes: each write() needs its
// matching addition to `form.length`.
bool EntryForms::transcode(std::size_t& pos, std::string* out, StoredForm& form, bool documentPrefix) const {
    // What is written is counted first; `out` takes it only when given.
    const auto write = [out](std::string_view bytes) {
        if (out) out->append(bytes.data(), bytes.size());
    };
    const std::string_view prefix = documentPrefix ? m_prefix : kPrefix;
    if (out) out->clear();
    form = StoredForm();
    form.length = 1 + prefix.size() + kEntryName.size();
    write("<");
    write(prefix);
    write(kEntryName);
    for (;;) {
        const std::size_t before = pos;
        // White space between attributes is written as one space, so a line end in it would be
        // lost; `moves` reports that while the entry itself is still accepted.
        for (char c = at(pos); isSpace(c); c = at(++pos)) form.moves = form.moves || c == '\n' || c == '\r';
        const char c = at(pos);
        if (c == '/') {
            if (at(pos + 1) != '>') return false;
            pos += 2;
            form.length += 2;
            write("/>");
            return true;
        }
        if (c == '>') {
            ++pos;
            break;
        }
        // Also checks the end of the element's name: with no blank, "/" or ">" right after it, the
        // name is a longer one and the entry is refused.
        if (pos == before) return false;  // attributes are parted by white space
        const std::size_t nameStart = pos;
        while (kPlainNameBytes[static_cast<unsigned char>(at(pos))]) ++pos;
        const std::string_view name = span(nameStart, pos);
        if (name.empty() || !isPlainNameStart(name[0]) || rwsf::sameName(name, "xmlns")) return false;
        for (char b = at(pos); isSpace(b); b = at(++pos)) form.moves = form.moves || b == '\n' || b == '\r';
        if (at(pos) != '=') return false;
        ++pos;
        for (char b = at(pos); isSpace(b); b = at(++pos)) form.moves = form.moves || b == '\n' || b == '\r';
        const char quote = at(pos);
        if (quote != '"' && quote != '\'') return false;
        const std::size_t valueStart = ++pos;
        bool high = false;
        pos = writtenValueEnd(pos, quote, high);
        if (pos == std::string_view::npos) return false;
        form.moves = form.moves || high;
        const std::string_view value = span(valueStart, pos);
        // The 4 are the space, the equals sign and two quotes: Name="A" adds 4 + 1 + 4 = 9,
        // whichever quotes the source had.
        form.length += name.size() + value.size() + 4;
        write(" ");
        write(name);
        write("=\"");
        write(value);
        write("\"");
        ++pos;
    }
    const std::size_t contentStart = pos;
    bool moves = false;
    pos = writtenContentEnd(pos, moves);
    if (pos == std::string_view::npos) return false;
    form.moves = form.moves || moves;
    const std::string_view content = span(contentStart, pos);
    // Content must run straight into the end tag, so a child element or comment here refuses the
    // entry. The tag is matched with the document's prefix, even when another prefix is written.
    if (at(pos + 1) != '/' || !rwsf::holdsAt(m_text, pos + 2, m_prefix) ||
        !rwsf::holdsAt(m_text, pos + 2 + m_prefix.size(), kEntryName))
        return false;
    pos += 2 + m_prefix.size() + kEntryName.size();
    for (char b = at(pos); isSpace(b); b = at(++pos)) form.moves = form.moves || b == '\n' || b == '\r';
    if (at(pos) != '>') return false;
    ++pos;
    // An empty start and end tag pair is stored as "/>", 2 bytes in place of ">" and the end tag.
    if (content.empty()) {
        form.length += 2;
        write("/>");
    } else {
        form.length += 1 + content.size() + endTagLength(prefix);
        write(">");
        write(content);
        write("</");
        write(prefix);
        write(kEntryName);
        write(">");
    }
    return true;
}

void EntryForms::relaid(std::size_t start, std::size_t end, char quote, std::string& out) const {
    // The body: attributes and content, between the name and the end tag
    // (or after "/>").
    const bool content = m_text[end - 2] != '/';  // "/>", or the "r>" of an end tag
    // With "/>" the body runs to `end` and brings its own close; otherwise it stops before the
    // source's end tag, whose prefix may differ, and the stored one is added last.
    const std::size_t bodyStart = start + nameLength(), bodyEnd = content ? end - endTagLength() : end;
    out.assign(kStoredStart);
    out.append(m_text.data() + bodyStart, bodyEnd - bodyStart);
    // Apostrophes stand only around values in the start tag (a value
    // between them holds none); content is written as it stands.
    if (quote == '\'') {
        // The search stops at the start tag's end, so an apostrophe in content such as "it's" is
        // kept.
        const std::size_t tag = kStoredStart.size(), tagEnd = out.find('>', tag);
        rwsf::replaceBytes(&out[tag], tagEnd - tag, '\'', '"');
    }
    if (content) out += kStoredEnd;
}

}  // namespace quick
}  // namespace Vantrel
