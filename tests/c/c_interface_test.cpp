// SPDX-License-Identifier: MIT
// The C interface against the class it stands for: every method and
// overload has its function, failures of the C layer are reported and never
// crash, handed-out storage follows the documented lifetime, and the
// in-out arguments of the building blocks work as their C++ references do.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "c_interface/Forward.h"
#include "vantrelxml_c.h"

namespace {

// Binary mode keeps line endings as they are stored. A file that cannot be opened gives an empty
// text, not an error, so it shows only in the checks that follow.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tests count on this content: structure 1 has the system group Pressure 1 with two entries,
// Suction (2.1) at index 0 and Max (10, Unit=bar) at index 1.
std::string station() { return readText(std::string(VANTRELXML_C_TESTS) + "/fixtures/station.xml"); }

using Document = std::unique_ptr<vx_document, decltype(&vx_document_free)>;

// The deleter is the C free function, so a test that an ASSERT ends early still releases its
// handle.
Document newDocument() { return Document(vx_document_new(), &vx_document_free); }

Document loadedStation() {
    Document doc = newDocument();
    // EXPECT, because the ASSERT macros can stand only in functions returning void. After a failed
    // load the test goes on and its later checks fail too.
    EXPECT_EQ(vx_iLoad_XML_String(doc.get(), station().c_str()), 1);
    return doc;
}

// Every name that matches `pattern` (its first group) in `text`.
std::multiset<std::string> namesIn(const std::string& text, const std::string& pattern) {
    // A multiset keeps repeated names, so a function listed twice on one side makes the
    // comparisons below fail instead of being merged.
    std::multiset<std::string> names;
    const std::regex re(pattern);
    // The iterator refers to both the text and the expression while it runs, so the expression has
    // to be a named object, not a temporary.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// --- one function per method and overload ---------------------------------

const std::string kHeader = std::string(VANTRELXML_SOURCE_DIR) + "/include/vantrelxml_c.h";

// The name is captured without its vx_ prefix. The part before it may hold anything but an opening
// parenthesis, line breaks included, so a declaration broken after its return type still counts.
std::multiset<std::string> declaredFunctions() { return namesIn(readText(kHeader), R"(\nVX_API [^(]*?\bvx_(\w+)\()"); }

// The header is the reference, and the other two lists are each compared with it. All three are
// read as text, so a name that is missing from one of them, or is there twice, shows up as a
// difference.
TEST(Functions, HeaderAddressListAndTableNameTheSameFunctions) {
    const std::multiset<std::string> declared = declaredFunctions();
    // The fixed number guards the patterns themselves: if they stopped matching, three empty lists
    // would still be equal. It has to be changed along with the header when a function is added or
    // removed.
    EXPECT_EQ(declared.size(), 146u);
    EXPECT_EQ(std::set<std::string>(declared.begin(), declared.end()).size(), declared.size());

    const std::multiset<std::string> linked =
        namesIn(readText(std::string(VANTRELXML_C_TESTS) + "/every_function.c"), R"(FUNCTION\(vx_(\w+)\))");
    EXPECT_EQ(linked, declared);

    // The pattern takes the second macro argument as the name. The first one must hold no comma,
    // or the row is not found.
    std::multiset<std::string> defined =
        namesIn(readText(std::string(VANTRELXML_SOURCE_DIR) + "/src/c_interface/FunctionTable.h"),
                R"(\nVX_FUNCTION\([^,]+, (\w+),)");
    // These four are expected to have no row in the table. If one of them got a row, its name
    // would be counted twice and the comparison would fail.
    for (const char* own : {"document_new", "document_free", "sGetLastErrormsg", "Create_Default_ParameterVector"})
        defined.insert(own);
    EXPECT_EQ(defined, declared);
}

// The C++ method a C function stands for: its name without the overload
// suffixes of the naming rule.
std::string methodOf(std::string name, const std::map<std::string, int>& methods) {
    if (name == "document_new") return "VantrelXML";
    if (name == "document_free") return "~VantrelXML";
    // A leading underscore is spelled out in C names: underscore_iX stands for _iX. This has to
    // come before the loop, which looks names up in the class's spelling.
    if (name.rfind("underscore_", 0) == 0) name = "_" + name.substr(std::strlen("underscore_"));
    static const char* const suffixes[] = {"_NoGroupId", "_NoPrecision",   "_NoName2",     "_Float",
                                           "_Int",       "_Double",        "_ControlType", "_FileName",
                                           "_Selector",  "_AttributeName", "_Key1"};
    bool stripped = true;
    // Suffixes come off one per round, and only while the name is no method yet, so a method whose
    // real name ends in a suffix keeps it. iNumber_to_String_Int_NoPrecision first loses
    // _NoPrecision, then _Int if the shorter name is still unknown.
    while (methods.count(name) == 0 && stripped) {
        stripped = false;
        for (const char* suffix : suffixes) {
            const std::size_t n = std::strlen(suffix);
            // The length test comes first because the subtraction would wrap around for a name
            // shorter than the suffix. It also keeps a name from being erased entirely.
            if (name.size() > n && name.compare(name.size() - n, n, suffix) == 0) {
                name.erase(name.size() - n);
                stripped = true;
                // Back to the outer loop after one suffix, so that the shortened name is looked up
                // before anything more is cut.
                break;
            }
        }
    }
    // A name that fits no method is returned as far as it was cut and becomes an extra key in the
    // caller's map, which fails the comparison there.
    return name;
}

TEST(Functions, EveryMethodAndOverloadOfTheClassHasOneFunction) {
    // Methods and their overloads as the class declares them: the lines at
    // member indentation that open a parameter list.
    const std::string cxx = readText(std::string(VANTRELXML_SOURCE_DIR) + "/include/VantrelXML.h");
    std::map<std::string, int> methods;
    // Exactly four spaces must stand before the declaration. Continuation lines, which are
    // indented deeper, and comment lines do not match, since neither a space nor a slash may
    // follow. The captured name may start with a tilde, for the destructor.
    const std::regex declaration(R"(^    (?:virtual )?(?:[^ /(][^(]*? )?(~?\w+)\()");
    std::istringstream lines(cxx);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // Deleted members are left out because no function can stand for them. Each further
        // overload raises the count of its name.
        if (line.find("= delete") == std::string::npos && std::regex_search(line, m, declaration)) ++methods[m[1]];
    }
    std::map<std::string, int> functions;
    for (const std::string& name : declaredFunctions()) ++functions[methodOf(name, methods)];
    // Names and counts must both agree: a method with three overloads and only two C functions
    // gives 2 against 3 and fails.
    EXPECT_EQ(functions, methods);
}

// The C header and the C++ header must not share a name that differs only in
// case: on Windows and macOS file systems one would overwrite the other.
TEST(Functions, PublicHeaderNamesDifferBeyondCase) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VANTRELXML_SOURCE_DIR) + "/include")) {
        const std::string name = entry.path().filename().string();
        std::string folded = name;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // emplace keeps the entry already there, so on a clash the iterator gives the earlier file
        // name for the message.
        const auto [it, added] = seen.emplace(folded, name);
        EXPECT_TRUE(added) << name << " and " << it->second;
    }
    // With fewer than two headers there would be nothing to compare, and the loop would pass
    // without having tested anything.
    EXPECT_GE(seen.size(), 2u);
}

