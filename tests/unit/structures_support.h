// SPDX-License-Identifier: MIT
// Helpers for the tests of structures, system groups, components and
// component groups: loading the fixtures of tests/fixtures/structures,
// reloading a document from its saved text, and reading lists back in a
// form that compares in one expectation.
#ifndef VANTRELXML_TESTS_STRUCTURES_SUPPORT_H
#define VANTRELXML_TESTS_STRUCTURES_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "TestableVantrelXML.h"

namespace structures_test {

constexpr int kNotValid = -10000;
constexpr int kNotLoaded = -10003;
constexpr int kNoElement = -10004;
constexpr const char* kNoElementText = "NO_XML_STRUCTURE_ELEMENT:";
constexpr const char* kNotValidText = "NOT_VALID:";

// Loads tests/fixtures/structures/<name> into x and returns the load's
// verdict (1, or -10000 for a document that loads but is not valid).
inline int loadFixture(VantrelXML& x, const std::string& name) {
    const std::string text = testing_support::readFile(testing_support::fixturePath("structures/" + name));
    EXPECT_FALSE(text.empty()) << "missing fixture " << name;
    return x.iLoad_XML_String(text);
}

// Puts a failure text into x that none of the tested methods writes: a load
// of a missing file, which changes nothing else. Returns that text.
inline std::string leaveForeignErrorText(VantrelXML& x) {
    EXPECT_EQ(x.iLoad_XML_File("", "/no/such/directory/sentinel.xml"), -1000);
    return x.sGetLastErrormsg();
}

// The document of x as saved text.
inline std::string xmlOf(VantrelXML& x) {
    std::string text;
    const int result = x.iGet_XML_String(text);
    EXPECT_TRUE(result == 1 || result == kNotValid) << "iGet_XML_String gave " << result;
    return text;
}

// A new object holding the document that x saves.
inline std::unique_ptr<TestableVantrelXML> reloaded(VantrelXML& x) {
    auto copy = std::make_unique<TestableVantrelXML>();
    const int result = copy->iLoad_XML_String(xmlOf(x));
    EXPECT_TRUE(result == 1 || result == kNotValid) << "reload gave " << result;
    return copy;
}

// The text of the structure element at `position` (0-based) in saved text.
inline std::string structureElement(const std::string& xml, int position) {
    const std::string open = "<Vantrel:SystemStructure", close = "</Vantrel:SystemStructure>";
    std::size_t begin = xml.find(open);
    for (int i = 0; i < position && begin != std::string::npos; ++i) begin = xml.find(open, begin + 1);
    if (begin == std::string::npos) return std::string();
    const std::size_t end = xml.find(close, begin);
    return end == std::string::npos ? std::string() : xml.substr(begin, end + close.size() - begin);
}

// One entry read back: the read's result and the two out texts.
struct Entry {
    int result;
    std::string attributes;
    std::string value;
};

inline Entry structureEntry(VantrelXML& x, int structureId, const std::string& selector) {
    Entry e{0, "", ""};
    e.result = x.iRead_SystemStructure_Parameter(structureId, selector, e.attributes, e.value);
    return e;
}

inline Entry systemGroupEntry(VantrelXML& x, int structureId, const std::string& type, int id,
                              const std::string& selector) {
    Entry e{0, "", ""};
    e.result = x.iRead_SystemGroup_Parameter(structureId, type, id, selector, e.attributes, e.value);
    return e;
}

inline Entry componentGroupEntry(VantrelXML& x, int structureId, const std::string& componentType, int componentId,
                                 const std::string& groupType, int groupId, const std::string& selector) {
    Entry e{0, "", ""};
    e.result = x.iRead_ComponentGroup_Parameter(structureId, componentType, componentId, groupType, groupId, selector,
                                                e.attributes, e.value);
    return e;
}

// The Ids of all structures in list order.
inline std::vector<int> structureIds(VantrelXML& x) {
    std::vector<int> ids;
    int id = 0;
    while (x.iGetAttribute_SystemStructure(static_cast<int>(ids.size()), id) == 1) ids.push_back(id);
    return ids;
}

// "type/Id" of every element of a list, in list order, read by position
// until the position is out of range.
template <class ReadAt>
std::vector<std::string> typesAndIds(ReadAt readAt) {
    std::vector<std::string> out;
    std::string type;
    int id = 0;
    while (readAt(static_cast<int>(out.size()), type, id) == 1) out.push_back(type + "/" + std::to_string(id));
    return out;
}

inline std::vector<std::string> systemGroups(VantrelXML& x, int structureId) {
    return typesAndIds(
        [&](int i, std::string& t, int& id) { return x.iGetAttribute_SystemGroup(structureId, i, t, id); });
}

inline std::vector<std::string> components(VantrelXML& x, int structureId) {
    return typesAndIds(
        [&](int i, std::string& t, int& id) { return x.iGetAttribute_Component(structureId, i, t, id); });
}

inline std::vector<std::string> componentGroups(VantrelXML& x, int structureId, const std::string& componentType,
                                                int componentId) {
    return typesAndIds([&](int i, std::string& t, int& id) {
        return x.iGetAttribute_ComponentGroup(structureId, componentType, componentId, i, t, id);
    });
}

// The value of the entry Name=Label of a group, or "error <code>" when the
// read fails, so that a table can name the group it expects to reach.
inline std::string labelOf(const Entry& e) { return e.result >= 0 ? e.value : "error " + std::to_string(e.result); }

inline std::string systemGroupLabel(VantrelXML& x, int structureId, const std::string& type, int id) {
    return labelOf(systemGroupEntry(x, structureId, type, id, "Name=Label"));
}

inline std::string componentGroupLabel(VantrelXML& x, int structureId, const std::string& componentType,
                                       int componentId, const std::string& groupType, int groupId) {
    return labelOf(componentGroupEntry(x, structureId, componentType, componentId, groupType, groupId, "Name=Label"));
}

// All entries of a group as the wildcard read gives them: "attributes | values".
inline std::string everyEntry(const Entry& e) {
    return e.result >= 0 ? e.attributes + " | " + e.value : "error " + std::to_string(e.result);
}

// One call of a public method, named for test listings.
struct NamedCall {
    const char* name;
    std::function<int(TestableVantrelXML&)> call;
};

inline void PrintTo(const NamedCall& c, std::ostream* out) { *out << c.name; }

inline std::string callName(const ::testing::TestParamInfo<NamedCall>& info) { return info.param.name; }

}  // namespace structures_test

#endif
