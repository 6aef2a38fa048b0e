// SPDX-License-Identifier: MIT
// Adding, editing and deleting entries of an entry list, in place.
//
// An entry that could not be read back, or that would make a saved
// document fail to load (an attribute name that is not an XML name, a
// character XML cannot carry), is refused with -10000 and "NOT_VALID:"; the
// list is then unchanged.
#include <iostream>

#include "../document/ResultCodes.h"
#include "../platform/rwsf/Exception.h"
#include "EntryOperations.h"
#include "EntryText.h"

namespace {

// Position of the first entry the selector picks, or -1.
std::ptrdiff_t firstMatch(const vx::EntryTexts& entries, const std::string& name1, const std::string& value1,
                          const std::string& name2, const std::string& value2, rwsf::XmlReader& reader) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The reader is loaded afresh for each entry and is left on the matching one, so after a
        // hit it still holds that entry's start tag. editEntry takes the attributes from there.
        reader.reset(entries[i]);
        reader.readElementStart();
        if (vx::matches(reader, name1, value1, name2, value2)) return static_cast<std::ptrdiff_t>(i);
    }
    // An empty list and an empty first name both end here, since matches() accepts no empty first
    // name. Callers turn -1 into kNoElement.
    return -1;
}

}  // namespace

namespace vx {

// The attribute text comes by value because takeItem consumes it piece by piece.
int addEntry(EntryTexts& entries, std::string attributeText, const std::string& value) {
    rwsf::XmlAttributeSet attributes;
    // The first empty item ends the loop, so "Name=A,,Unit=kg" yields only Name=A. An empty text
    // yields an entry without attributes, which only the wildcard can read back.
    for (std::string item = takeItem(attributeText); !item.empty(); item = takeItem(attributeText)) {
        // An item without "=" names an attribute with an empty value.
        const auto eq = item.find('=');
        // Only the first "=" divides an item: "Rule=a=b" becomes the attribute Rule with the value
        // "a=b".
        if (eq == std::string::npos) attributes.add(rwsf::XmlName(item), std::string());
        else attributes.add(rwsf::XmlName(item.substr(0, eq)), item.substr(eq + 1));
    }
    // Both tests stand before any change to the list, which is what keeps it unchanged on a
    // refusal. The repeat test is needed because a text such as "Name=A,Name=B" can name one
    // attribute twice.
    if (repeatsAName(attributes) || !isWritableEntry(attributes, value)) return kNotValid;
    // Only the value goes through interfaceToStored; the attribute texts are passed on as given.
    // The entry is built outside the try block, so an exception from writing it reaches the
    // caller.
    std::string entry = writeEntry(attributes, interfaceToStored(value));

    // Only the append is guarded: a failure is reported on standard output
    // and the number of entries is returned all the same.
    try {
        entries.push_back(std::move(entry));
    } catch (const rwsf::Exception& e) {
        std::cout << kAppendToolkitFailure << kAppendToolkitFailureText << e.why() << '\n';
    } catch (const std::exception& e) {
        // A vector can fail to grow by passing its length limit or by running out of memory. The
        // three figures below help to tell these apart.
        std::cout << kAppendStdFailure << kAppendStdFailureText << e.what() << '\n';
        std::cout << kAppendMaxSize << kAppendMaxSizeText << entries.max_size() << '\n';
        std::cout << kAppendSize << kAppendSizeText << entries.size() << '\n';
        std::cout << kAppendCapacity << kAppendCapacityText << entries.capacity() << '\n';
    } catch (...) {
        std::cout << kAppendUnknownFailure << kAppendUnknownFailureText << '\n';
    }
    return static_cast<int>(entries.size());
}

// Takes name and value apart, so nothing is split: the value "a,b" stays one attribute value,
// where the text form would cut it at the comma. With a single attribute no name can repeat, and
// the append is not guarded here.
int addEntry(EntryTexts& entries, const std::string& attributeName, const std::string& attributeValue,
             const std::string& value) {
    rwsf::XmlAttributeSet attributes;
    attributes.add(rwsf::XmlName(attributeName), attributeValue);
    if (!isWritableEntry(attributes, value)) return kNotValid;
    entries.push_back(writeEntry(attributes, interfaceToStored(value)));
    return static_cast<int>(entries.size());
}

// Returns a position, so 0 means the first entry was changed; only a negative result is a failure.
int editEntry(EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
              const std::string& value2, const std::string& newValue) {
    rwsf::XmlReader reader;
    const std::ptrdiff_t at = firstMatch(entries, name1, value1, name2, value2, reader);
    if (at < 0) return kNoElement;
    // The entry keeps all its attributes, in order, without a default
    // namespace declaration.
    rwsf::XmlAttributeSet attributes = reader.getLastAttributes();
    // This has to precede the test below, which refuses any attribute named "xmlns".
    attributes.removeDefaultNamespaceAttribute();
    if (!isWritableEntry(attributes, newValue)) return kNotValid;
    // The whole entry text is written anew from the attributes and the new value; nothing else of
    // the old text is carried over. A name repeated in a loaded entry is not tested for here.
    entries[static_cast<std::size_t>(at)] = writeEntry(attributes, interfaceToStored(newValue));
    return static_cast<int>(at);
}

// The wildcard is switched off, so "*" is treated as an item without "=": its name becomes empty,
// nothing matches and the result is kNoElement.
int editEntry(EntryTexts& entries, const std::string& selector, const std::string& newValue) {
    Selector s;
    if (!makeSelector(selector, false, s)) return kNoElement;
    return editEntry(entries, s.name1, s.value1, s.name2, s.value2, newValue);
}

// Returns the number left, so 0 is a success: the only entry was removed. The position is
// available through removedAt alone, which is written only after a removal.
int deleteEntry(EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
                const std::string& value2, std::size_t* removedAt) {
    rwsf::XmlReader reader;
    const std::ptrdiff_t at = firstMatch(entries, name1, value1, name2, value2, reader);
    if (at < 0) return kNoElement;
    // Later entries move down by one, so positions returned by earlier calls may no longer fit.
    entries.erase(entries.begin() + at);
    if (removedAt) *removedAt = static_cast<std::size_t>(at);
    return static_cast<int>(entries.size());
}

int deleteEntry(EntryTexts& entries, const std::string& selector, std::size_t* removedAt) {
    Selector s;
    if (!makeSelector(selector, false, s)) return kNoElement;
    return deleteEntry(entries, s.name1, s.value1, s.name2, s.value2, removedAt);
}

// Texts and trivia are kept apart in the record's list, so both must be removed together. Deleting
// through texts() alone would leave the trivia behind.
int deleteEntry(Vantrel::EntryList& entries, const std::string& name1, const std::string& value1,
                const std::string& name2, const std::string& value2) {
    std::size_t removedAt = 0;
    const int left = deleteEntry(entries.texts(), name1, value1, name2, value2, &removedAt);
    // The test must include 0, the result when the last entry goes. On a failure removedAt is
    // still 0, and without the test the first entry's trivia would be erased.
    if (left >= 0) entries.eraseTriviaOf(removedAt);
    return left;
}

int deleteEntry(Vantrel::EntryList& entries, const std::string& selector) {
    std::size_t removedAt = 0;
    const int left = deleteEntry(entries.texts(), selector, &removedAt);
    if (left >= 0) entries.eraseTriviaOf(removedAt);
    return left;
}

// The result of the add needs no test for a refusal: "Name" is a valid attribute name and "0" a
// writable value.
EntryTexts defaultEntries() {
    EntryTexts entries;
    addEntry(entries, "Name=Default", "0");
    return entries;
}

}  // namespace vx