// --- failures of the C layer ----------------------------------------------

TEST(Failures, NullHandleIsRefusedEverywhere) {
    // Without a handle the out arguments are not even emptied, unlike in a call that fails on a
    // valid handle. These starting values would reveal a write.
    const char* text = "unchanged";
    int number = 7;
    EXPECT_EQ(vx_iLoad_XML_String(nullptr, "<x/>"), -10002);
    EXPECT_EQ(vx_iGet_XML_String(nullptr, &text), -10002);
    EXPECT_EQ(vx_iGetAttribute_SystemStructure(nullptr, 0, &number), -10002);
    EXPECT_EQ(vx_remove_leading_white_char(nullptr, nullptr), -10002);
    EXPECT_EQ(vx_Create_Default_ParameterVector(nullptr, nullptr, nullptr), -10002);
    // Functions that return a text have no result code to give, so they answer a missing handle
    // with an empty text, not with NULL.
    EXPECT_STREQ(vx_sGetLastErrormsg(nullptr), "");
    EXPECT_STREQ(vx_sget_VantrelXML_Version(nullptr), "");
    EXPECT_STREQ(vx_separate_Parameter_Attributes(nullptr, &text), "");
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(number, 7);
    vx_document_free(nullptr);
}

// Each call has one required pointer set to NULL; the call must refuse,
// change nothing and report "UNEXPECTED_ERROR:".
TEST(Failures, NullPointerArgumentsAreRefusedWithTheirText) {
    Document doc = loadedStation();
    vx_document* d = doc.get();
    const char* a = nullptr;
    const char* v = nullptr;
    const double* cells = nullptr;
    int rows = 0, columns = 0;
    const char* const* entries = nullptr;
    // Some rows pass &(count = 0), which in C++ is the address of count after the assignment. The
    // entry list is then empty, so the table is the argument being tested.
    int count = 0;
    // A list whose single entry is NULL. With count 1 the entry is what must be refused, with
    // count -1 the count.
    const char* const none[] = {nullptr};
    // The calls run while this array is built, top to bottom, because a braced list is evaluated
    // in order. A value set inside one row therefore still holds in the rows below, so moving a
    // row can change what it tests.
    const struct {
        const char* what;
        int result;
    } cases[] = {
        {"text in", vx_iAdd_SystemGroup(d, 1, nullptr, 5)},
        {"file name", vx_iLoad_XML_File(d, "", nullptr)},
        {"text out", vx_iGet_XML_String(d, nullptr)},
        {"attributes out", vx_iRead_SystemGroup_Parameter(d, 1, "Pressure", 1, "Name=Max", nullptr, &v)},
        {"value out", vx_iRead_SystemGroup_Parameter(d, 1, "Pressure", 1, "Name=Max", &a, nullptr)},
        {"number out", vx_iGetAttribute_SystemGroup(d, 1, 0, &a, nullptr)},
        {"table out", vx_iGetAllResults(d, 1, "Run", 1, "Data", 1, nullptr, &rows, &columns)},
        {"row count out", vx_iGetAllResults(d, 1, "Run", 1, "Data", 1, &cells, nullptr, &columns)},
        {"buffer", vx_remove_trailling_white_char(d, nullptr)},
        {"entry list", vx_iRead_Parameter_Selector(d, nullptr, 1, "*", &a, &v)},
        {"entry in the list", vx_iRead_Parameter_Selector(d, none, 1, "*", &a, &v)},
        {"negative count", vx_iRead_Parameter_Selector(d, none, -1, "*", &a, &v)},
        {"in-out list", vx_iAdd_Parameter(d, nullptr, &count, "Name=A", "1")},
        {"in-out list of NULL with entries", (count = 2, vx_iAdd_Parameter(d, &entries, &count, "Name=A", "1"))},
        {"in-out text", vx_iSystemGroup_Parameter(d, 2, 1, "Pressure", 1, "Name=Max", nullptr, &v)},
        {"in-out text of NULL", (a = nullptr, vx_iSystemGroup_Parameter(d, 2, 1, "Pressure", 1, "Name=Max", &a, &v))},
        {"in-out table of NULL with cells", (rows = 1, columns = 1, cells = nullptr,
                                             vx_i2dresult_Double(d, &entries, &(count = 0), &cells, &rows, &columns))},
        {"negative rows",
         (rows = -1, columns = 1, vx_i2dresult_Double(d, &entries, &(count = 0), &cells, &rows, &columns))},
        {"default list out", vx_Create_Default_ParameterVector(d, nullptr, &count)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, -10002);
    }
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "UNEXPECTED_ERROR:");
    EXPECT_EQ(rows, -1);                                                    // a refused call writes nothing
    EXPECT_EQ(vx_iNumberOf_SystemGroup_Parameter(d, 1, "Pressure", 1), 2);  // nothing was added
}

