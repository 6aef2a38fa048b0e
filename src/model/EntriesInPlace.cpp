// SPDX-License-Identifier: MIT
#include "EntriesInPlace.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "../platform/rwsf/ByteScan.h"

namespace Vantrel {
namespace quick {

std::size_t EntriesInPlace::rewriteStart(std::size_t start, std::size_t end, std::size_t length) const {
    if (length <= end - start) return start;
    std::size_t blanks = start;
    while (blanks > 0 && (m_text[blanks - 1] == ' ' || m_text[blanks - 1] == '\t')) --blanks;
    return length <= end - blanks ? end - length : std::string_view::npos;
}

bool EntriesInPlace::place(EntryList& entries, const SourceText& source, std::size_t start, std::size_t end,
                           const EntryForms::StoredForm& form, bool relaid, char quote) {
    if (!m_rewritable || form.moves || end - start >= kLengthLimit) return false;
    const std::size_t from = rewriteStart(start, end, form.length);
    if (from == std::string_view::npos) return false;
    const std::string_view spot(m_text.data() + from, form.length);
    if (!entries.canView(source, spot)) return false;
    entries.appendView(source, spot);  // its bytes are written once the whole text has been read
    std::size_t step = start - m_lastRewrite;
    for (; step >= kStepLimit; step -= std::min(step, kSkipLimit - 1))
        m_rewrites.push_back(kSkip | static_cast<std::uint32_t>(std::min(step, kSkipLimit - 1)));
    const std::uint32_t kind = !relaid ? kReadAgain : quote == '\'' ? kRelaidQuotes : kRelaid;
    m_rewrites.push_back(kind | static_cast<std::uint32_t>(step << 12) | static_cast<std::uint32_t>(end - start));
    m_lastRewrite = start;
    return true;
}

void EntriesInPlace::relayInPlace(std::size_t start, std::size_t tagEnd, std::size_t end, char quote) {
    // The body (attributes and content) moves as a whole, first, since the
    // new start tag may take the place of the old one's name.
    const EntryForms::RelaidParts p = m_forms.relaidParts(start, end);
    const std::size_t body = p.bodyEnd - p.bodyStart;
    const std::size_t from = rewriteStart(start, end, p.length);
    char* const out = m_rewritable + from;
    // Apostrophes stand only around values in the start tag (a value
    // between them holds none); content is written as it stands.
    if (quote == '\'') rwsf::replaceBytes(m_rewritable + p.bodyStart, tagEnd - p.bodyStart, '\'', '"');
    std::memmove(out + kStoredStart.size(), m_rewritable + p.bodyStart, body);
    std::memcpy(out, kStoredStart.data(), kStoredStart.size());
    if (p.content) std::memcpy(out + kStoredStart.size() + body, kStoredEnd.data(), kStoredEnd.size());
    if (from == start) std::memset(out + p.length, ' ', end - start - p.length);
}

void EntriesInPlace::write() {
    std::size_t start = 0;
    const std::size_t nameLength = m_forms.nameLength();
    EntryForms::StoredForm form;
    for (const std::uint32_t rewrite : m_rewrites) {
        const std::uint32_t kind = rewrite & kKindBits;
        if (kind == kSkip) {
            start += rewrite & ~kKindBits;
            continue;
        }
        start += (rewrite & ~kKindBits) >> 12;
        const std::size_t end = start + (rewrite & (kLengthLimit - 1));
        // The same bytes as read before, untouched, since each rewrite
        // stays within its own entry and the blanks before it: so the same
        // stored form.
        if (kind != kReadAgain) {
            // Laid out as stored: no value holds a '>', so the start tag ends
            // at the first one.
            relayInPlace(start, rwsf::nextByte(m_text, start + nameLength, '>'), end,
                         kind == kRelaidQuotes ? '\'' : '"');
            continue;
        }
        std::size_t read = start + nameLength;
        if (!m_forms.transcode(read, &m_entryText, form) || read != end)
            throw std::logic_error("an entry read twice read differently");
        const std::size_t length = m_entryText.size();
        const std::size_t from = rewriteStart(start, end, length);
        std::memcpy(m_rewritable + from, m_entryText.data(), length);
        if (from == start) std::memset(m_rewritable + start + length, ' ', end - start - length);
    }
}

}  // namespace quick
}  // namespace Vantrel
