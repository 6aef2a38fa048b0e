// SPDX-License-Identifier: MIT
// Result tables: the cells of one result group gathered into a table. The
// result's "Header" groups give the columns, each entry of the addressed
// group names its cell by the attributes "Row" and "Column" (both counted
// from 1), and the entry's value is the cell.
#include <charconv>
#include <cmath>
#include <limits>

#include "../document/MethodEnding.h"
#include "../platform/os/FileSystem.h"
#include "../platform/rwsf/XmlReader.h"
#include "BlockLookup.h"

using vx::endWith;

namespace {

const char* const kHeaderType = "Header";
const char* const kDataType = "Data";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number text that the floating-point reading found out of range
// is too large (rather than too small) to be held: the place of its first
// significant digit plus its exponent is above zero. Hex digits count four
// binary places, and their exponent is binary too.
bool tooLarge(const char* p, const char* end, bool hex) {
    auto isNumberDigit = [hex](char c) {
        return isDigit(c) || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    auto isNonZero = [](char c) { return c != '0'; };
    long long order = 0;
    bool significant = false;
    for (; p < end && isNumberDigit(*p); ++p) {
        significant = significant || isNonZero(*p);
        if (significant) ++order;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && isNumberDigit(*p); ++p) {
            if (significant) continue;
            if (isNonZero(*p)) significant = true;
            else --order;
        }
    }
    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E' || *p == 'p' || *p == 'P')) {
        ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        for (; p < end && isDigit(*p); ++p)
            if (exponent < 1000000000LL) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    return (hex ? order * 4 : order) + exponent > 0;
}

// A cell value read as atof reads a text, but always with the decimal point
// ".", whatever locale the process runs in: leading white space skipped, an
// optional sign, then the longest leading part that forms a decimal or
// hexadecimal number, an infinity or a NaN; 0 when there is none. A number
// too large to hold gives an infinity, one too small 0.
double readCellNumber(const std::string& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const bool hex = end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const char* const digits = hex ? p + 2 : p;
    // Text that starts no number reads as a plain 0, without the sign; after
    // "0x" the 0 itself is the number, so it keeps the sign.
    const double none = hex && negative ? -0.0 : 0.0;
    // The reading below would take a second sign; a number has only one.
    if (digits < end && (*digits == '-' || *digits == '+')) return none;
    double value = 0.0;
    const std::from_chars_result read =
        std::from_chars(digits, end, value, hex ? std::chars_format::hex : std::chars_format::general);
    if (read.ec == std::errc::invalid_argument) return none;
    if (read.ec == std::errc::result_out_of_range)
        value = tooLarge(digits, read.ptr, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// A cell position attribute as atoi reads it; -1 when it is missing.
long cellPosition(const rwsf::XmlReader& reader, const char* name, std::string& scratch) {
    return reader.attributeValue(name, scratch) ? vx::readId(scratch) : -1;
}

// Stores every entry's value in the cell it names. The shape is the table's
// own: its number of rows, and the length of its first row as the number of
// columns. Entries naming a cell outside it are passed over, and so is a
// cell beyond the end of a shorter row of a caller's table. One reader and
// one scratch text serve every entry.
template <class List, class Cell, class Store>
void fillCells(const List& entries, std::vector<std::vector<Cell>>& table, Store store) {
    const long rows = static_cast<long>(table.size());
    const long columns = rows == 0 ? 0 : static_cast<long>(table.front().size());
    rwsf::XmlReader reader;
    std::string scratch;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        reader.reset(std::string_view(entries[i]));
        reader.readElementStart();
        const long row = cellPosition(reader, "Row", scratch);
        const long column = cellPosition(reader, "Column", scratch);
        if (row < 1 || row > rows || column < 1 || column > columns) continue;
        std::vector<Cell>& cells = table[static_cast<std::size_t>(row - 1)];
        if (static_cast<std::size_t>(column) > cells.size()) continue;
        reader.readElementEnd();
        store(cells[static_cast<std::size_t>(column - 1)], reader.getLastContent());
    }
}

// The text form of a table: every cell followed by one blank, one more blank
// between the cells of a row, and the system's text-file line end between
// rows (none at the end).
std::string tableText(const std::vector<std::vector<std::string>>& table) {
    std::size_t length = table.size();
    for (const auto& row : table)
        for (const auto& cell : row) length += cell.size() + 2;
    std::string text;
    text.reserve(length);
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (r > 0) text += vx::kTextFileLineEnd;
        const std::vector<std::string>& row = table[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += row[c];
            text += c + 1 < row.size() ? "  " : " ";
        }
    }
    return text;
}

struct GroupCounts {
    std::size_t headers = 0;
    std::size_t data = 0;
};

// The number of "Header" and "Data" groups of the result. The types are
// read from the group list itself, the same ones the index lookup of the
// result's groups hands out; that lookup answers only on a loaded object,
// and an object that holds a document it has only tested must not report
// its "Header" groups as missing.
GroupCounts countTableGroups(const std::vector<Vantrel::ResultGroup>& groups) {
    GroupCounts counts;
    for (const Vantrel::ResultGroup& group : groups) {
        if (vx::typeText(group) == kHeaderType) ++counts.headers;
        else if (vx::typeText(group) == kDataType) ++counts.data;
    }
    return counts;
}

// Hands every group of the result with that type and Id, and an entry
// record, to `table` with the shape of its table: as many columns as the
// result has "Header" groups, and as many rows as whole rows of entries
// there are. A later such group is handled as well, and its outcome
// replaces the earlier one. `needsEntries`: a group without entries counts
// as no "Data" group.
template <class Table>
int forEachTableGroup(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                      const std::string& groupType, int groupId, bool needsEntries, Table table) {
    const std::optional<Vantrel::ResultSequenceType> sequence =
        vx::findResultGroupSequence(x, structureId, resultType, resultId);
    if (!sequence) return endWith(x, vx::kNoElement);
    const std::vector<Vantrel::ResultGroup>& groups = sequence->getItems();
    int result = vx::kNoElement;
    const GroupCounts counts = countTableGroups(groups);
    for (const Vantrel::ResultGroup& group : groups) {
        if (vx::typeText(group) != groupType || vx::readId(group.getId()) != groupId ||
            !group.isResultGroupSequenceTypeSet())
            continue;
        const Vantrel::EntryList& entries = group.getResultGroupSequenceType().getEntryList();
        if (counts.headers == 0) return endWith(x, vx::kNoHeaderGroup);
        if (counts.data == 0 || (needsEntries && entries.empty())) return endWith(x, vx::kNoDataGroup);
        result = table(entries, entries.size() / counts.headers, counts.headers);
        if (result < 0) return result;  // with the error text the table step set
    }
    return endWith(x, result);
}

// Text cells take the stored value as it is, without charset conversion.
template <class List>
void fillTextCells(const List& entries, std::vector<std::vector<std::string>>& table) {
    fillCells(entries, table, [](std::string& cell, const std::string& value) { cell = value; });
}

template <class List>
void fillNumberCells(const List& entries, std::vector<std::vector<double>>& table) {
    fillCells(entries, table, [](double& cell, const std::string& value) { cell = readCellNumber(value); });
}

}  // namespace