TEST(Failures, ErrorTextOfTheCLayerLastsUntilTheObjectSetsItsOwn) {
    Document doc = newDocument();
    vx_document* d = doc.get();
    EXPECT_EQ(vx_isValid(d), -10003);  // no document: no text, as in C++
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "");
    EXPECT_EQ(vx_iLoad_XML_String(d, nullptr), -10002);
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "UNEXPECTED_ERROR:");
    EXPECT_EQ(vx_isValid(d), -10003);  // sets no text of its own
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "UNEXPECTED_ERROR:");
    EXPECT_STREQ(vx_sget_XSD_Version(d), "xxx");  // a success leaves the text
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "UNEXPECTED_ERROR:");
    const char* text = nullptr;
    EXPECT_EQ(vx_iGet_XML_String(d, &text), -10003);  // the one -10003 with a text
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "NO_XML_STRUCTURE_AVAILABLE");

    ASSERT_EQ(vx_iLoad_XML_String(d, station().c_str()), 1);
    EXPECT_EQ(vx_iAdd_SystemGroup(d, 1, nullptr, 1), -10002);
    // the object's next failure shows, even with the same text as before
    EXPECT_EQ(vx_iNumberOf_SystemGroup(d, 9), -10004);
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "NO_XML_STRUCTURE_ELEMENT:");
    // The object's own text already reads NO_XML_STRUCTURE_ELEMENT: here, so its next failure
    // leaves that text equal. A layer that only watched for a changed text would keep showing
    // UNEXPECTED_ERROR:.
    EXPECT_EQ(vx_iAdd_SystemGroup(d, 1, nullptr, 1), -10002);
    EXPECT_EQ(vx_iNumberOf_SystemGroup(d, 9), -10004);
    EXPECT_STREQ(vx_sGetLastErrormsg(d), "NO_XML_STRUCTURE_ELEMENT:");
}

}  // namespace

