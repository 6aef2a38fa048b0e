// SPDX-License-Identifier: MIT
// Lines and columns of the offsets that records keep into their loaded
// text. The table of line starts (and, for a text with characters beyond
// ASCII, a table of character counts) is made once; each offset then takes
// O(log n) to place, however many faults a document has and however long
// its lines are.
#ifndef VANTRELXML_MODEL_TEXTPLACES_H
#define VANTRELXML_MODEL_TEXTPLACES_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Records.h"
#include "SourcePosition.h"
#include "TextLines.h"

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
    SourceText m_loaded;
    std::string m_converted;  // the UTF-8 form, when it is not the loaded text
    std::string_view m_text;  // the UTF-8 form
    // Its lines: the ones the loader took before it parsed the text where
    // it lies, else made here.
    std::shared_ptr<const TextLines> m_lines;
};

// The UTF-8 form of a text loaded in `form`; "" when it cannot be made.
std::string utf8Form(std::string_view text, SourceForm form);

}  // namespace Vantrel

#endif
