/*
 * Builds the stored text of one Parameter element from decoded attributes and content, escaping
 * both; empty content gives the self-closing form.
 */
#include "StoredEntry.h"

#include "../rwsf/XmlEscape.h"

namespace Vantrel {

std::string storedEntry(const EntryAttributes& attributes, std::string_view content) {
    static constexpr std::string_view kStart = "<Vantrel:Parameter";
    static constexpr std::string_view kEnd = "</Vantrel:Parameter>";
    std::size_t length = kStart.size() + 1 + kEnd.size() + content.size();
    // The 4 covers the blank, the equals sign and two quotes. Escaping may lengthen the text
    // beyond this reserve, and the string then grows.
    for (const auto& [name, value] : attributes) length += name.size() + value.size() + 4;

    std::string entry;
    entry.reserve(length);
    entry += kStart;
    for (const auto& [name, value] : attributes) {
        entry += ' ';
        entry += name;
        entry += "=\"";
        rwsf::appendEscapedAttribute(entry, value);
        entry += '"';
    }
    if (content.empty()) {
        entry += "/>";
    } else {
        entry += '>';
        rwsf::appendEscapedText(entry, content);
        entry += kEnd;
    }
    return entry;
}

}  // namespace Vantrel