// An argument whose conversion throws, standing for memory running out in
// the middle of a call.
namespace vx::c {
struct ThrowingText {
    std::string* reached;
};
// This specialization has to be declared before the test that uses it, or the general template
// would be instantiated. It reports itself acceptable so that the call gets past the argument
// check and the exception comes from get().
template <>
class Argument<ThrowingText> {
public:
    explicit Argument(ThrowingText) {}
    bool acceptable() const { return true; }
    std::string&& get() { throw std::bad_alloc(); }
    void publish(CallStorage&) {}
};
}  // namespace vx::c

namespace {

TEST(Failures, NoExceptionLeavesAFunction) {
    Document doc = loadedStation();
    // The call goes through the forwarding layer directly, since no public C function takes this
    // argument type. The conversion throws before the method can run, so the loaded document
    // stays.
    const int result = vx::c::forward(doc.get(), &VantrelXML::iLoad_XML_String)(vx::c::ThrowingText{nullptr});
    EXPECT_EQ(result, -10002);
    EXPECT_STREQ(vx_sGetLastErrormsg(doc.get()), "UNEXPECTED_ERROR:");
    EXPECT_EQ(vx_iNumberOf_SystemStructure(doc.get()), 1);  // the document is untouched and usable
}

// --- texts and storage ----------------------------------------------------

TEST(Storage, OutArgumentsStartEmptyAndFailedCallsLeaveThemEmpty) {
    Document doc = loadedStation();
    const char* type = "caller's";
    int id = 99;
    // The class method returns before it writes to either reference when the index has no group.
    // The empty text and the 0 below therefore come from the C layer.
    EXPECT_EQ(vx_iGetAttribute_SystemGroup(doc.get(), 1, 5, &type, &id), -10004);
    EXPECT_STREQ(type, "");
    EXPECT_EQ(id, 0);
    const char* attributes = "caller's";
    const char* value = "caller's";
    // On success the result is the position of the entry, not a fixed success code: Max is the
    // second entry, so 1.
    EXPECT_EQ(vx_iRead_SystemGroup_Parameter(doc.get(), 1, "Pressure", 1, "Name=Max", &attributes, &value), 1);
    EXPECT_STREQ(attributes, "Name=Max,Unit=bar");
    EXPECT_STREQ(value, "10");
}

// A text handed out by one call may go straight back into the next one,
// although that call releases the storage it lies in.
TEST(Storage, HandedOutTextsMayBePassedBackIn) {
    Document doc = loadedStation();
    vx_document* d = doc.get();
    const char* attributes = nullptr;
    const char* value = nullptr;
    ASSERT_EQ(vx_iRead_SystemGroup_Parameter(d, 1, "Pressure", 1, "Name=Suction", &attributes, &value), 0);
    // value still points into the storage of the read above. The layer must take in its arguments
    // before it releases that storage, or the new entry would get freed text.
    ASSERT_EQ(vx_iAdd_SystemGroup_Parameter(d, 1, "Pressure", 1, "Name=Copy", value), 3);  // entries now
    ASSERT_EQ(vx_iRead_SystemGroup_Parameter(d, 1, "Pressure", 1, "Name=Copy", &attributes, &value), 2);
    EXPECT_STREQ(value, "2.1");
    // in-out texts that point into the storage of the previous call; an
    // edit takes the new value from the second
    const char* ref1 = attributes;
    const char* ref2 = value;
    EXPECT_EQ(vx_iSystemGroup_Parameter(d, 3, 1, "Pressure", 1, "Name=Max", &ref1, &ref2), 1);
    // The edit released what attributes and value pointed to, so both are filled again before the
    // comparison. Max held 10 before and now has the value of Copy.
    ASSERT_EQ(vx_iRead_SystemGroup_Parameter(d, 1, "Pressure", 1, "Name=Max", &attributes, &value), 1);
    EXPECT_STREQ(value, "2.1");
}

TEST(Storage, TwoHandlesKeepTheirOwnTexts) {
    Document one = loadedStation();
    Document two = loadedStation();
    const char* first = nullptr;
    const char* second = nullptr;
    ASSERT_EQ(vx_iGetAttribute_SystemToolGroup(one.get(), &first), 1);
    // This call goes to the other handle on purpose: on the same handle it would release first,
    // and with storage shared between handles it would overwrite it.
    ASSERT_EQ(vx_iNumber_to_String_Int_NoPrecision(two.get(), 12345, &second), 1);
    EXPECT_STREQ(first, "ToolSetup");
    EXPECT_STREQ(second, "12345");
}

TEST(Storage, TextFunctionsMatchTheClass) {
    Document doc = newDocument();
    VantrelXML object;
    // One side is a std::string, so the characters are compared, not the addresses.
    EXPECT_EQ(vx_sget_VantrelXML_Version(doc.get()), object.sget_VantrelXML_Version());
    EXPECT_EQ(vx_sget_XSD_Version(doc.get()), object.sget_XSD_Version());
    // An array, not a pointer to a literal, because both functions shorten the text in place. The
    // first leaves the leading blanks and line breaks, the second removes them.
    char buffer[] = " \r\n padded \n\r ";
    EXPECT_EQ(vx_remove_trailling_white_char(doc.get(), buffer), 1);
    EXPECT_EQ(vx_remove_leading_white_char(doc.get(), buffer), 1);
    EXPECT_STREQ(buffer, "padded");
}

// --- tables -----------------------------------------------------------------

TEST(Tables, ResultTableComesRowAfterRow) {
    Document doc = loadedStation();
    const double* cells = nullptr;
    int rows = -1, columns = -1;
    ASSERT_EQ(vx_iGetAllResults(doc.get(), 1, "Run", 1, "Data", 1, &cells, &rows, &columns), 1);
    ASSERT_EQ(rows, 3);
    ASSERT_EQ(columns, 2);
    // Cell (r, c), counted from 0, lies at r * columns + c: with two columns, row 1 column 1 is
    // index 3, which holds 2500.
    const std::vector<double> expected = {0, 2.5, 0.5, 2500, 0, -4};
    EXPECT_EQ(std::vector<double>(cells, cells + 6), expected);

    EXPECT_EQ(vx_iGetAllResults(doc.get(), 1, "Run", 7, "Data", 1, &cells, &rows, &columns), -10004);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);
    // Even an empty table comes with a pointer that is not NULL, so callers must learn from rows
    // and columns that there are no cells.
    EXPECT_NE(cells, nullptr);
}

