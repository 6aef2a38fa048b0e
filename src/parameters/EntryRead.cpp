// Reading entries from an entry list: the first entry a selector picks, or
// every entry at once with the wildcard "*".
#include "../document/ResultCodes.h"
#include "EntryOperations.h"
#include "EntryText.h"

namespace {

// Every entry, joined by ";" in both out texts. A ";" goes in only where the
// out text already holds something.
int readAll(const vx::EntryTexts& entries, std::string& attributes, std::string& value) {
    rwsf::XmlReader reader;
    std::string converted;
    for (const auto& entry : entries) {
        reader.reset(entry);
        reader.readElementStart();
        reader.readElementEnd();
        if (!attributes.empty()) attributes += ';';
        if (!value.empty()) value += ';';
        vx::appendAttributeText(reader, attributes);
        vx::storedToInterface(reader.getLastContent(), converted);
        value += converted;
    }
    return static_cast<int>(entries.size());
}

}  // namespace

namespace vx {

int readEntry(const EntryTexts& entries, const std::string& name1, const std::string& value1, const std::string& name2,
              const std::string& value2, std::string& attributes, std::string& value) {
    if (name1 == "*") return entries.empty() ? kNoElement : readAll(entries, attributes, value);
    rwsf::XmlReader reader;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only the start tag is read until the selector matches.
        reader.reset(entries[i]);
        reader.readElementStart();
        if (!matches(reader, name1, value1, name2, value2)) continue;
        appendAttributeText(reader, attributes);
        reader.readElementEnd();
        storedToInterface(reader.getLastContent(), value);
        return static_cast<int>(i);
    }
    return kNoElement;
}

int readEntry(const EntryTexts& entries, const std::string& selector, std::string& attributes, std::string& value) {
    Selector s;
    if (!makeSelector(selector, true, s)) return kNoElement;
    return readEntry(entries, s.name1, s.value1, s.name2, s.value2, attributes, value);
}

}  // namespace vx

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sName2, std::string sValue2, std::string& sAttributes,
                                std::string& sValue) {
    return vx::endEntryOperation(*this, vx::readEntry(vEntries, sName1, sValue1, sName2, sValue2, sAttributes, sValue));
}

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string& sAttributes, std::string& sValue) {
    return vx::endEntryOperation(*this, vx::readEntry(vEntries, sName1, sValue1, {}, {}, sAttributes, sValue));
}

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sSelector,
                                std::string& sAttributes, std::string& sValue) {
    return vx::endEntryOperation(*this, vx::readEntry(vEntries, sSelector, sAttributes, sValue));
}
