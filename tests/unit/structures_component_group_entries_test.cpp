// SPDX-License-Identifier: MIT
// The entries of one component group: the public methods in both forms (with
// a group Id, and without one for the first group of the type) and the two
// forms of the protected dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structures_support.h"

namespace {

using namespace structures_test;
using X = TestableVantrelXML;  // the object a table's calls run on

// In tool.xml, (Curve, 3) of (Valve, 3) in structure 1 holds Name=Kv,Number=1
// 4.2 and Name=Kv,Number=2 5.1; (Curve, 5) holds Name=Kv,Number=1 7.7;
// (Data, 1) holds nothing.
class ComponentGroupEntries : public ::testing::Test {
protected:
    // A fresh object is loaded for each test, so edits in one test cannot reach another. The fatal
    // assertion here keeps the test body from running on a document that did not load.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

// Reads with the wildcard in (Valve, 3) of structure 1 and flattens the answer to one string, so a
// single comparison covers selectors, values and their order. For (Curve, 5) of the untouched
// fixture it gives "Name=Kv,Number=1 | 7.7". A groupId of 0 stands for the first group of the
// type.
std::string entriesOf(VantrelXML& x, const std::string& groupType, int groupId) {
    return everyEntry(componentGroupEntry(x, 1, "Valve", 3, groupType, groupId, "*"));
}

// The untouched state of (Curve, 3): selectors joined by semicolons, a bar, then the values in the
// same order. The dispatcher table uses it too, for rows that must leave the group alone.
constexpr const char* kCurveThree = "Name=Kv,Number=1;Name=Kv,Number=2 | 4.2;5.1";

TEST_F(ComponentGroupEntries, CountsTheEntriesOfTheAddressedGroup) {
    // An error text is put in place beforehand and must still be there at the end: a call that
    // succeeds neither clears nor replaces the last message.
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 3), 2);
    EXPECT_EQ(x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 5), 1);
    EXPECT_EQ(x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve"), 2);    // the first Curve
    EXPECT_EQ(x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Data", 1), 0);  // empty is a success
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

TEST_F(ComponentGroupEntries, ReadsFromTheGroupItAddresses) {
    const std::string before = leaveForeignErrorText(x);
    Entry e{0, "", ""};
    // Name=Kv fits both entries of the group and the first one wins. The result is the zero-based
    // position of the entry, here 0, and the attributes come back complete, with the Number that
    // the selector left out.
    EXPECT_EQ(x.iRead_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Kv", e.attributes, e.value), 0);
    EXPECT_EQ(e.attributes, "Name=Kv,Number=1");
    EXPECT_EQ(e.value, "4.2");  // the short form reads the group with Id 3
    e = componentGroupEntry(x, 1, "Valve", 3, "Curve", 5, "Name=Kv");
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.value, "7.7");
    // With the Number given the selector fits only the second entry, hence position 1.
    e = componentGroupEntry(x, 1, "Valve", 3, "Curve", 3, "Name=Kv,Number=2");
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.attributes, "Name=Kv,Number=2");
    EXPECT_EQ(e.value, "5.1");
    EXPECT_EQ(entriesOf(x, "Curve", 0), kCurveThree);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

TEST_F(ComponentGroupEntries, ChangesThroughTheLongFormSurviveReload) {
    const std::string before = leaveForeignErrorText(x);
    // An edit returns the position of the changed entry, here 0.
    EXPECT_EQ(x.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 5, "Name=Kv", "8.8"), 0);
    // A delete returns how many entries are left, not the position it removed: two entries less
    // one is 1.
    EXPECT_EQ(x.iDelete_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 3, "Name=Kv,Number=2"), 1);
    // An add returns the new number of entries, so the empty group gives 1. The accented letters
    // are single bytes, not UTF-8 sequences, and the same bytes must come back after the reload.
    EXPECT_EQ(x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Data", 1, "Name=Note,Lang=fr", "d\xE9j\xE0"), 1);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    // The results are read from the reloaded object, not from x, so a change that never reached
    // the saved document would show.
    auto back = reloaded(x);
    EXPECT_EQ(entriesOf(*back, "Curve", 5), "Name=Kv,Number=1 | 8.8");
    EXPECT_EQ(entriesOf(*back, "Curve", 3), "Name=Kv,Number=1 | 4.2");
    EXPECT_EQ(entriesOf(*back, "Data", 1), "Name=Note,Lang=fr | d\xE9j\xE0");
}

TEST_F(ComponentGroupEntries, ShortFormChangesReachFirstOfType) {
    // The second of two entries is changed, so the result is position 1; the add after it then
    // makes three entries and returns 3.
    EXPECT_EQ(x.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Kv,Number=2", "6"), 1);
    EXPECT_EQ(x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Kv,Number=3", "7"), 3);
    // Of the three entries that fit Name=Kv only the first, Number=1, goes, and 2 are left. The
    // others keep their numbers 2 and 3 and are not counted anew.
    EXPECT_EQ(x.iDelete_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Kv"), 2);
    EXPECT_EQ(x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Data", "Name=Only", "1"), 1);
    auto back = reloaded(x);
    EXPECT_EQ(entriesOf(*back, "Curve", 3), "Name=Kv,Number=2;Name=Kv,Number=3 | 6;7");
    EXPECT_EQ(entriesOf(*back, "Curve", 5), "Name=Kv,Number=1 | 7.7");  // untouched
    EXPECT_EQ(entriesOf(*back, "Data", 1), "Name=Only | 1");
}

TEST(ComponentGroupEntriesFirstOfType, ShortFormsReachFirstWithoutId) {
    TestableVantrelXML x;
    // This needs another document than the fixture class loads: one where the first group of the
    // type cannot be addressed by an Id at all.
    ASSERT_EQ(loadFixture(x, "duplicates.xml"), 1);
    // The first Curve of (Valve, 3) has no Id; (Curve, 3) follows it.
    std::string attributes, value;
    EXPECT_EQ(x.iRead_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Label", attributes, value), 0);
    EXPECT_EQ(value, "no id");
    EXPECT_EQ(x.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Label", "edited"), 0);
    // The group held only the Label entry, so the add returns 2, and the delete below returns 1
    // again.
    EXPECT_EQ(x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Extra", "1"), 2);
    EXPECT_EQ(x.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve"), 2);
    EXPECT_EQ(x.iDelete_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Extra"), 1);
    auto back = reloaded(x);
    EXPECT_EQ(everyEntry(componentGroupEntry(*back, 1, "Valve", 3, "Curve", 0, "*")), "Name=Label | edited");
    // The following group, which does have Id 3, must still carry its own label: none of the short
    // calls above may have slipped through to it.
    EXPECT_EQ(componentGroupLabel(*back, 1, "Valve", 3, "Curve", 3), "first curve");
}

TEST_F(ComponentGroupEntries, FailedOperationsSetTheTextAndChangeNothing) {
    // The document is captured once and compared once after the loop. All cases run on the same
    // object, so a change made by any one of them shows in that last comparison.
    const std::string xml = xmlOf(x);
    std::string attributes, value;
    const NamedCall cases[] = {
        {"read of a missing entry",
         [&](X& o) {
             return o.iRead_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 3, "Name=Cv", attributes, value);
         }},
        {"read of an empty list",
         [&](X& o) { return o.iRead_ComponentGroup_Parameter(1, "Valve", 3, "Data", "*", attributes, value); }},
        {"read by a Number that no entry has",
         [&](X& o) {
             // (Curve, 5) has a Kv entry, but with Number 1. A selector must fit in all its parts,
             // so the matching name alone does not help.
             return o.iRead_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 5, "Name=Kv,Number=2", attributes, value);
         }},
        {"edit of a missing entry",
         [](X& o) { return o.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 3, "Name=Cv", "1"); }},
        {"edit with the wildcard",
         [](X& o) { return o.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "*", "1"); }},
        {"delete of a missing entry",
         [](X& o) { return o.iDelete_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 3, "Name=Cv"); }},
        {"delete in an empty list",
         [](X& o) { return o.iDelete_ComponentGroup_Parameter(1, "Valve", 3, "Data", "Name=Kv"); }},
        {"count in a group of a missing Id",
         [](X& o) { return o.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 4); }},
        {"count in a group type of another case",
         [](X& o) { return o.iNumberOf_ComponentGroup_Parameter(1, "Valve", 3, "curve"); }},
        {"add to a group type with a trailing blank",
         [](X& o) { return o.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Curve ", "Name=A", "1"); }},
        {"add in a component type of another case",
         [](X& o) { return o.iAdd_ComponentGroup_Parameter(1, "valve", 3, "Curve", 3, "Name=A", "1"); }},
        {"edit in a missing component",
         [](X& o) { return o.iEdit_ComponentGroup_Parameter(1, "Pump", 4, "Curve", "Name=Kv", "1"); }},
        {"delete in the second structure 1",
         [](X& o) { return o.iDelete_ComponentGroup_Parameter(1, "OnlyHere", 9, "OnlyHere", 9, "Name=A"); }},
        {"count in a missing structure",
         [](X& o) { return o.iNumberOf_ComponentGroup_Parameter(3, "Valve", 3, "Curve", 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The foreign text is put back before each case. Without this the text left by the
        // previous case would satisfy the check below even if the current call set none.
        leaveForeignErrorText(x);
        EXPECT_EQ(c.call(x), kNoElement);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(xmlOf(x), xml);
}

TEST_F(ComponentGroupEntries, AnEntryThatCannotBeWrittenKeepsItsReason) {
    const std::string xml = xmlOf(x);
    EXPECT_EQ(x.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "1st=a", "x"), kNotValid);  // no XML name
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    // The entry exists, so only the value can be the reason for the refusal: XML 1.0 does not
    // allow the control character 2. The result must be kNotValid, not the kNoElement of a failed
    // search.
    EXPECT_EQ(x.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 3, "Name=Kv", "\x02"), kNotValid);
    EXPECT_EQ(x.sGetLastErrormsg(), kNotValidText);
    EXPECT_EQ(xmlOf(x), xml);
}

// --- The loaded flag --------------------------------------------------------------

class ComponentGroupEntriesNotLoaded : public ::testing::TestWithParam<NamedCall> {};

TEST_P(ComponentGroupEntriesNotLoaded, NotLoaded) {
    TestableVantrelXML x;
    // Structure 1 is added by hand, so the object has content while its loaded flag is still
    // unset. The calls must go by the flag, not by whether there is something to search.
    x.iAdd_SystemStructure(1);
    const std::string before = leaveForeignErrorText(x);
    EXPECT_EQ(GetParam().call(x), kNotLoaded);
    // Unlike a failed search, a refusal for the missing load leaves the last message as it was.
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

// The types V and C name nothing in the document. The expected kNotLoaded therefore also shows
// that the flag is tested before the search, which would end in kNoElement.
INSTANTIATE_TEST_SUITE_P(
    Each, ComponentGroupEntriesNotLoaded,
    ::testing::Values(
        NamedCall{"NumberOf", [](X& x) { return x.iNumberOf_ComponentGroup_Parameter(1, "V", 3, "C", 3); }},
        NamedCall{"NumberOfFirstOfType", [](X& x) { return x.iNumberOf_ComponentGroup_Parameter(1, "V", 3, "C"); }},
        NamedCall{"Read",
                  [](X& x) {
                      std::string a, v;
                      return x.iRead_ComponentGroup_Parameter(1, "V", 3, "C", 3, "*", a, v);
                  }},
        NamedCall{"ReadFirstOfType",
                  [](X& x) {
                      std::string a, v;
                      return x.iRead_ComponentGroup_Parameter(1, "V", 3, "C", "*", a, v);
                  }},
        NamedCall{"Edit", [](X& x) { return x.iEdit_ComponentGroup_Parameter(1, "V", 3, "C", 3, "Name=A", "1"); }},
        NamedCall{"EditFirstOfType",
                  [](X& x) { return x.iEdit_ComponentGroup_Parameter(1, "V", 3, "C", "Name=A", "1"); }},
        NamedCall{"Delete", [](X& x) { return x.iDelete_ComponentGroup_Parameter(1, "V", 3, "C", 3, "Name=A"); }},
        NamedCall{"DeleteFirstOfType",
                  [](X& x) { return x.iDelete_ComponentGroup_Parameter(1, "V", 3, "C", "Name=A"); }},
        NamedCall{"Add", [](X& x) { return x.iAdd_ComponentGroup_Parameter(1, "V", 3, "C", 3, "Name=A", "1"); }},
        NamedCall{"AddFirstOfType",
                  [](X& x) { return x.iAdd_ComponentGroup_Parameter(1, "V", 3, "C", "Name=A", "1"); }}),
    callName);

// --- The protected dispatcher, both forms -------------------------------------------

// One dispatcher call on (Curve, groupId) of (Valve, 3); the nine-argument
// form takes `text` as the parameter name, the ten-argument form takes it
// as the first key and `key2` as the second.
struct DispatchCase {
    const char* name;
    bool keyed;  // the ten-argument form
    // 1 counts, 2 reads, 3 edits, 4 deletes and 5 adds. The rows with 0 and 6 check that a code
    // just outside this range gives kNoElement and leaves both references alone.
    int code;
    // 0 addresses the first group of the type, as the short public forms do.
    int groupId;
    const char* text;
    // Only passed when keyed is true. A read takes it as the Number, and an empty one leaves the
    // Number out of the search.
    const char* key2;
    // For an add, the attributes of the new entry; a successful read overwrites it with those of
    // the entry found.
    const char* ref1;
    // The new value for an edit or an add; a successful read stores the value found here.
    const char* ref2;
    // The position for an edit or a read of one entry; the number of entries for a count, a
    // wildcard read, an add or a delete.
    int result;
    const char* ref1After;
    const char* ref2After;
    const char* entriesAfter;  // of (Curve, 3)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DispatchCase. Failure messages then show the row's name.
void PrintTo(const DispatchCase& c, std::ostream* out) { *out << c.name; }

// The keyed rows show where the forms differ. With keys Kv and 2 a read finds the second entry
// (5.1), but an edit ignores the 2 and changes the first, 4.2 to 9, with result 0; a delete
// likewise removes the first. In the keyed form "Name=Kv" is taken whole as a name to look for,
// not parsed as a selector, so it finds nothing. An add in either form ignores the text and keys
// and builds the entry from the two references.
const DispatchCase kDispatchCases[] = {
    {"PlainCount", false, 1, 3, "", "", "", "", 2, "", "", kCurveThree},
    {"PlainCountFirstOfType", false, 1, 0, "", "", "", "", 2, "", "", kCurveThree},
    {"PlainReadBySelector", false, 2, 3, "Name=Kv,Number=2", "", "", "", 1, "Name=Kv,Number=2", "5.1", kCurveThree},
    {"PlainReadWildcard", false, 2, 0, "*", "", "", "", 2, "Name=Kv,Number=1;Name=Kv,Number=2", "4.2;5.1", kCurveThree},
    {"PlainEdit", false, 3, 3, "Name=Kv,Number=2", "", "", "9", 1, "", "9",
     "Name=Kv,Number=1;Name=Kv,Number=2 | 4.2;9"},
    {"PlainDeleteTakesFirst", false, 4, 3, "Name=Kv", "", "", "", 1, "", "", "Name=Kv,Number=2 | 5.1"},
    {"PlainAdd", false, 5, 3, "ignored", "", "Name=Cv", "1", 3, "Name=Cv", "1",
     "Name=Kv,Number=1;Name=Kv,Number=2;Name=Cv | 4.2;5.1;1"},
    {"PlainCodeZero", false, 0, 3, "Name=Kv", "", "Name=Cv", "1", kNoElement, "Name=Cv", "1", kCurveThree},
    {"PlainCodeSix", false, 6, 3, "Name=Kv", "", "Name=Cv", "1", kNoElement, "Name=Cv", "1", kCurveThree},
    {"PlainReadInAMissingGroup", false, 2, 4, "Name=Kv", "", "", "", kNoElement, "", "", kCurveThree},
    {"KeyedCount", true, 1, 3, "", "", "", "", 2, "", "", kCurveThree},
    {"KeyedReadByNameAlone", true, 2, 3, "Kv", "", "", "", 0, "Name=Kv,Number=1", "4.2", kCurveThree},
    {"KeyedReadByNameAndNumber", true, 2, 3, "Kv", "2", "", "", 1, "Name=Kv,Number=2", "5.1", kCurveThree},
    {"KeyedReadByAMissingNumber", true, 2, 3, "Kv", "3", "", "", kNoElement, "", "", kCurveThree},
    {"KeyedReadTextIsValue", true, 2, 3, "Name=Kv", "", "", "", kNoElement, "", "", kCurveThree},
    {"KeyedEditKeysOnNameAlone", true, 3, 3, "Kv", "2", "", "9", 0, "", "9",
     "Name=Kv,Number=1;Name=Kv,Number=2 | 9;5.1"},
    {"KeyedEditOfAMissingName", true, 3, 3, "Cv", "", "", "9", kNoElement, "", "9", kCurveThree},
    {"KeyedDeleteKeysOnNameAlone", true, 4, 3, "Kv", "2", "", "", 1, "", "", "Name=Kv,Number=2 | 5.1"},
    {"KeyedAddIsThePlainAdd", true, 5, 3, "Kv", "7", "Name=Kv,Number=3", "6", 3, "Name=Kv,Number=3", "6",
     "Name=Kv,Number=1;Name=Kv,Number=2;Name=Kv,Number=3 | 4.2;5.1;6"},
    {"KeyedCodeZero", true, 0, 3, "Kv", "", "Name=Cv", "1", kNoElement, "Name=Cv", "1", kCurveThree},
    {"KeyedCodeSix", true, 6, 3, "Kv", "", "Name=Cv", "1", kNoElement, "Name=Cv", "1", kCurveThree},
};

class ComponentGroupDispatcher : public ::testing::TestWithParam<DispatchCase> {
protected:
    // Each row starts from a newly loaded document, so the rows do not depend on their order.
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tool.xml"), 1); }
    TestableVantrelXML x;
};

TEST_P(ComponentGroupDispatcher, RunCode) {
    const DispatchCase& c = GetParam();
    const std::string before = leaveForeignErrorText(x);
    // The dispatcher takes these by reference and may write to them, so the row's constants are
    // copied first.
    std::string ref1 = c.ref1, ref2 = c.ref2;
    // The two forms are overloads told apart only by the number of arguments; key2 is the extra
    // one.
    const int result =
        c.keyed ? x.iComponentGroup_Parameter(c.code, 1, "Valve", 3, "Curve", c.groupId, c.text, c.key2, ref1, ref2)
                : x.iComponentGroup_Parameter(c.code, 1, "Valve", 3, "Curve", c.groupId, c.text, ref1, ref2);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ref1, c.ref1After);
    EXPECT_EQ(ref2, c.ref2After);
    // Every failing row expects kNoElement, so one text serves them all. A row that fails with
    // another code would need its own expected text.
    EXPECT_EQ(x.sGetLastErrormsg(), c.result < 0 ? std::string(kNoElementText) : before);
    auto back = reloaded(x);
    EXPECT_EQ(entriesOf(*back, "Curve", 3), c.entriesAfter);
    EXPECT_EQ(entriesOf(*back, "Curve", 5), "Name=Kv,Number=1 | 7.7");  // never touched
}

// The row's name becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Codes, ComponentGroupDispatcher, ::testing::ValuesIn(kDispatchCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

TEST(ComponentGroupDispatcherFlag, NeitherFormTestsTheLoadedFlag) {
    TestableVantrelXML x;
    std::string ref1, ref2;
    leaveForeignErrorText(x);
    // Not -10003: the empty root is searched and holds no structure.
    EXPECT_EQ(x.iComponentGroup_Parameter(1, 1, "Valve", 3, "Curve", 3, "", ref1, ref2), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    // Restored so that the text checked next must come from the second call, not from the first.
    leaveForeignErrorText(x);
    EXPECT_EQ(x.iComponentGroup_Parameter(1, 1, "Valve", 3, "Curve", 3, "", "", ref1, ref2), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
}

}  // namespace
