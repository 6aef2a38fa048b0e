// SPDX-License-Identifier: MIT
// Result tables: the cells of one result group gathered into a table of
// numbers or written as a text file. The shape (one column per "Header"
// group, whole rows of entries only), the cells that entries name, the
// failures, the file byte for byte, refusing files that cannot be written,
// and the protected table filling.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#  include <sys/resource.h>
#  include <sys/stat.h>
#endif

#include <algorithm>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "blocks_support.h"
#include "platform/os/FileSystem.h"
#include "platform/rwsf/Exception.h"

namespace {

using namespace blocks_test;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;
using NumberTable = std::vector<std::vector<double>>;
using TextTable = std::vector<std::vector<std::string>>;

class ResultTables : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(loadFixture(x, "tables.xml"), 1); }
    int numbers(const std::string& resultType, const std::string& groupType, int groupId, NumberTable& table) {
        return x.iGetAllResults(1, resultType, 1, groupType, groupId, table);
    }
    int file(const std::string& resultType, const std::string& groupType, int groupId, const std::string& path) {
        return x.iGetAllResults(1, resultType, 1, groupType, groupId, path);
    }
    // The names in the temporary directory, to see that nothing was left.
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TestableVantrelXML x;
    TempDir dir;
};

// --- Number tables ------------------------------------------------------