TEST(Tables, CellFillingKeepsTheCallersShapeAndUnnamedCells) {
    Document doc = newDocument();
    // Row and Column count from 1. In a table of 2 by 2 the first entry lands at (1 - 1) * 2 + (2
    // - 1) = index 1. The second names row 3, which lies outside, so it is dropped and the table
    // does not grow.
    const char* const given[] = {"<Vantrel:Parameter Row=\"1\" Column=\"2\">7.5</Vantrel:Parameter>",
                                 "<Vantrel:Parameter Row=\"3\" Column=\"1\">8</Vantrel:Parameter>"};
    const char* const* entries = given;
    int count = 2;
    const double numbers[] = {9, 9, 9, 9};
    const double* cells = numbers;
    int rows = 2, columns = 2;
    ASSERT_EQ(vx_i2dresult_Double(doc.get(), &entries, &count, &cells, &rows, &columns), 0);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(entries[1], given[1]);
    ASSERT_EQ(rows, 2);
    ASSERT_EQ(columns, 2);
    EXPECT_EQ(std::vector<double>(cells, cells + 4), (std::vector<double>{9, 7.5, 9, 9}));

    const char* const texts[] = {"a", "b", "c"};
    const char* const* textCells = texts;
    // In one row of three cells, Row 1 Column 2 is index 1 again, and the entry for row 3 is
    // outside as before.
    rows = 1;
    columns = 3;
    entries = given;
    count = 2;
    ASSERT_EQ(vx_i2dresult(doc.get(), &entries, &count, &textCells, &rows, &columns), 0);
    ASSERT_EQ(rows * columns, 3);
    EXPECT_STREQ(textCells[0], "a");
    EXPECT_STREQ(textCells[1], "7.5");
    EXPECT_STREQ(textCells[2], "c");
}

