// SPDX-License-Identifier: MIT
#include "EntryDispatch.h"

namespace vx {

// The two references change roles with the code: a read fills ref1 with attributes and ref2 with
// the value, an edit takes its new value from ref2, and an add takes its value from ref2.
int runEntryCode(int code, Vantrel::EntryList& entries, EntryKeys keys, const std::string& parameter,
                 const std::string& secondKey, std::string& ref1, std::string& ref2) {
    const std::string name = "Name";
    const std::string number = "Number";
    const std::string none;
    switch (code) {
    case kCount: return static_cast<int>(entries.size());
    case kRead:
        if (keys == EntryKeys::Selector) return readEntry(entries, parameter, ref1, ref2);
        if (keys == EntryKeys::Name) return readEntry(entries, name, parameter, none, none, ref1, ref2);
        // With an empty second key the second name is empty too, so the entry is picked by "Name"
        // alone.
        return readEntry(entries, name, parameter, secondKey.empty() ? none : number, secondKey, ref1, ref2);
    case kEdit:
        if (keys == EntryKeys::Selector) return editEntry(entries.texts(), parameter, ref2);
        // The second key plays no part in edits and deletes, even with NameAndNumber.
        return editEntry(entries.texts(), name, parameter, none, none, ref2);
    case kDelete:
        if (keys == EntryKeys::Selector) return deleteEntry(entries, parameter);
        return deleteEntry(entries, name, parameter, none, none);
    case kAdd:
        if (keys == EntryKeys::Name) return addEntry(entries.texts(), name, parameter, ref2);
        // Selector and NameAndNumber both land here, with ref1 as the full attribute text.
        return addEntry(entries.texts(), ref1, ref2);
    default: return kNoElement;
    }
}

int endEntryOperation(VantrelXML& x, int result) {
    if (result == kNotValid) return endWith(x, result, kNotValidText);
    return endWith(x, result);
}

}  // namespace vx
