// SPDX-License-Identifier: MIT
#include "IntegerText.h"

#include <algorithm>

#include "../platform/rwsf/XmlChars.h"

namespace Vantrel {

// The result views the caller's bytes and must not outlive them; all-blank text gives an empty
// view.
std::string_view withoutSurroundingSpace(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && rwsf::isXmlSpace(text[b])) ++b;
    while (e > b && rwsf::isXmlSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

bool isIntegerText(std::string_view text) {
    text = withoutSurroundingSpace(text);
    // Only one sign goes, so "+-7" fails on its "-".
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    // all_of holds for an empty range, so the emptiness test refuses a lone sign.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace Vantrel
