// SPDX-License-Identifier: MIT
#include "StoredEntry.h"

#include "../platform/rwsf/XmlEscape.h"
#include "MarkupBytes.h"

namespace Vantrel {

namespace {
constexpr std::string_view kStart = quick::kStoredStart;
constexpr std::string_view kEnd = quick::kStoredEnd;
}  // namespace

std::string storedEntry(const EntryAttributes& attributes, std::string_view content) {
    std::size_t length = kStart.size() + 1 + kEnd.size() + content.size();
    for (const auto& [name, value] : attributes) length += name.size() + value.size() + 4;
    std::string entry;
    entry.reserve(length);
    appendStoredEntry(entry, attributes, content);
    return entry;
}

void appendStoredEntry(std::string& entry, const EntryAttributes& attributes, std::string_view content) {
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
}

namespace {

// An entry in the stored form with another prefix or none, in parts: its
// name ends where the stored form goes on (a blank before the attributes,
// "/>" or ">"); with content it ends in its end tag, "</" prefix
// "Parameter>".
struct PrefixedParts {
    std::size_t nameEnd = 1, endTag = 0;
    bool content = false;
    explicit PrefixedParts(std::string_view entry) {
        while (nameEnd < entry.size() && entry[nameEnd] != ' ' && entry[nameEnd] != '/' && entry[nameEnd] != '>')
            ++nameEnd;
        content = entry[entry.size() - 2] != '/';
        if (content) endTag = 2 + (nameEnd - 1) + 1;  // "</", the name, ">"
    }
};

}  // namespace

void appendWithStoredPrefix(std::string& out, std::string_view entry) {
    const PrefixedParts p(entry);
    out += kStart;
    out.append(entry.data() + p.nameEnd, entry.size() - p.endTag - p.nameEnd);
    if (p.content) out += kEnd;
}

std::size_t lengthWithStoredPrefix(std::string_view entry) {
    const PrefixedParts p(entry);
    return kStart.size() + (entry.size() - p.endTag - p.nameEnd) + (p.content ? kEnd.size() : 0);
}

}  // namespace Vantrel