// The protected members: each one the free function and the one ending.

int VantrelXML::iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributes, std::string sValue) {
    return vx::endEntryOperation(*this, vx::addEntry(vEntries, std::move(sAttributes), sValue));
}

int VantrelXML::iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributeName,
                               std::string sAttributeValue, std::string sValue) {
    return vx::endEntryOperation(*this, vx::addEntry(vEntries, sAttributeName, sAttributeValue, sValue));
}

int VantrelXML::iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sName2, std::string sValue2, std::string sNewValue) {
    return vx::endEntryOperation(*this, vx::editEntry(vEntries, sName1, sValue1, sName2, sValue2, sNewValue));
}

int VantrelXML::iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sNewValue) {
    // The empty second name tells matches() to test the first attribute only.
    return vx::endEntryOperation(*this, vx::editEntry(vEntries, sName1, sValue1, {}, {}, sNewValue));
}

int VantrelXML::iEdit_Parameter(std::vector<std::string>& vEntries, std::string sSelector, std::string sNewValue) {
    return vx::endEntryOperation(*this, vx::editEntry(vEntries, sSelector, sNewValue));
}

int VantrelXML::iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                  std::string sName2, std::string sValue2) {
    // A caller's plain vector has no trivia, so the text-only delete is enough and removedAt stays
    // null.
    return vx::endEntryOperation(*this, vx::deleteEntry(vEntries, sName1, sValue1, sName2, sValue2));
}

int VantrelXML::iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1) {
    return vx::endEntryOperation(*this, vx::deleteEntry(vEntries, sName1, sValue1, {}, {}));
}

int VantrelXML::iDelete_Parameter(std::vector<std::string>& vEntries, std::string sSelector) {
    return vx::endEntryOperation(*this, vx::deleteEntry(vEntries, sSelector));
}

std::vector<std::string> VantrelXML::Create_Default_ParameterVector() { return vx::defaultEntries(); }