int VantrelXML::i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<std::string>>& vTable) {
    fillTextCells(vEntries, vTable);
    return 0;
}

int VantrelXML::i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<double>>& vTable) {
    fillNumberCells(vEntries, vTable);
    return 0;
}

int VantrelXML::iGetAllResults(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                               int iGroupId, std::vector<std::vector<double>>& vTable) {
    // The loaded flag is not tested: the tree is read in whatever state it is.
    return forEachTableGroup(*this, iStructureId, sResultType, iResultId, sGroupType, iGroupId, false,
                             [&](const Vantrel::EntryList& entries, std::size_t rows, std::size_t columns) {
                                 // The caller's numbers stay in the cells that no entry names.
                                 vTable.resize(rows);
                                 for (std::vector<double>& row : vTable) row.resize(columns);
                                 fillNumberCells(entries, vTable);
                                 return vx::kSuccess;
                             });
}

int VantrelXML::iGetAllResults(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                               int iGroupId, std::string sFileName) {
    return forEachTableGroup(*this, iStructureId, sResultType, iResultId, sGroupType, iGroupId, true,
                             [&](const Vantrel::EntryList& entries, std::size_t rows, std::size_t columns) {
                                 std::vector<std::vector<std::string>> table(rows, std::vector<std::string>(columns));
                                 fillTextCells(entries, table);
                                 // The file is replaced whole or not at all: a failed write leaves
                                 // no part of a table behind, and a read-only file is refused
                                 // rather than replaced behind its owner's back.
                                 const vx::TextProducer produce = [&](const vx::ChunkSink& sink) {
                                     const std::string text = tableText(table);
                                     sink(text.data(), text.size());
                                 };
                                 if (vx::isReadOnlyFile(sFileName) || !vx::writeFileSafely(sFileName, produce))
                                     return endWith(*this, vx::kNoPermissions, vx::kNoPermissionsText, sFileName);
                                 return vx::kSuccess;
                             });
}
