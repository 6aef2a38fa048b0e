// SPDX-License-Identifier: MIT
// The operation codes of the protected entry dispatchers (count, read,
// edit, delete, add), turned into the typed entry operations on one list.
#ifndef VANTRELXML_PARAMETERS_ENTRYDISPATCH_H
#define VANTRELXML_PARAMETERS_ENTRYDISPATCH_H

#include <string>

#include "../document/MethodEnding.h"
#include "EntryOperations.h"

namespace vx {

// Operation codes of the entry dispatchers.
enum EntryCode { kCount = 1, kRead = 2, kEdit = 3, kDelete = 4, kAdd = 5 };

// How the dispatcher names an entry: by the caller's selector text, or by
// the key attribute "Name" (and "Number" for reading, when a second key is
// given).
enum class EntryKeys { Selector, Name, NameAndNumber };

// Runs one operation code on an entry list and returns its result; -10004
// for a code outside 1 to 5. Sets no error text. Counting and reading work
// on the list as it is (views of the loaded text, perhaps); the other codes
// on its texts.
int runEntryCode(int code, Vantrel::EntryList& entries, EntryKeys keys, const std::string& parameter,
                 const std::string& secondKey, std::string& ref1, std::string& ref2);

inline bool changesEntries(int code) { return code == kEdit || code == kDelete || code == kAdd; }

}  // namespace vx

#endif
