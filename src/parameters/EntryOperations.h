// SPDX-License-Identifier: MIT
// The entry operations on one entry list as free functions: each returns
// its result code (an entry position, a count, or a negative code) and sets
// no error text. The method the caller called sets the text once, with
// endEntryOperation().
#ifndef VANTRELXML_PARAMETERS_ENTRYOPERATIONS_H
#define VANTRELXML_PARAMETERS_ENTRYOPERATIONS_H

#include <string>
#include <vector>

#include "../model/Records.h"
#include "VantrelXML.h"

namespace vx {

using EntryTexts = std::vector<std::string>;

// The position of the first entry the keys pick, with its attribute text
// and value appended to / stored in the out texts; with first name "*"
// every entry joined by ";" and their number. -10004 when nothing matches.
int readEntry(const EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
              const std::string& value2, std::string& attributes, std::string& value);
int readEntry(const EntryTexts& entries, const std::string& selector, std::string& attributes, std::string& value);
// The same reads on a record's own list, which may be views of the loaded
// text: counting and reading never make entry texts.
int readEntry(const Vantrel::EntryList& entries, const std::string& name1, const std::string& value1,
              const std::string& name2, const std::string& value2, std::string& attributes, std::string& value);
int readEntry(const Vantrel::EntryList& entries, const std::string& selector, std::string& attributes,
              std::string& value);

// Appends an entry; the number of entries afterwards. -10000 when the entry
// could not be stored as given (the list is then unchanged).
int addEntry(EntryTexts& entries, std::string attributeText, const std::string& value);
int addEntry(EntryTexts& entries, const std::string& attributeName, const std::string& attributeValue,
             const std::string& value);

// Replaces the value of the first entry the keys pick; its position.
// -10004 when nothing matches, -10000 when the value cannot be stored.
int editEntry(EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
              const std::string& value2, const std::string& newValue);
int editEntry(EntryTexts& entries, const std::string& selector, const std::string& newValue);

// Removes the first entry the keys pick; the number left. -10004 when
// nothing matches. With `removedAt`, it receives the removed entry's
// position.
int deleteEntry(EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
                const std::string& value2, std::size_t* removedAt = nullptr);
int deleteEntry(EntryTexts& entries, const std::string& selector, std::size_t* removedAt = nullptr);
// The same on a record's own list: the comments and processing
// instructions that stand before the removed entry go with it.
int deleteEntry(Vantrel::EntryList& entries, const std::string& name1, const std::string& value1,
                const std::string& name2, const std::string& value2);
int deleteEntry(Vantrel::EntryList& entries, const std::string& selector);

// The entry list every new group starts with: one entry Name="Default"
// with the value "0".
EntryTexts defaultEntries();

// The ending of every method that ran an entry operation: an entry refused
// as unwritable (-10000) sets "NOT_VALID:", so the caller learns why; every
// other negative result sets "NO_XML_STRUCTURE_ELEMENT:".
int endEntryOperation(VantrelXML& x, int result);

}  // namespace vx

#endif
