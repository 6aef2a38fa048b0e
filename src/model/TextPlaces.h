// SPDX-License-Identifier: MIT
// Lines and columns of the offsets that records keep into their loaded
// text. The table of line starts (and, for a text with characters beyond
// ASCII, a table of character counts) is made once; each offset then takes
// O(log n) to place, however many faults a document has and however long
// its lines are.
#ifndef VANTRELXML_MODEL_TEXTPLACES_H
#define VANTRELXML_MODEL_TEXTPLACES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"
#include "SourcePosition.h"

namespace Vantrel {

struct TextPlace {
    long line = 0;    // 1-based; 0 when not known
    long column = 0;  // 1-based, in characters
};

class TextPlaces {
public:
    // `loaded` is the text as it was loaded, `form` how its UTF-8 form (the
    // text the offsets count in) is made from it.
    TextPlaces(SourceText loaded, SourceForm form);

    TextPlace place(std::size_t offset) const;
    TextPlace place(const SourcePosition& at) const { return at.known() ? place(at.offset()) : TextPlace(); }

private:
    std::size_t charactersBefore(std::size_t offset) const;

    SourceText m_loaded;
    std::string m_converted;  // the UTF-8 form, when it is not the loaded text
    std::string_view m_text;  // the UTF-8 form
    std::size_t m_first = 0;  // where line 1 starts: after a byte order mark
    std::vector<std::size_t> m_lineStarts;
    // Characters before each block of kBlock bytes; empty for ASCII text,
    // whose characters are its bytes.
    std::vector<std::size_t> m_blockCharacters;
};

// The UTF-8 form of a text loaded in `form`; "" when it cannot be made.
std::string utf8Form(std::string_view text, SourceForm form);

}  // namespace Vantrel

#endif
