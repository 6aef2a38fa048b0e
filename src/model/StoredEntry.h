// SPDX-License-Identifier: MIT
// The text an entry is stored as, made from its attributes and content: the
// form both loaders give every Parameter element, whatever its form in the
// document.
#ifndef VANTRELXML_MODEL_STOREDENTRY_H
#define VANTRELXML_MODEL_STOREDENTRY_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel {

// Names and decoded values, in document order.
using EntryAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

// "<Vantrel:Parameter", then ` name="value"` for each attribute, then "/>"
// when `content` is empty, else ">" content "</Vantrel:Parameter>"; values
// and content escaped as the entry writer escapes them. One allocation when
// nothing needs escaping.
std::string storedEntry(const EntryAttributes& attributes, std::string_view content);
// The same appended to `out`.
void appendStoredEntry(std::string& out, const EntryAttributes& attributes, std::string_view content);

// Appends `entry`, the stored form with another prefix on its names or none
// ("<" prefix "Parameter" ...), with the stored names instead.
void appendWithStoredPrefix(std::string& out, std::string_view entry);
// The length of what that appends.
std::size_t lengthWithStoredPrefix(std::string_view entry);

}  // namespace Vantrel

#endif
