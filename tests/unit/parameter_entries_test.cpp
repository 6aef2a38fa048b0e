// SPDX-License-Identifier: MIT
// Parameter entries: attribute texts, selectors, reading, changing, and the
// round trip of every value and attribute byte for byte.
#include <gtest/gtest.h>

#include "TestableVantrelXML.h"

namespace {

using Entries = std::vector<std::string>;

// Each test gets its own object. Its last error text stays from call to call within a test, so the
// order of calls matters where that text is checked.
struct EntryTest : ::testing::Test {
    TestableVantrelXML x;

    // Builds the list through the public add, so item i ends up at position i as long as no item
    // is refused. The return codes are not looked at here; a refused item would show up as shifted
    // positions in the checks that follow.
    Entries make(const std::vector<std::pair<std::string, std::string>>& items) {
        Entries list;
        for (const auto& [attributes, value] : items) x.iAdd_Parameter(list, attributes, value);
        return list;
    }
    // attribute text and value of the entry a selector picks
    std::pair<std::string, std::string> read(const Entries& list, const std::string& selector, int expected) {
        // Reading appends to the attribute text, so it has to start empty for the returned pair to
        // hold this entry alone.
        std::string a, v;
        EXPECT_EQ(x.iRead_Parameter(list, selector, a, v), expected) << selector;
        return {a, v};
    }
};

}  // namespace

TEST_F(EntryTest, SeparatingAttributeTexts) {
    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"Name=Mass,Unit=kg", {"Name=Mass", "Unit=kg"}},
        {"Name=Mass,Unit=kg,", {"Name=Mass", "Unit=kg"}},
        {",Name=Mass,Unit=kg", {}},
        {"Name=Mass,,Unit=kg", {"Name=Mass"}},
        {"", {}},
        {" a = b ", {" a = b "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string rest = c.text;
        std::vector<std::string> items;
        // The loop ends at the first empty item, not at the end of the text. For
        // "Name=Mass,,Unit=kg" the first call takes "Name=Mass" and its comma, the second meets
        // the other comma and returns "", so Unit=kg is not reached.
        for (std::string item = x.separate_Parameter_Attributes(rest); !item.empty();
             item = x.separate_Parameter_Attributes(rest))
            items.push_back(item);
        EXPECT_EQ(items, c.items);
    }
    // Because an empty item consumes nothing, a loop that waited for the text to become empty
    // would run forever on ",after". Callers have to stop on the empty item.
    std::string rest = ",after";
    EXPECT_EQ(x.separate_Parameter_Attributes(rest), "");
    EXPECT_EQ(rest, ",after") << "an empty item leaves the text";
}