struct ShapeCase {
    const char* name;
    const char* groupType;
    int groupId;
    NumberTable expected;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class NumberTableShape : public ResultTables, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(NumberTableShape, HeaderColumns) {
    const ShapeCase& c = GetParam();
    const std::string before = leaveForeignErrorText(x);
    NumberTable table;
    EXPECT_EQ(numbers("Table", c.groupType, c.groupId, table), 1);
    EXPECT_EQ(table, c.expected);
    EXPECT_EQ(x.sGetLastErrormsg(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberTableShape,
                         ::testing::Values(
                             // Values read as atof reads them: " 12abc" is 12, "none" is 0.
                             ShapeCase{"WholeTableInAnyEntryOrder", "Data", 1, {{0.5, 1.25}, {12, 2500}, {-7, 0}}},
                             ShapeCase{"RowsCutByDivision", "Data", 2, {{11, 12}, {21, 22}}},
                             ShapeCase{"FewerEntriesThanColumns", "Data", 3, {}},
                             // Row 0, -1 and 5, Column 3 and missing positions fill nothing; the
                             // second entry for cell 1,1 overwrites the first; "3,2" reads as 3.
                             ShapeCase{"CellsOutsideSkipped", "Data", 5, {{0, 0}, {0, 0}, {0, 3}, {0, 0}}},
                             // Data/6 is there three times: without entries (passed over), with
                             // a 2 x 2 table, then with one row; the last one counts.
                             ShapeCase{"LastGroupOfPairCounts", "Data", 6, {{0, 0}}},
                             // Any group may be addressed; its one entry is no whole row.
                             ShapeCase{"HeaderGroupAddressed", "Header", 2, {}}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(ResultTables, ACallersTableKeepsTheCellsThatNoEntryNames) {
    // Ragged on purpose: the first row grows, the second is cut, two rows
    // are added; only cells 1,1 and 3,2 are named by entries.
    NumberTable table = {{-1}, {-1, -1, -1}};
    ASSERT_EQ(numbers("Table", "Data", 5, table), 1);
    EXPECT_EQ(table, (NumberTable{{0, 0}, {-1, -1}, {0, 3}, {0, 0}}));
    NumberTable full(9, std::vector<double>(9, -1));
    ASSERT_EQ(numbers("Table", "Data", 2, full), 1);
    EXPECT_EQ(full, (NumberTable{{11, 12}, {21, 22}}));
}

TEST_F(ResultTables, AnAddedGroupWithoutEntriesGivesAnEmptyNumberTable) {
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Table", 1, "Data", 9), 1);
    NumberTable table = {{1, 2}};
    EXPECT_EQ(numbers("Table", "Data", 9, table), 1);
    EXPECT_EQ(table, NumberTable{});
}

TEST_F(ResultTables, EntriesAddedThroughTheGroupAreReadAfterReload) {
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Text", 1, "Data", 7), 1);
    ASSERT_EQ(x.iAdd_ResultGroup_Parameter(1, "Text", 1, "Data", 7, "Row=1,Column=2", "4.5"), 1);
    ASSERT_EQ(x.iAdd_ResultGroup_Parameter(1, "Text", 1, "Data", 7, "Column=1,Row=1", "-3"), 2);
    ASSERT_EQ(x.iEdit_ResultGroup_Parameter(1, "Text", 1, "Data", 7, "Row=1,Column=2", "5e-1"), 0);
    auto back = reloaded(x);
    NumberTable table;
    EXPECT_EQ(back->iGetAllResults(1, "Text", 1, "Data", 7, table), 1);
    EXPECT_EQ(table, (NumberTable{{-3, 0.5}}));
}

// --- Failures -----------------------------------------------------------

struct FailureCase {
    const char* name;
    int structureId;
    const char* resultType;
    int resultId;
    const char* groupType;
    int groupId;
    int expected;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class TableFailure : public ResultTables, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TableFailure, BothFormsFailAlike) {
    const FailureCase& c = GetParam();
    leaveForeignErrorText(x);
    NumberTable table = {{7}};
    EXPECT_EQ(x.iGetAllResults(c.structureId, c.resultType, c.resultId, c.groupType, c.groupId, table), c.expected);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(table, NumberTable{{7}});

    leaveForeignErrorText(x);
    const std::string path = dir.file("table.txt");
    EXPECT_EQ(x.iGetAllResults(c.structureId, c.resultType, c.resultId, c.groupType, c.groupId, path), c.expected);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_FALSE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFailure,
    ::testing::Values(FailureCase{"MissingStructure", 9, "Table", 1, "Data", 1, kNoElement},
                      FailureCase{"NoResultList", 2, "Table", 1, "Data", 1, kNoElement},
                      FailureCase{"MissingResult", 1, "Table", 2, "Data", 1, kNoElement},
                      FailureCase{"ResultTypeOtherCase", 1, "table", 1, "Data", 1, kNoElement},
                      FailureCase{"ResultWithoutGroups", 1, "NoGroups", 1, "Data", 1, kNoElement},
                      FailureCase{"MissingGroupId", 1, "Table", 1, "Data", 9, kNoElement},
                      FailureCase{"GroupTypeOtherCase", 1, "Table", 1, "data", 1, kNoElement},
                      FailureCase{"GroupWithoutEntryRecord", 1, "Table", 1, "Header", 1, kNoElement},
                      // "header" and "Header2" are no "Header" groups.
                      FailureCase{"NoHeaderGroup", 1, "NoHeader", 1, "Data", 1, kNoHeaderGroup},
                      // A "data" group is no "Data" group, even when addressed.
                      FailureCase{"NoDataGroup", 1, "NoData", 1, "data", 1, kNoDataGroup}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The table methods do not test for a loaded document: a new object has an
// empty tree, in which nothing is found.
TEST(ResultTablesWithoutDocument, ANewObjectFindsNothingAndSaysSo) {
    TestableVantrelXML x;
    NumberTable table = {{7}};
    EXPECT_EQ(x.iGetAllResults(1, "Table", 1, "Data", 1, table), kNoElement);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_EQ(table, NumberTable{{7}});
    TempDir dir;
    EXPECT_EQ(x.iGetAllResults(1, "Table", 1, "Data", 1, dir.file("t.txt")), kNoElement);
    EXPECT_FALSE(std::filesystem::exists(dir.file("t.txt")));
}

// An object that has only tested a document holds it without being loaded;
// its tables are read all the same, "Header" groups included.
TEST(ResultTablesWithoutDocument, ATestedDocumentGivesItsTables) {
    TempDir dir;
    writeFile(dir.file("tables.xml"), readFile(testing_support::fixturePath("blocks/tables.xml")));
    TestableVantrelXML x;
    ASSERT_EQ(x.iIsValid_XML_File(dir.path(), "tables.xml"), 1);
    ASSERT_EQ(x.iNumberOf_Result(1), kNotLoaded);
    NumberTable table;
    EXPECT_EQ(x.iGetAllResults(1, "Table", 1, "Data", 2, table), 1);
    EXPECT_EQ(table, (NumberTable{{11, 12}, {21, 22}}));
    EXPECT_EQ(x.iGetAllResults(1, "Text", 1, "Data", 1, dir.file("t.txt")), 1);
    EXPECT_EQ(readFile(dir.file("t.txt")), testing_support::withSystemLineEnds("a  b \nc  d "));
}

// --- Text files ---------------------------------------------------------

struct FileCase {
    const char* name;
    const char* resultType;
    const char* groupType;
    int groupId;
    std::string expected;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class TableFile : public ResultTables, public ::testing::WithParamInterface<FileCase> {};

TEST_P(TableFile, CellsBlanksAndLineEnds) {
    const FileCase& c = GetParam();
    const std::string before = leaveForeignErrorText(x);
    const std::string path = dir.file("table.txt");
    writeFile(path, std::string(200, 'x'));  // replaced whole, not overwritten in part
    EXPECT_EQ(file(c.resultType, c.groupType, c.groupId, path), 1);
    EXPECT_EQ(readFile(path), testing_support::withSystemLineEnds(c.expected));
    EXPECT_EQ(x.sGetLastErrormsg(), before);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"table.txt"});
}

INSTANTIATE_TEST_SUITE_P(Cases, TableFile,
                         ::testing::Values(FileCase{"TwoByTwo", "Text", "Data", 1, "a  b \nc  d "},
                                           FileCase{"OneColumn", "Column", "Data", 1, "x \ny "},
                                           // Values go out as stored (UTF-8), blanks and empty cells included;
                                           // the third entry is no whole row.
                                           FileCase{"ValuesAsStored", "Text", "Data", 2, "caf\xC3\xA9 & more   "},
                                           FileCase{"RowsCutByDivision", "Table", "Data", 2, "11  12 \n21  22 "},
                                           FileCase{"CellsOutsideSkipped", "Table", "Data", 5,
                                                    "second   \n   \n  3,2 \n   "},
                                           FileCase{"LastGroupOfPairCounts", "Table", "Data", 6, "late  later "},
                                           FileCase{"FewerEntriesThanColumns", "Table", "Data", 3, ""}),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(ResultTables, AGroupWithoutEntriesHasNoDataForAFile) {
    ASSERT_EQ(x.iAdd_ResultGroup(1, "Table", 1, "Data", 9), 1);
    leaveForeignErrorText(x);
    EXPECT_EQ(file("Table", "Data", 9, dir.file("t.txt")), kNoDataGroup);
    EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    EXPECT_TRUE(filesInDir().empty());
}

TEST_F(ResultTables, AFileThatCannotBeWrittenIsRefusedAndLeftAsItWas) {
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("sub")));
    writeFile(dir.file("locked.txt"), "old table");
    testing_support::makeReadOnly(dir.file("locked.txt"));
    const std::string targets[] = {
        dir.file("missing/table.txt"),  // no such directory
        dir.file("sub"),                // a directory
        dir.file("locked.txt"),         // a read-only file
        "",                             // no name at all
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        leaveForeignErrorText(x);
        EXPECT_EQ(file("Text", "Data", 1, target), kNoPermissions);
        EXPECT_EQ(x.sGetLastErrormsg(), "NO_PERMISSIONS:" + target);
    }
    EXPECT_EQ(readFile(dir.file("locked.txt")), "old table");
    const auto perms = std::filesystem::status(dir.file("locked.txt")).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
#if !defined(_WIN32)
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("locked.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
#endif
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"locked.txt", "sub"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("sub")));
}

#if !defined(_WIN32)  // a file size limit is a POSIX resource limit
// Lowers the process's file size limit for one scope, so that writing more
// than `bytes` fails part way (with the signal for it ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        lower.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};

TEST_F(ResultTables, AWriteThatFailsPartWayLeavesTheOldFileAndNoPart) {
    const std::string path = dir.file("table.txt");
    writeFile(path, "old");
    int result = 0;
    {
        FileSizeLimit limit(4);  // the table's text is 11 bytes
        if (!limit.ok()) GTEST_SKIP() << "cannot lower the file size limit";
        result = file("Text", "Data", 1, path);
    }
    EXPECT_EQ(result, kNoPermissions);
    EXPECT_EQ(x.sGetLastErrormsg(), "NO_PERMISSIONS:" + path);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"table.txt"});
    // Without the limit the same call succeeds.
    EXPECT_EQ(file("Text", "Data", 1, path), 1);
    EXPECT_EQ(readFile(path), "a  b \nc  d ");
}
#endif

// --- The protected table filling ----------------------------------------

std::string cell(const char* row, const char* column, const std::string& value,
                 const char* name = "Vantrel:Parameter") {
    std::string entry = std::string("<") + name;
    if (row) entry += std::string(" Row=\"") + row + "\"";
    if (column) entry += std::string(" Column=\"") + column + "\"";
    return entry + ">" + value + "</" + name + ">";
}

TEST(TableFilling, FillsNamedCellsOfTheTablesOwnShapeAndLeavesTheRest) {
    TestableVantrelXML x;  // needs no document
    std::vector<std::string> entries = {
        cell("2", "1", "c"),
        cell("1", "2", "b"),
        cell("3", "1", "beyond the rows"),
        cell("1", "3", "beyond"),
        cell(nullptr, "1", "no"),
        cell("1", nullptr, "no"),
        cell("2", "1", "c again"),  // a later entry for a cell wins
        // The element name is not looked at; the value is taken as stored.
        cell("1", "1", "caf\xC3\xA9 &amp; more", "Cell"),
    };
    TextTable text = {{"keep", "keep"}, {"keep", "keep"}};
    EXPECT_EQ(x.i2dresult(entries, text), 0);
    EXPECT_EQ(text, (TextTable{{"caf\xC3\xA9 & more", "b"}, {"c again", "keep"}}));
}

TEST(TableFilling, ARaggedTableTakesItsColumnsFromTheFirstRow) {
    TestableVantrelXML x;
    std::vector<std::string> entries = {cell("1", "2", "1"), cell("2", "2", "2"), cell("2", "1", "3"),
                                        cell("1", "3", "4")};
    NumberTable numbers = {{-1, -1}, {-1}};  // the second row is shorter than the first
    EXPECT_EQ(x.i2dresult(entries, numbers), 0);
    EXPECT_EQ(numbers, (NumberTable{{-1, 1}, {3}}));
    TextTable empty;
    EXPECT_EQ(x.i2dresult(entries, empty), 0);
    EXPECT_TRUE(empty.empty());
    TextTable noColumns(2);
    EXPECT_EQ(x.i2dresult(entries, noColumns), 0);
    EXPECT_EQ(noColumns, TextTable(2));
}

TEST(TableFilling, UnparsedEntryThrowsKeepsEarlier) {
    TestableVantrelXML x;
    std::vector<std::string> entries = {cell("1", "1", "1"), "<Vantrel:Parameter Row=\"1\" Column=\"2\">2",
                                        cell("1", "2", "3")};
    NumberTable table = {{0, 0}};
    EXPECT_THROW(x.i2dresult(entries, table), rwsf::XmlParseException);
    EXPECT_EQ(table, (NumberTable{{1, 0}}));
}

// --- Reading cell numbers -----------------------------------------------

double readCell(TestableVantrelXML& x, const std::string& value) {
    std::vector<std::string> entries = {cell("1", "1", value)};
    NumberTable table = {{-1}};
    EXPECT_EQ(x.i2dresult(entries, table), 0);
    return table[0][0];
}

struct NumberCase {
    const char* name;
    const char* text;
    double expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CellNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CellNumber, LongestLeadingNumber) {
    TestableVantrelXML x;
    EXPECT_EQ(readCell(x, GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellNumber,
    ::testing::Values(NumberCase{"Exponent", "2.5e3", 2500}, NumberCase{"LeadingBlanksAndSign", " \t\n-0.25", -0.25},
                      NumberCase{"TrailingText", "12.5 bar", 12.5}, NumberCase{"CommaIsNoDecimalPoint", "1,5", 1},
                      NumberCase{"NoNumber", "abc", 0}, NumberCase{"Empty", "", 0}, NumberCase{"LonePoint", ".", 0},
                      NumberCase{"PointFirst", ".5", 0.5}, NumberCase{"IncompleteExponent", "3e+", 3},
                      NumberCase{"Hexadecimal", "0x1.8p1", 3}, NumberCase{"TwoSigns", "+-5", 0}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// The same texts read by the C library in the "C" locale: the reading must
// agree with it on the edge cases of the number syntax.
TEST(CellNumberAgreement, AgreesWithTheCLibraryInTheCLocale) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ".");
    TestableVantrelXML x;
    const char* const texts[] = {
        "0",
        "-0",
        "+7",
        "007",
        "5.",
        "1e5",
        "1E-5",
        "1e5.5",
        "e5",
        "-abc",
        "-",
        "0x",
        "-0x",
        "0xg",
        "0x-5",
        "-0x.8",
        "0XABC",
        "0x1P+4",
        "0x1p-1074",
        "0x1p1024",
        "inf",
        "-Infinity",
        "INFINITE",
        "nan",
        "-nan",
        "NaN(12)",
        "nanx",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2e-324",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "0.0001e99999",
        "123456789012345678901234567890",
        "2.4703282292062328e-324",
        "1_000",
        " \r\n 42",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        char* end = nullptr;
#if defined(__MINGW32__)
        // The C99 conversion of MinGW-w64 (the Windows runtime's own strtod
        // reads no hexadecimal or infinite numbers).
        double expected = __mingw_strtod(text, &end);
#else
        double expected = std::strtod(text, &end);
#endif
        // No number at all is zero, as the C standard says (MinGW-w64 gives
        // -0 for a sign without digits).
        if (end == text) expected = 0.0;
        const double read = readCell(x, text);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(read)) << read;
        } else {
            EXPECT_EQ(read, expected);
            EXPECT_EQ(std::signbit(read), std::signbit(expected));
        }
    }
}

// Restores the numeric locale of the process when it goes.
class NumericLocale {
public:
    NumericLocale() : m_old(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_old.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    // Switches to the first installed locale that writes a decimal comma.
    bool switchToDecimalComma() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "fr_FR", "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") return true;
        }
        std::setlocale(LC_NUMERIC, m_old.c_str());
        return false;
    }

private:
    std::string m_old;
};

TEST_F(ResultTables, CellsAreReadWithTheDecimalPointInAnyLocale) {
    NumericLocale locale;
    if (!locale.switchToDecimalComma()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_EQ(std::atof("2.5e3"), 2.0);  // the C library now stops at the point
    NumberTable table;
    ASSERT_EQ(numbers("Table", "Data", 1, table), 1);
    EXPECT_EQ(table, (NumberTable{{0.5, 1.25}, {12, 2500}, {-7, 0}}));
    EXPECT_EQ(readCell(x, "1,5"), 1);
}

}  // namespace
