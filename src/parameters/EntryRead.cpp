// Reading entries from an entry list: the first entry a selector picks, or
// every entry at once with the wildcard "*".
#include "../document/MethodPattern.h"
#include "../document/ResultCodes.h"
#include "EntryText.h"

namespace {

// Every entry, joined by ";" in both out texts. A ";" goes in only where the
// out text already holds something.
int readAll(const std::vector<std::string>& entries, std::string& attributes, std::string& value) {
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

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sName2, std::string sValue2, std::string& sAttributes,
                                std::string& sValue) {
    if (sName1 == "*") {
        if (vEntries.empty()) return vx::endWith(*this, vx::kNoElement);
        return readAll(vEntries, sAttributes, sValue);
    }
    rwsf::XmlReader reader;
    for (std::size_t i = 0; i < vEntries.size(); ++i) {
        // Only the start tag is read until the selector matches.
        reader.reset(vEntries[i]);
        reader.readElementStart();
        if (!vx::matches(reader, sName1, sValue1, sName2, sValue2)) continue;
        vx::appendAttributeText(reader, sAttributes);
        reader.readElementEnd();
        vx::storedToInterface(reader.getLastContent(), sValue);
        return static_cast<int>(i);
    }
    return vx::endWith(*this, vx::kNoElement);
}

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string& sAttributes, std::string& sValue) {
    return iRead_Parameter(vEntries, sName1, sValue1, std::string(), std::string(), sAttributes, sValue);
}

int VantrelXML::iRead_Parameter(const std::vector<std::string>& vEntries, std::string sSelector,
                                std::string& sAttributes, std::string& sValue) {
    vx::Selector s;
    if (!vx::makeSelector(sSelector, true, s)) return vx::endWith(*this, vx::kNoElement);
    const int result = iRead_Parameter(vEntries, s.name1, s.value1, s.name2, s.value2, sAttributes, sValue);
    return vx::endWith(*this, result);
}
