// SPDX-License-Identifier: MIT
// The texts of parameter entries as the commands take and show them.
#ifndef VANTRELXML_TOOL_ENTRIES_H
#define VANTRELXML_TOOL_ENTRIES_H

#include <iosfwd>
#include <string>
#include <vector>

#include "Groups.h"

namespace cli {

class JsonWriter;

// A selector from the command line: NAME=VALUE[,NAME=VALUE], where a bare
// item NAME stands for Name=NAME; "*" (all entries) only where `allowAll`. Throws
// Failure(kUsage) for a text the library would silently match nothing with.
std::string selectorText(const std::string& argument, bool allowAll);

// Checks an attribute text NAME=VALUE[,NAME=VALUE...] for adding an entry:
// every item has a name that XML accepts and an "=", and no name comes
// twice. Throws Failure(kUsage).
void checkAttributeText(const std::string& text);

// A value from the command line (UTF-8) in ISO-8859-1 for the library.
// Throws Failure(kUsage) for a value ISO-8859-1 or XML cannot hold.
std::string valueForLibrary(const std::string& utf8);

struct Entry {
    std::string attributes;  // NAME=VALUE,... as the library gives it
    std::string value;       // UTF-8
};

struct EntryList {
    std::vector<Entry> entries;
    // False when the entries could not be told apart: the library hands all
    // entries out joined by ";", and a ";" inside an attribute or a value
    // makes the pieces ambiguous. `entries` then holds one item with the
    // joined texts.
    bool separate = true;
};

// All entries of the group, through the library's read of "*". Where the
// joined texts cannot be split (a value holds ";"), the entries as the
// document writes them split them, once they are seen to join to exactly
// the library's texts; `view` may be null.
EntryList listEntries(const EntryGroup& group, const DocumentView* view);

// Prints the entries one a line, "ATTRIBUTES  VALUE" with the values in one
// column, each line after `indent`; texts are kept to one line.
void printEntries(std::ostream& out, const EntryList& list, const std::string& indent);

// The NAME=VALUE items of an attribute text, in order. The text joins them
// with ",", which a value may hold too; a piece without "=" is taken as the
// rest of the value before.
std::vector<std::pair<std::string, std::string>> attributePairs(const std::string& attributes);

// The entry as a JSON object: {"attributeText", "attributes": {NAME: VALUE,
// ...} (with "repeatedAttributes" where a name repeats), "value"}.
void writeEntryJson(JsonWriter& json, const Entry& entry);

// The fields "attributeText" and "attributes" (one object, in the order of
// the text) of an open JSON object; a name given again goes, with its value,
// to an extra list "repeatedAttributes", written only when there is one.
void writeAttributesJson(JsonWriter& json, const std::string& attributes);

// The value of attribute `name` in an attribute text, or empty.
std::string attributeValue(const std::string& attributes, const std::string& name);

}  // namespace cli

#endif
