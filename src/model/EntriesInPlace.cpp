// SPDX-License-Identifier: MIT
#include "EntriesInPlace.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "../platform/rwsf/ByteScan.h"

namespace Vantrel {
namespace quick {

bool EntriesInPlace::place(EntryList& entries, const SourceText& source, std::size_t start, std::size_t end,
                           const EntryForms::StoredForm& form, bool apostrophes) {
    if (!m_rewritable || form.moves || end - start >= kLengthLimit || form.length > end - start) return false;
    const std::string_view spot(m_text.data() + start, form.length);
    if (!entries.canView(source, spot)) return false;
    // Its bytes are written once the whole text has been read.
    entries.appendView(source, spot, m_forms.prefix() != kPrefix);
    std::size_t step = start - m_lastRewrite;
    for (; step >= kStepLimit; step -= std::min(step, kSkipLimit - 1))
        m_rewrites.push_back(kSkip | static_cast<std::uint32_t>(std::min(step, kSkipLimit - 1)));
    const std::uint32_t kind = apostrophes ? kApostrophes : kReadAgain;
    m_rewrites.push_back(kind | static_cast<std::uint32_t>(step << 12) | static_cast<std::uint32_t>(end - start));
    m_lastRewrite = start;
    return true;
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
        // stays within its own entry: so the same stored form.
        if (kind == kApostrophes) {
            // Apostrophes stand only around values in the start tag, which
            // ends at the first '>' (no value holds one, nor an apostrophe);
            // content is written as it stands.
            const std::size_t tag = start + nameLength, tagEnd = rwsf::nextByte(m_text, tag, '>');
            rwsf::replaceBytes(m_rewritable + tag, tagEnd - tag, '\'', '"');
            continue;
        }
        std::size_t read = start + nameLength;
        if (!m_forms.transcode(read, &m_entryText, form, true) || read != end || m_entryText.size() > end - start)
            throw std::logic_error("an entry read twice read differently");
        const std::size_t length = m_entryText.size();
        std::memcpy(m_rewritable + start, m_entryText.data(), length);
        std::memset(m_rewritable + start + length, ' ', end - start - length);
    }
}

}  // namespace quick
}  // namespace Vantrel