TEST_F(EntryTest, SelectorsPickTheFirstMatchingEntry) {
    // The first and third entries share a name, so that one attribute is ambiguous and two are
    // not. "Expr=a=b" is split at its first equals sign: the name is Expr and the value a=b.
    const Entries list =
        make({{"Name=Mass,Unit=kg", "12.5"}, {"Name=Length", "3"}, {"Name=Mass,Unit=g", "12500"}, {"Expr=a=b", "x"}});
    struct Case {
        std::string selector;
        int position;
        std::string attributes, value;
    };
    // Both pairs of a two-part selector must match the same entry: "Name=Mass,Unit=g" passes over
    // position 0, where only the name fits, and picks 2. A third pair is not compared. Names and
    // values must be equal to the byte, so another case or a trailing blank finds nothing.
    const Case cases[] = {
        {"Name=Length", 1, "Name=Length", "3"},
        {"Name=Mass", 0, "Name=Mass,Unit=kg", "12.5"},
        {"Name=Mass,Unit=g", 2, "Name=Mass,Unit=g", "12500"},
        {"Name=Mass,Unit=g,Type=ignored", 2, "Name=Mass,Unit=g", "12500"},
        {"Unit=kg", 0, "Name=Mass,Unit=kg", "12.5"},
        {"Expr=a=b", 3, "Expr=a=b", "x"},
        {"Name=Mass,Unit=t", -10004, "", ""},
        {"name=mass", -10004, "", ""},
        {"Name=Mass ", -10004, "", ""},
        {"Mass", -10004, "", ""},
        {",Name=Mass", -10004, "", ""},
        {"", -10004, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        x.iLoad_XML_File("", "/nonexistent");  // a known error text to see whether it changes
        const auto [a, v] = read(list, c.selector, c.position);
        EXPECT_EQ(a, c.attributes);
        EXPECT_EQ(v, c.value);
        // A successful read leaves the earlier error text standing, so the text alone does not
        // tell whether the last call worked; the return code does.
        EXPECT_EQ(x.sGetLastErrormsg(), c.position < 0 ? "NO_XML_STRUCTURE_ELEMENT:" : "FILE_NOT_EXIST:/nonexistent");
    }
}

TEST_F(EntryTest, SelectedReadingAppendsAttributesAndReplacesTheValue) {
    const Entries list = make({{"Name=Mass,Unit=kg", "12.5"}});
    // Both outputs start filled to show the difference: the attributes are added behind "abc",
    // while "old" is replaced.
    std::string a = "abc", v = "old";
    EXPECT_EQ(x.iRead_Parameter(list, "Name", "Mass", a, v), 0);
    EXPECT_EQ(a, "abcName=Mass,Unit=kg");
    EXPECT_EQ(v, "12.5");
    // Without this the next read would add its attributes behind those of the first.
    a.clear();
    EXPECT_EQ(x.iRead_Parameter(list, "Name", "Mass", "Unit", "kg", a, v), 0);
    EXPECT_EQ(x.iRead_Parameter(list, "Name", "Mass", "Unit", "g", a, v), -10004);
    EXPECT_EQ(x.iRead_Parameter(list, "", "", a, v), -10004) << "an empty first name matches nothing";
}

TEST_F(EntryTest, WildcardReadsEveryEntry) {
    const Entries list = make({{"Name=Mass", "12.5"}, {"Name=Length", "3"}});
    // With "*" the return value is the number of entries, not a position: 2 here for positions 0
    // and 1.
    auto [a, v] = read(list, "*", 2);
    EXPECT_EQ(a, "Name=Mass;Name=Length");
    EXPECT_EQ(v, "12.5;3");
    // Whatever follows the asterisk and its comma plays no part in the choice.
    std::tie(a, v) = read(list, "*,Name=ignored", 2);
    EXPECT_EQ(a, "Name=Mass;Name=Length");

    // entries without attributes or values leave no trace at the front
    const Entries sparse = make({{"", ""}, {"Name=A", "1"}, {"", "2"}, {"Name=B", ""}});
    // A semicolon is put in only once some text has been gathered. The attributes grow as "",
    // "Name=A", "Name=A;", "Name=A;;Name=B" and the values as "", "1", "1;2", "1;2;". Splitting
    // the results at semicolons therefore does not give back the positions when entries at the
    // front are empty.
    std::tie(a, v) = read(sparse, "*", 4);
    EXPECT_EQ(a, "Name=A;;Name=B");
    EXPECT_EQ(v, "1;2;");

    // An empty list counts as nothing found, so the wildcard gives an error code and not a count
    // of 0.
    std::tie(a, v) = read(Entries{}, "*", -10004);
    EXPECT_EQ(x.sGetLastErrormsg(), "NO_XML_STRUCTURE_ELEMENT:");
}

TEST_F(EntryTest, AddingAndTheDefaultList) {
    Entries list;
    // An add returns the new length of the list, which is one more than the position of the new
    // entry.
    EXPECT_EQ(x.iAdd_Parameter(list, "Name=Mass,Unit=kg", "12.5"), 1);
    // Duplicates are accepted. Selectors reach the earlier one, so the value read below is still
    // 12.5.
    EXPECT_EQ(x.iAdd_Parameter(list, "Name=Mass,Unit=kg", "13"), 2);
    EXPECT_EQ(read(list, "Name=Mass", 0).second, "12.5");
    // The keyed form takes the value as it is, comma and equals sign included. As one text,
    // "Name=a,b=c" would mean two attributes.
    EXPECT_EQ(x.iAdd_Parameter(list, "Name", "a,b=c", "v"), 3) << "the keyed add does not split";
    // A selector compares whole values, so "a" does not find "a,b=c"; that entry needs the keyed
    // read.
    EXPECT_EQ(read(list, "Name=a", -10004).first, "");
    std::string a, v;
    EXPECT_EQ(x.iRead_Parameter(list, "Name", "a,b=c", a, v), 2);
    EXPECT_EQ(x.iAdd_Parameter(list, "Flag,Name=f", "1"), 4) << "an item without = is an empty attribute";
    // The selector matches an attribute in any place of the entry, here the second, and the bare
    // Flag reads back with an equals sign.
    EXPECT_EQ(read(list, "Name=f", 3).first, "Flag=,Name=f");

    const Entries defaults = x.Create_Default_ParameterVector();
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(read(defaults, "Name=Default", 0), (std::pair<std::string, std::string>{"Name=Default", "0"}));
}

TEST_F(EntryTest, EditingKeepsAttributesAndPosition) {
    Entries list = make({{"Name=Length", "3"}, {"Name=Mass,Unit=kg", "12.5"}});
    // An edit returns the position of the entry, and the attributes it was not asked about, such
    // as the unit, stay.
    EXPECT_EQ(x.iEdit_Parameter(list, "Name=Mass", "13"), 1);
    EXPECT_EQ(read(list, "Name=Mass", 1), (std::pair<std::string, std::string>{"Name=Mass,Unit=kg", "13"}));
    EXPECT_EQ(x.iEdit_Parameter(list, "Name", "Length", "4"), 0);
    EXPECT_EQ(x.iEdit_Parameter(list, "Name", "Mass", "Unit", "kg", "14"), 1);
    EXPECT_EQ(read(list, "Name=Length", 0).second, "4");
    EXPECT_EQ(read(list, "Name=Mass", 1).second, "14");

    const Entries before = list;
    // "*" works for reading but is refused here, and a refused edit must leave the stored texts
    // equal to the byte.
    for (const char* selector : {"*", "Name=None", "", "Mass"}) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(x.iEdit_Parameter(list, selector, "9"), -10004);
        EXPECT_EQ(x.sGetLastErrormsg(), "NO_XML_STRUCTURE_ELEMENT:");
        EXPECT_EQ(list, before);
    }
}