// --- building blocks ----------------------------------------------------------

TEST(BuildingBlocks, EntryListsGoInAndComeBackChanged) {
    Document doc = newDocument();
    // The same steps run on the C++ object, and its vector is the expected value after each of
    // them, so both sides must be changed in step.
    vx::c::CallableDocument object;
    std::vector<std::string> expected = object.Create_Default_ParameterVector();

    const char* const* entries = nullptr;
    // Here count is an out argument only, so the -1 is ignored. As the count of a list passed in,
    // it would be refused.
    int count = -1;
    ASSERT_EQ(vx_Create_Default_ParameterVector(doc.get(), &entries, &count), static_cast<int>(expected.size()));
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(entries, entries + count), expected);

    const int added = object.iAdd_Parameter(expected, "Name=Speed,Unit=rpm", "1450");
    ASSERT_EQ(vx_iAdd_Parameter(doc.get(), &entries, &count, "Name=Speed,Unit=rpm", "1450"), added);
    EXPECT_EQ(std::vector<std::string>(entries, entries + count), expected);

    // the list lives until the next call: keep a copy to go on with it
    const std::vector<std::string> kept(entries, entries + count);
    // These pointers lead into the strings of kept, which must stay unchanged and alive as long as
    // list is used.
    std::vector<const char*> list;
    list.reserve(kept.size());
    for (const std::string& entry : kept) list.push_back(entry.c_str());

    const char* attributes = nullptr;
    const char* value = nullptr;
    std::string cxxAttributes, cxxValue;
    const int read = object.iRead_Parameter(expected, "Name=Speed", cxxAttributes, cxxValue);
    EXPECT_GE(read, 0);
    EXPECT_EQ(vx_iRead_Parameter_Selector(doc.get(), list.data(), count, "Name=Speed", &attributes, &value), read);
    EXPECT_EQ(attributes, cxxAttributes);
    EXPECT_STREQ(value, "1450");

    const int deleted = object.iDelete_Parameter(expected, "Name", "Speed");
    // entries pointed into storage that the read above has released, so it is set to the kept copy
    // before it goes in again.
    entries = list.data();
    EXPECT_EQ(vx_iDelete_Parameter_NoName2(doc.get(), &entries, &count, "Name", "Speed"), deleted);
    EXPECT_EQ(std::vector<std::string>(entries, entries + count), expected);
}

TEST(BuildingBlocks, DispatcherReferencesAreReadAndReplaced) {
    Document doc = loadedStation();
    // In-out texts must start as real texts, here empty ones, because a pointer to NULL is
    // refused.
    const char* ref1 = "";
    const char* ref2 = "";
    // Code 2 reads: the result 0 is the position of the entry, ref1 receives its attributes and
    // ref2 its value.
    EXPECT_EQ(vx_iComponentGroup_Parameter(doc.get(), 2, 1, "Pump", 1, "Curve", 2, "Name=Head,Number=1", &ref1, &ref2),
              0);
    EXPECT_STREQ(ref2, "68");
    std::string attributes = ref1;
    EXPECT_NE(attributes.find("Number=1"), std::string::npos);

    const char* separated = "Name=Max,Unit=bar";
    const char* rest = separated;
    vx::c::CallableDocument object;
    std::string cxxRest = separated;
    const std::string cxxFirst = object.separate_Parameter_Attributes(cxxRest);
    // The returned part and the new rest come from one call, so both are still valid in the next
    // line. rest is pointed elsewhere, and the literal it started at is not written to.
    EXPECT_EQ(vx_separate_Parameter_Attributes(doc.get(), &rest), cxxFirst);
    EXPECT_EQ(rest, cxxRest);
}

}  // namespace
