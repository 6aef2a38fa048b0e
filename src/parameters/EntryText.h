// SPDX-License-Identifier: MIT
// The form of one parameter entry and of the texts callers name entries by:
// attribute texts ("Name=Mass,Unit=kg"), selectors and the attribute text an
// entry reads back as.
#ifndef VANTRELXML_PARAMETERS_ENTRYTEXT_H
#define VANTRELXML_PARAMETERS_ENTRYTEXT_H

#include <string>

#include "../platform/rwsf/XmlAttributeSet.h"
#include "../platform/rwsf/XmlReader.h"

namespace vx {

// The element name every entry is written with.
const rwsf::XmlName& entryElementName();

// Picks an entry: an attribute named first with the first value, and, when
// the second name is not empty, one named second with the second value.
struct Selector {
    std::string name1, value1, name2, value2;
    bool wildcard = false;  // "*": every entry (reading only)
};

// Takes the first item off an attribute text: everything before the first
// ",", and that comma. An empty item (empty text, or a text that begins with
// ",") leaves the text as it was; callers stop at it.
std::string takeItem(std::string& rest);

// Splits an item at its first "="; an item without "=" gives empty texts.
void splitSelectorItem(const std::string& item, std::string& name, std::string& value);

// Makes a selector from a selector text. False when the text yields no item.
bool makeSelector(std::string text, bool allowWildcard, Selector& selector);

// Tests the start tag the reader has read. An empty first name matches
// nothing.
bool matches(const rwsf::XmlReader& reader, const std::string& name1, const std::string& value1,
             const std::string& name2, const std::string& value2);

// Appends "name=value" items, joined by ",", for the reader's attributes;
// namespace declarations are not attributes.
void appendAttributeText(const rwsf::XmlReader& reader, std::string& out);

// An entry text: the element with these attributes and the value (UTF-8).
std::string writeEntry(const rwsf::XmlAttributeSet& attributes, const std::string& value);

// Whether an entry with these attributes and value can be written so that
// it reads back the same and keeps a saved document loadable: attribute
// names must be XML names without a colon and not "xmlns" (a namespace
// declaration, never read back as an attribute), and no text may hold a character
// that XML 1.0 cannot carry.
bool isWritableEntry(const rwsf::XmlAttributeSet& attributes, const std::string& value);

// Whether an attribute name occurs twice: the element would not be
// well-formed XML. New entries are refused for it; entries loaded with a
// repeated name are kept and edited as they are.
bool repeatsAName(const rwsf::XmlAttributeSet& attributes);

// A value as the interface hands it out: the stored UTF-8 text converted to
// Latin-1, or the stored text itself when that fails or gives nothing.
void storedToInterface(const std::string& stored, std::string& out);

// A value as the document stores it: the caller's Latin-1 text in UTF-8.
std::string interfaceToStored(const std::string& value);

}  // namespace vx

#endif
