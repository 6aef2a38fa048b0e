// SPDX-License-Identifier: MIT
// Helpers for the tests of controls, control groups, results, result groups
// and result tables: loading the fixtures of tests/fixtures/blocks, and
// reading lists and entries back in a form that compares in one
// expectation. Saving, reloading and the foreign error text come from the
// structures' helpers.
#ifndef VANTRELXML_TESTS_BLOCKS_SUPPORT_H
#define VANTRELXML_TESTS_BLOCKS_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structures_support.h"

namespace blocks_test {

using structures_test::Entry;
using structures_test::kNoElement;
using structures_test::kNoElementText;
using structures_test::kNotLoaded;
using structures_test::kNotValid;
using structures_test::kNotValidText;
using structures_test::leaveForeignErrorText;
using structures_test::reloaded;
using structures_test::xmlOf;

constexpr int kNoHeaderGroup = -10006;
constexpr int kNoDataGroup = -10007;
constexpr int kNoPermissions = -1002;

// Loads tests/fixtures/blocks/<name> into x and returns the load's verdict.
inline int loadFixture(VantrelXML& x, const std::string& name) {
    const std::string text = testing_support::readFile(testing_support::fixturePath("blocks/" + name));
    EXPECT_FALSE(text.empty()) << "missing fixture " << name;
    return x.iLoad_XML_String(text);
}

// "type/Id" of every element that an index lookup reaches, from index 0 on
// until the lookup stops answering with the index itself.
template <class ReadAt>
std::vector<std::string> listByIndex(ReadAt readAt) {
    std::vector<std::string> out;
    std::string type;
    int id = 0;
    for (int i = 0; readAt(i, type, id) == i; ++i) out.push_back(type + "/" + std::to_string(id));
    return out;
}

inline std::vector<std::string> controls(VantrelXML& x, int structureId) {
    return listByIndex([&](int i, std::string& t, int& id) { return x.iGetAttribute_Control(structureId, i, t, id); });
}

inline std::vector<std::string> results(VantrelXML& x, int structureId) {
    return listByIndex([&](int i, std::string& t, int& id) { return x.iGetAttribute_Result(structureId, i, t, id); });
}

inline std::vector<std::string> resultGroups(VantrelXML& x, int structureId, const std::string& resultType,
                                             int resultId) {
    return listByIndex([&](int i, std::string& t, int& id) {
        return x.iGetAttribute_ResultGroup(structureId, resultType, resultId, i, t, id);
    });
}

// The types of a control's groups in list order.
inline std::vector<std::string> controlGroups(VantrelXML& x, int structureId, const std::string& controlType,
                                              int controlId) {
    std::vector<std::string> out;
    std::string type;
    for (int i = 0; x.iGetAttribute_ControlGroup(structureId, controlType, controlId, i, type) == i; ++i)
        out.push_back(type);
    return out;
}

inline Entry controlGroupEntry(VantrelXML& x, int structureId, const std::string& controlType, int controlId,
                               const std::string& groupType, const std::string& selector) {
    Entry e{0, "", ""};
    e.result =
        x.iRead_ControlGroup_Parameter(structureId, controlType, controlId, groupType, selector, e.attributes, e.value);
    return e;
}

inline Entry resultGroupEntry(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                              const std::string& groupType, int groupId, const std::string& selector) {
    Entry e{0, "", ""};
    e.result = x.iRead_ResultGroup_Parameter(structureId, resultType, resultId, groupType, groupId, selector,
                                             e.attributes, e.value);
    return e;
}

// Expects a failure with the element text: the result, and the error text
// that replaced the foreign one left before the call.
#define EXPECT_NO_ELEMENT(x, call)                                  \
  do {                                                              \
    blocks_test::leaveForeignErrorText(x);                          \
    EXPECT_EQ((call), blocks_test::kNoElement);                     \
    EXPECT_EQ((x).sGetLastErrormsg(), blocks_test::kNoElementText); \
  } while (false)

}  // namespace blocks_test

#endif
