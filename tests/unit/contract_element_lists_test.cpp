// SPDX-License-Identifier: MIT
// The element-list contract, once for every family of elements: counting,
// reading by index, adding and deleting agree with each other. Each family
// is a small struct of its four public methods and the address of its list
// in the example document; the two places where families differ on purpose
// (what a read by index returns, what a delete that finds nothing returns)
// are members of that struct. Quirks beyond these have tests per family.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "TestSupport.h"
#include "VantrelXML.h"

namespace {

constexpr int kNoElement = -10004;
constexpr int kNotValid = -10000;
constexpr const char* kNoElementText = "NO_XML_STRUCTURE_ELEMENT:";

// What a successful read by index returns.
enum class IndexRead { One, TheIndex };
// What a delete that finds no element returns.
enum class MissingDelete { NoElement, CountLeft };

struct Element {
    std::string type;
    int id;
};

struct SystemStructures {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = false;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_SystemStructure(); }
    static int get(VantrelXML& x, int index, Element& e) { return x.iGetAttribute_SystemStructure(index, e.id); }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_SystemStructure(e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_SystemStructure(e.id); }
};

struct SystemGroups {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_SystemGroup(1); }
    static int get(VantrelXML& x, int index, Element& e) { return x.iGetAttribute_SystemGroup(1, index, e.type, e.id); }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_SystemGroup(1, e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_SystemGroup(1, e.type, e.id); }
};

struct Components {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_Component(1); }
    static int get(VantrelXML& x, int index, Element& e) { return x.iGetAttribute_Component(1, index, e.type, e.id); }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_Component(1, e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_Component(1, e.type, e.id); }
};

struct ComponentGroups {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_ComponentGroup(1, "Valve", 3); }
    static int get(VantrelXML& x, int index, Element& e) {
        return x.iGetAttribute_ComponentGroup(1, "Valve", 3, index, e.type, e.id);
    }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_ComponentGroup(1, "Valve", 3, e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_ComponentGroup(1, "Valve", 3, e.type, e.id); }
};

struct Controls {
    static constexpr IndexRead indexRead = IndexRead::TheIndex;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_Control(1); }
    static int get(VantrelXML& x, int index, Element& e) { return x.iGetAttribute_Control(1, index, e.type, e.id); }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_Control(1, e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_Control(1, e.type, e.id); }
};

// Control groups have no Id: they are named by type alone.
struct ControlGroups {
    static constexpr IndexRead indexRead = IndexRead::TheIndex;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = false;
    static int count(VantrelXML& x) { return x.iNumberOf_ControlGroup(1, "PID", 1); }
    static int get(VantrelXML& x, int index, Element& e) {
        return x.iGetAttribute_ControlGroup(1, "PID", 1, index, e.type);
    }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_ControlGroup(1, "PID", 1, e.type); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_ControlGroup(1, "PID", 1, e.type); }
};

struct Results {
    static constexpr IndexRead indexRead = IndexRead::TheIndex;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_Result(1); }
    static int get(VantrelXML& x, int index, Element& e) { return x.iGetAttribute_Result(1, index, e.type, e.id); }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_Result(1, e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_Result(1, e.type, e.id); }
};

struct ResultGroups {
    static constexpr IndexRead indexRead = IndexRead::TheIndex;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_ResultGroup(1, "Pressure", 1); }
    static int get(VantrelXML& x, int index, Element& e) {
        return x.iGetAttribute_ResultGroup(1, "Pressure", 1, index, e.type, e.id);
    }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_ResultGroup(1, "Pressure", 1, e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_ResultGroup(1, "Pressure", 1, e.type, e.id); }
};

// The information groups delete every match and answer with the number
// left, also when nothing matched.
struct SystemInformationGroups {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::CountLeft;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_SystemInformationGroup(); }
    static int get(VantrelXML& x, int index, Element& e) {
        return x.iGetAttribute_SystemInformationGroup(index, e.type, e.id);
    }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_SystemInformationGroup(e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_SystemInformationGroup(e.type, e.id); }
};

struct ProgramInformationGroups {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::CountLeft;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_ProgramInformationGroup(); }
    static int get(VantrelXML& x, int index, Element& e) {
        return x.iGetAttribute_ProgramInformationGroup(index, e.type, e.id);
    }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_ProgramInformationGroup(e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_ProgramInformationGroup(e.type, e.id); }
};

struct GlobalParameterGroups {
    static constexpr IndexRead indexRead = IndexRead::One;
    static constexpr MissingDelete missingDelete = MissingDelete::NoElement;
    static constexpr bool hasType = true;
    static constexpr bool hasId = true;
    static int count(VantrelXML& x) { return x.iNumberOf_GlobalParameterGroup(); }
    static int get(VantrelXML& x, int index, Element& e) {
        return x.iGetAttribute_GlobalParameterGroup(index, e.type, e.id);
    }
    static int add(VantrelXML& x, const Element& e) { return x.iAdd_GlobalParameterGroup(e.type, e.id); }
    static int remove(VantrelXML& x, const Element& e) { return x.iDelete_GlobalParameterGroup(e.type, e.id); }
};