TEST_F(EntryTest, EditingDropsADefaultNamespaceDeclaration) {
    // Written by hand, since the entry has no prefix and declares its namespace itself. Reading
    // does not report the declaration as an attribute. An edit writes the element anew with the
    // prefix and without the declaration.
    Entries list = {"<Parameter xmlns=\"http://vantrel.org/Vantrel\" Name=\"a\">1</Parameter>"};
    EXPECT_EQ(read(list, "Name=a", 0).first, "Name=a");
    EXPECT_EQ(x.iEdit_Parameter(list, "Name=a", "2"), 0);
    EXPECT_EQ(list[0], "<Vantrel:Parameter Name=\"a\">2</Vantrel:Parameter>");
}

TEST_F(EntryTest, DeletingRemovesTheFirstMatchOnly) {
    Entries list = make({{"Name=Mass", "1"}, {"Name=Length", "2"}, {"Name=Mass", "3"}});
    // A delete returns how many entries are left, not the position removed: 3 - 1 = 2. Errors are
    // negative, so 0 is free to mean that the last entry went.
    EXPECT_EQ(x.iDelete_Parameter(list, "Name=Mass"), 2);
    EXPECT_EQ(read(list, "*", 2), (std::pair<std::string, std::string>{"Name=Length;Name=Mass", "2;3"}));
    EXPECT_EQ(x.iDelete_Parameter(list, "Name", "Length"), 1);
    // An empty second name drops the second condition, so the entry is matched by Name alone.
    EXPECT_EQ(x.iDelete_Parameter(list, "Name", "Mass", "", ""), 0) << "an empty list left is a success";
    EXPECT_EQ(x.iDelete_Parameter(list, "Name=Mass"), -10004);
    EXPECT_EQ(x.iDelete_Parameter(list, "*"), -10004);
}

TEST_F(EntryTest, ValuesCrossTheInterfaceInLatin1AndAreStoredInUtf8) {
    Entries list;
    // The literals are split after \xB0 because C is a hex digit: "\xB0C" would be read as one
    // escape.
    x.iAdd_Parameter(list,
                     "Name=e,Unit=\xB0"
                     "C",
                     "caf\xE9");
    // The Latin-1 byte E9 becomes the two bytes C3 A9 in the stored value, and the read turns it
    // back.
    EXPECT_NE(list[0].find("caf\xC3\xA9"), std::string::npos) << "value stored as UTF-8";
    EXPECT_NE(list[0].find("Unit=\"\xB0"
                           "C\""),
              std::string::npos)
        << "attribute values are not converted";
    EXPECT_EQ(read(list, "Name=e", 0), (std::pair<std::string, std::string>{"Name=e,Unit=\xB0"
                                                                            "C",
                                                                            "caf\xE9"}));
    EXPECT_EQ(x.iEdit_Parameter(list,
                                "Unit=\xB0"
                                "C",
                                "\xE9t\xE9"),
              0)
        << "selectors compare stored bytes";
    EXPECT_EQ(read(list, "Name=e", 0).second, "\xE9t\xE9");

    // stored texts that Latin-1 cannot hold, or that are not UTF-8, come out unconverted
    const Entries foreign = {"<Vantrel:Parameter Name=\"a\">\xE2\x82\xAC</Vantrel:Parameter>",
                             "<Vantrel:Parameter Name=\"b\">\xE9</Vantrel:Parameter>"};
    // The three bytes are one character, U+20AC, which is above the Latin-1 limit of FF.
    EXPECT_EQ(read(foreign, "Name=a", 0).second, "\xE2\x82\xAC");
    // A lone E9 begins a UTF-8 sequence that does not go on, so there is nothing to convert.
    EXPECT_EQ(read(foreign, "Name=b", 1).second, "\xE9");
}

