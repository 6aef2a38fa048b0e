// SPDX-License-Identifier: MIT
// Entries whose stored form is not their own bytes, written into the loaded
// text where they stood (the text is the loader's own) and viewed there,
// instead of being held a second time.
//
// An entry is written in the stored form with the document's prefix on its
// names, which is never longer than the element it stood as: it takes the
// element's place and blanks fill what it leaves, so nothing after it
// moves. Entries whose rewrite would move a line end or a character beyond
// ASCII within them are not written, so every line, column and offset in
// the text stays where it was, and the faults of a document not valid are
// placed as in the text as given. The bytes are written only once the
// whole text has been read (write()), since a reader that gives up leaves
// the text to the general loader as it came; until then four bytes an
// entry say which entries to write.
#ifndef VANTRELXML_MODEL_ENTRIESINPLACE_H
#define VANTRELXML_MODEL_ENTRIESINPLACE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EntryForms.h"
#include "Records.h"

namespace Vantrel {
namespace quick {

class EntriesInPlace {
public:
    // `bytes`: the text's own bytes, or null when they are a caller's.
    EntriesInPlace(const EntryForms& forms, std::string_view text, char* bytes)
        : m_forms(forms), m_text(text), m_rewritable(bytes) {}

    // Appends to `entries` a view of where the entry from `start` to `end`
    // will stand in its stored form `form`, and true; false when it cannot
    // be written there. `apostrophes`: the entry is that form with
    // apostrophes around its values (EntryForms::layoutEnd), which are
    // replaced where they stand; else it is read again
    // (EntryForms::transcode).
    bool place(EntryList& entries, const SourceText& source, std::size_t start, std::size_t end,
               const EntryForms::StoredForm& form, bool apostrophes);
    // Writes every placed entry.
    void write();

private:
    const EntryForms& m_forms;
    std::string_view m_text;
    char* m_rewritable;
    std::string m_entryText;  // a stored form being written
    // Four bytes an entry: its kind in the top two bits, then its distance
    // from the entry before (18 bits) and the length of its element (12
    // bits), or, for kSkip, a distance to move on by alone (30 bits), for
    // entries far apart.
    static constexpr std::uint32_t kKindBits = 0xC0000000u;
    static constexpr std::uint32_t kReadAgain = 0x00000000u;    // read again and written (EntryForms::transcode)
    static constexpr std::uint32_t kSkip = 0x40000000u;         // no entry: only the distance
    static constexpr std::uint32_t kApostrophes = 0x80000000u;  // apostrophes around values, replaced
    static constexpr std::size_t kStepLimit = std::size_t(1) << 18, kLengthLimit = std::size_t(1) << 12;
    static constexpr std::size_t kSkipLimit = std::size_t(1) << 30;
    std::vector<std::uint32_t> m_rewrites;
    std::size_t m_lastRewrite = 0;
};

}  // namespace quick
}  // namespace Vantrel

#endif