template <class Family>
class ElementListContract : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(x.iLoad_XML_String(testing_support::exampleDocument()), 1) << x.sGetLastErrormsg();
    }

    // What a read by index of position `index` returns on success.
    static int readResult(int index) { return Family::indexRead == IndexRead::One ? 1 : index; }

    // An element no list of the example holds.
    static Element fresh() { return {Family::hasType ? "Added" : "", Family::hasId ? 77 : 0}; }

    VantrelXML x;
};

using Families =
    ::testing::Types<SystemStructures, SystemGroups, Components, ComponentGroups, Controls, ControlGroups, Results,
                     ResultGroups, SystemInformationGroups, ProgramInformationGroups, GlobalParameterGroups>;

// The families go by their index in Families (ElementListContract/1.Test
// is SystemGroups'), which keeps ctest's names short.
struct ByIndex {
    template <class T>
    static std::string GetName(int index) {
        return std::to_string(index);
    }
};

TYPED_TEST_SUITE(ElementListContract, Families, ByIndex);

// An added element is counted, is read back last by index with its type
// and Id, and a delete by the same type and Id takes it out again; the
// delete answers with the number left.
TYPED_TEST(ElementListContract, AddCountReadDeleteAgree) {
    VantrelXML& x = this->x;
    const int before = TypeParam::count(x);
    ASSERT_GE(before, 0) << x.sGetLastErrormsg();
    const Element added = this->fresh();
    const int addResult = TypeParam::add(x, added);
    // An add answers 1, or -10000 when the part around the element is then
    // not valid; the element is added either way.
    EXPECT_TRUE(addResult == 1 || addResult == kNotValid) << addResult;
    ASSERT_EQ(TypeParam::count(x), before + 1);

    Element read{"unset", -1};
    ASSERT_EQ(TypeParam::get(x, before, read), this->readResult(before));
    if (TypeParam::hasType) {
        EXPECT_EQ(read.type, added.type);
    }
    if (TypeParam::hasId) {
        EXPECT_EQ(read.id, added.id);
    }

    EXPECT_EQ(TypeParam::remove(x, added), before);
    EXPECT_EQ(TypeParam::count(x), before);
}

// Reading every index up to the count succeeds; every index outside fails
// with -10004 and the element text, leaving the out-arguments alone: the
// count itself, the ones after it, far beyond it, and below 0.
TYPED_TEST(ElementListContract, IndexesRunFromZeroToBelowTheCount) {
    VantrelXML& x = this->x;
    TypeParam::add(x, this->fresh());  // every list then holds at least one element
    const int count = TypeParam::count(x);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        Element read{};
        EXPECT_EQ(TypeParam::get(x, i, read), this->readResult(i)) << "index " << i;
    }
    for (int outside : {count, count + 1, 1000, -1, INT_MIN, INT_MAX}) {
        ASSERT_EQ(x.iLoad_XML_File("", "/no/such/directory/sentinel.xml"), -1000);  // another text to replace
        Element read{"untouched", -5};
        EXPECT_EQ(TypeParam::get(x, outside, read), kNoElement) << "index " << outside;
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
        EXPECT_EQ(read.type, "untouched");
        EXPECT_EQ(read.id, -5);
    }
}

// A delete of an element that is not there changes nothing; it answers
// -10004 with the element text, or, for the information groups, the
// unchanged count.
TYPED_TEST(ElementListContract, DeletingAMissingElementChangesNothing) {
    VantrelXML& x = this->x;
    const int before = TypeParam::count(x);
    std::string document, after;
    ASSERT_GE(x.iGet_XML_String(document), 0);
    const Element missing{TypeParam::hasType ? "NoSuchType" : "", 999};
    const int result = TypeParam::remove(x, missing);
    if (TypeParam::missingDelete == MissingDelete::NoElement) {
        EXPECT_EQ(result, kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    } else {
        EXPECT_EQ(result, before);
    }
    EXPECT_EQ(TypeParam::count(x), before);
    ASSERT_GE(x.iGet_XML_String(after), 0);
    EXPECT_EQ(after, document);
}

// Deletes go one element at a time from the front of the matches: two
// elements with the same type and Id leave one after the first delete
// (the information groups, which delete every match, leave none).
TYPED_TEST(ElementListContract, ADeleteRemovesTheFirstMatchOnly) {
    VantrelXML& x = this->x;
    const int before = TypeParam::count(x);
    const Element twin = this->fresh();
    TypeParam::add(x, twin);
    TypeParam::add(x, twin);
    ASSERT_EQ(TypeParam::count(x), before + 2);
    const int left = TypeParam::remove(x, twin);
    if (TypeParam::missingDelete == MissingDelete::CountLeft) {
        EXPECT_EQ(left, before);
    } else {
        EXPECT_EQ(left, before + 1);
        Element read{};
        ASSERT_EQ(TypeParam::get(x, before, read), this->readResult(before));
        if (TypeParam::hasType) {
            EXPECT_EQ(read.type, twin.type);
        }
    }
    EXPECT_EQ(TypeParam::count(x), left);
}

}  // namespace
