/*
 * Turns Id texts into numbers, walks from the document root to a record, and runs numbered entry
 * operations on a group's list. Structures are found by their Id alone, while the records below
 * them need both type text and Id. A failed lookup gives null and sets no error text, which is
 * left to the calling method. runEntryCode changes the list it is handed but does not store it
 * back; dispatchOnGroup does that for codes 3 to 5.
 */
#include "MethodPattern.h"

#include <climits>

namespace vx {

// Reads by hand, so a malformed text never throws: " -12x" gives -12, and both "" and "abc" give
// 0. A record without a readable Id is therefore found under Id 0.
int readId(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // white space as isspace knows it in the "C" locale
    while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap is one above INT_MAX so that "-2147483648" still reaches INT_MIN after the sign
        // is applied, while the positive text saturates to INT_MAX. Capping at each digit also
        // keeps the next multiplication by ten inside long long, however long the text is.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string idText(int id) { return std::to_string(id); }

// Ids are compared as numbers, so "07" and "7" name the same structure. Id 0 is no wildcard here.
Vantrel::SystemStructure* findStructure(VantrelXML& x, int id) {
    for (auto& s : VantrelXMLAccess::root(x).getSystemStructureVector())
        if (readId(s.getId()) == id) return &s;
    return nullptr;
}

Vantrel::Component* findComponent(VantrelXML& x, int structureId, const std::string& type, int id) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    return s ? find(s->getSystemBlock().getComponentVector(), type, id) : nullptr;
}

Vantrel::Control* findControl(VantrelXML& x, int structureId, const std::string& type, int id) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    return s ? find(s->getControlBlock().getControlVector(), type, id) : nullptr;
}

std::vector<Vantrel::Result>* resultList(VantrelXML& x, int structureId) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    if (!s) return nullptr;
    Vantrel::ResultBlock block = s->getResultBlock();
    if (!block.isResultBlockSequenceTypeSet()) return nullptr;
    return &block.getResultBlockSequenceType().getResultVector();
}

Vantrel::Result* findResult(VantrelXML& x, int structureId, const std::string& type, int id) {
    std::vector<Vantrel::Result>* results = resultList(x, structureId);
    return results ? find(*results, type, id) : nullptr;
}

// The meaning of the text arguments depends on the code: ref1 and ref2 receive the results of a
// read, but ref2 is the new value for an edit or an add. secondKey matters for reading only.
int runEntryCode(VantrelXML& x, int code, Vantrel::EntryList& entries, EntryKeys keys, const std::string& parameter,
                 const std::string& secondKey, std::string& ref1, std::string& ref2) {
    using A = VantrelXMLAccess;
    static const std::string kName = "Name";
    static const std::string kNumber = "Number";
    static const std::string kEmpty;
    switch (code) {
    case kCount: return static_cast<int>(entries.size());
    case kRead:
        if (keys == EntryKeys::Selector) return readEntries(x, entries, parameter, ref1, ref2);
        if (keys == EntryKeys::Name) return readEntries(x, entries, kName, parameter, kEmpty, kEmpty, ref1, ref2);
        // An empty second key also blanks the second attribute name, so the search is by "Name"
        // alone.
        return readEntries(x, entries, kName, parameter, secondKey.empty() ? kEmpty : kNumber, secondKey, ref1, ref2);
    case kEdit:
        if (keys == EntryKeys::Selector) return A::edit(x, entries.texts(), parameter, ref2);
        return A::edit(x, entries.texts(), kName, parameter, ref2);
    case kDelete:
        if (keys == EntryKeys::Selector) return A::erase(x, entries.texts(), parameter);
        return A::erase(x, entries.texts(), kName, parameter);
    case kAdd:
        if (keys == EntryKeys::Name) return A::add(x, entries.texts(), kName, parameter, ref2);
        // Selector and NameAndNumber both land here: ref1 is handed on in place of a name, and
        // parameter is ignored.
        return A::add(x, entries.texts(), ref1, ref2);
    default: return kNoElement;
    }
}

}  // namespace vx
