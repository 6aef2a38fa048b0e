/*
 * Scans a document's text from one "<" to the next and stops at the first comment or instruction.
 * Zero bytes are dropped first, so that the ASCII searches also match wide encodings. CDATA
 * sections and whole tags are stepped over, which keeps their contents from being taken for
 * markup.
 */
#include "Markup.h"

#include <algorithm>

namespace cli {

bool holdsCommentsOrInstructions(const std::string& original) {
    std::string narrowed;
    if (original.find('\0') != std::string::npos) {
        narrowed = original;
        narrowed.erase(std::remove(narrowed.begin(), narrowed.end(), '\0'), narrowed.end());
    }
    const std::string& text = narrowed.empty() ? original : narrowed;
    std::size_t i = text.find('<');
    // The XML declaration is the one "<?" that a document keeps.
    if (i != std::string::npos && text.compare(i, 5, "<?xml") == 0) i = text.find("?>", i);
    while (i != std::string::npos && (i = text.find('<', i)) != std::string::npos) {
        if (text.compare(i, 4, "<!--") == 0 || text.compare(i, 2, "<?") == 0) return true;
        if (text.compare(i, 9, "<![CDATA[") == 0) {
            i = text.find("]]>", i);
            continue;
        }
        // A tag: to its ">", over quoted values, which may hold "<" and ">".
        char quote = 0;
        // Leaves `i` on the closing ">", or at the end of the text when the tag or a quote is
        // never closed, which ends the outer loop.
        for (++i; i < text.size(); ++i) {
            const char c = text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
    }
    return false;
}

}  // namespace cli
