// The entry dispatch every group kind shares: one operation code (count,
// read, edit, delete, add) run on a group's entry list, with the error text
// set once at the end.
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
// on its texts. The caller stores the list back when changesEntries(code).
int runEntryCode(int code, Vantrel::EntryList& entries, EntryKeys keys, const std::string& parameter,
                 const std::string& secondKey, std::string& ref1, std::string& ref2);

inline bool changesEntries(int code) { return code == kEdit || code == kDelete || code == kAdd; }

// The dispatcher ending shared by every group kind: no group, a bad code or
// a failed entry operation gives the entry operation's code (or -10004) and
// "NO_XML_STRUCTURE_ELEMENT:"; an entry refused as unwritable (-10000) gets
// "NOT_VALID:". The list is stored back for codes 3 to 5 whatever the entry
// operation returned.
template <class Group>
int dispatchOnGroup(VantrelXML& x, int code, Group* group, EntryKeys keys, const std::string& parameter,
                    const std::string& secondKey, std::string& ref1, std::string& ref2) {
    if (!group) return endWith(x, kNoElement);
    Vantrel::EntryList& entries = group->node().parameters;
    const int result = runEntryCode(code, entries, keys, parameter, secondKey, ref1, ref2);
    if (changesEntries(code)) group->setParameterVector(entries.texts());
    return endEntryOperation(x, result);
}

}  // namespace vx

#endif