// Every byte the interface allows survives an add and a read, in values and
// attribute values, with markup characters, blanks and line ends.
TEST_F(EntryTest, EveryAllowedByteRoundTrips) {
    // Holds 227 different bytes: the 224 from 0x20 to 0xFF, plus tab, LF and CR.
    std::string all;
    for (int c = 1; c < 256; ++c)
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') all += static_cast<char>(c);
    // An XML parser turns a literal CR or CR LF into LF, and literal tabs and line ends in
    // attributes into blanks, so these characters survive only if they are written in an escaped
    // form.
    const std::string tricky = " \r\n lead & <b> \"quoted\" 'single' ]]> \t trail \r";
    for (const std::string& value : {all, tricky, std::string(" "), std::string("\r\n")}) {
        Entries list;
        // The keyed calls are needed because the values contain commas and equals signs, at which
        // an attribute text would be split.
        ASSERT_EQ(x.iAdd_Parameter(list, "Name", value, value), 1);
        std::string a, v;
        ASSERT_EQ(x.iRead_Parameter(list, "Name", value, a, v), 0);
        EXPECT_EQ(v, value);
        EXPECT_EQ(a, "Name=" + value);
        ASSERT_EQ(x.iEdit_Parameter(list, "Name", value, value + "!"), 0);
        a.clear();
        ASSERT_EQ(x.iRead_Parameter(list, "Name", value, a, v), 0);
        EXPECT_EQ(v, value + "!");
    }
}

TEST_F(EntryTest, EntriesThatWouldNotReadBackAreRefused) {
    struct Case {
        const char* what;
        std::string attributes, value;
    };
    const Case cases[] = {
        {"empty name", "=x", "1"},
        {"name starting with a digit", "1a=x", "1"},
        {"name with a blank", "a b=x", "1"},
        {"name with <", "a<b=x", "1"},
        {"name with a colon", "p:a=x", "1"},
        {"control character in a value", "Name=a", std::string("x\x01y")},
        {"control character in an attribute value", std::string("Name=a\x1F"), "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entries list = make({{"Name=keep", "1"}});
        const Entries before = list;
        // Refusal comes before the list is touched: neither its length nor the stored bytes of
        // "Name=keep" change.
        EXPECT_EQ(x.iAdd_Parameter(list, c.attributes, c.value), -10000);
        EXPECT_EQ(x.sGetLastErrormsg(), "NOT_VALID:");
        EXPECT_EQ(list, before);
    }
    Entries list = make({{"Name=keep", "1"}});
    const Entries before = list;
    EXPECT_EQ(x.iAdd_Parameter(list, "Name", "a", std::string("\x02")), -10000);
    EXPECT_EQ(x.iAdd_Parameter(list, "1bad", "a", "v"), -10000);
    // An edit checks the new value by the same rule as an add, although the entry it selects is a
    // good one.
    EXPECT_EQ(x.iEdit_Parameter(list, "Name=keep", std::string("\x07")), -10000);
    EXPECT_EQ(x.sGetLastErrormsg(), "NOT_VALID:");
    EXPECT_EQ(list, before);
}

TEST_F(EntryTest, MalformedEntriesThrowAndLeaveTheListAlone) {
    for (const char* bad :
         {"", "not xml", "<a", "<a b=\"1>x</a>", "<a>x</b>", "<a>&bogus;</a>", "<a><b/></a>", "<a>x</a>trailing"}) {
        SCOPED_TRACE(bad);
        // The text is put into the list directly, past the checks of the add, to get an entry that
        // the add would not produce.
        Entries list = {bad};
        std::string a, v;
        // The wildcard has to read each entry to its end, so faults behind the start tag are met
        // as well.
        EXPECT_ANY_THROW(x.iRead_Parameter(list, "*", a, v));
        // An edit reads start tags only until one matches: it throws on a
        // broken start tag, and either way leaves the list as it was.
        try {
            x.iEdit_Parameter(list, "Name=a", "1");
        } catch (const std::exception&) {
        }
        EXPECT_EQ(list, Entries{bad});
    }
}
