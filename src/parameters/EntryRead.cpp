// SPDX-License-Identifier: MIT
// Reading entries from an entry list: the first entry a selector picks, or
// every entry at once with the wildcard "*". The same reading serves the
// caller's lists of texts and the records' own lists, which may be views of
// the loaded text.
#include <string_view>

#include "../document/ResultCodes.h"
#include "EntryOperations.h"
#include "EntryText.h"

namespace {

// Every entry, joined by ";" in both out texts. A ";" goes in only where the
// out text already holds something.
template <class List>
int readAll(const List& entries, std::string& attributes, std::string& value) {
    // Two entries Name=A with value 1 and Name=B with value 2 give "Name=A;Name=B" and "1;2", if
    // both out texts came in empty.
    rwsf::XmlReader reader;
    std::string converted;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        reader.reset(std::string_view(entries[i]));
        reader.readElementStart();
        // The content can be fetched only once the element has been read to its end, so this comes
        // before getLastContent().
        reader.readElementEnd();
        if (!attributes.empty()) attributes += ';';
        // The values "", "5" and "" come out as "5;", so the parts of the value text need not line
        // up with those of the attribute text.
        if (!value.empty()) value += ';';
        vx::appendAttributeText(reader, attributes);
        // storedToInterface overwrites its target, so the value passes through a separate text and
        // is then appended; writing straight into the out text would lose the earlier values.
        vx::storedToInterface(reader.getLastContent(), converted);
        value += converted;
    }
    return static_cast<int>(entries.size());
}

template <class List>
int readByKeys(const List& entries, const std::string& name1, const std::string& value1, const std::string& name2,
               const std::string& value2, std::string& attributes, std::string& value) {
    // With the wildcard the other keys are ignored. An empty list gives kNoElement instead of a
    // count of 0, and the out texts stay as they were.
    if (name1 == "*") return entries.empty() ? vx::kNoElement : readAll(entries, attributes, value);
    rwsf::XmlReader reader;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only the start tag is read until the selector matches.
        reader.reset(std::string_view(entries[i]));
        reader.readElementStart();
        if (!vx::matches(reader, name1, value1, name2, value2)) continue;
        // The attribute text is appended to whatever the caller passed in, while the value below
        // replaces the old text: an attribute text "x" becomes "xName=A".
        vx::appendAttributeText(reader, attributes);
        reader.readElementEnd();
        vx::storedToInterface(reader.getLastContent(), value);
        // A position, unlike the count the wildcard returns; 0 stands for the first entry.
        return static_cast<int>(i);
    }
    return vx::kNoElement;
}

template <class List>
int readBySelector(const List& entries, const std::string& selector, std::string& attributes, std::string& value) {
    vx::Selector s;
    // Allowing the wildcard leaves "*" in name1, and that name, not the selector's flag, is what
    // readByKeys tests.
    if (!vx::makeSelector(selector, true, s)) return vx::kNoElement;
    return readByKeys(entries, s.name1, s.value1, s.name2, s.value2, attributes, value);
}

}  // namespace

namespace vx {

// Both list types run through the same templates, which need only size(), empty() and elements
// that convert to a string_view.
int readEntry(const EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
              const std::string& value2, std::string& attributes, std::string& value) {
    return readByKeys(entries, name1, value1, name2, value2, attributes, value);
}

int readEntry(const EntryTexts& entries, const std::string& selector, std::string& attributes, std::string& value) {
    return readBySelector(entries, selector, attributes, value);
}

int readEntry(const Vantrel::EntryList& entries, const std::string& name1, const std::string& value1,
              const std::string& name2, const std::string& value2, std::string& attributes, std::string& value) {
    return readByKeys(entries, name1, value1, name2, value2, attributes, value);
}

int readEntry(const Vantrel::EntryList& entries, const std::string& selector, std::string& attributes,
              std::string& value) {
    return readBySelector(entries, selector, attributes, value);
}

}  // namespace vx

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sName2, std::string sValue2, std::string& sAttributes,
                                std::string& sValue) {
    // The read runs first and its result sets the error text. When nothing matches, both out texts
    // keep what the caller put in them.
    return vx::endEntryOperation(*this, vx::readEntry(vEntries, sName1, sValue1, sName2, sValue2, sAttributes, sValue));
}

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string& sAttributes, std::string& sValue) {
    // Empty second keys drop the second condition; "*" as the first name still reads every entry.
    return vx::endEntryOperation(*this, vx::readEntry(vEntries, sName1, sValue1, {}, {}, sAttributes, sValue));
}

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sSelector,
                                std::string& sAttributes, std::string& sValue) {
    return vx::endEntryOperation(*this, vx::readEntry(vEntries, sSelector, sAttributes, sValue));
}
