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

}  // namespace Vantrel
