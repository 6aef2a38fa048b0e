// SPDX-License-Identifier: MIT
// table: the cells of a result group as aligned columns, CSV or JSON, with
// the names of the result's "Header" groups as column titles; every cell
// that is missing, outside the table or not a number is reported.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "Address.h"
#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Failure.h"
#include "Input.h"
#include "Json.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

namespace cli {
namespace {

// The shortest text that reads back as the same number.
std::string number(double v) {
    // 64 characters are more than the shortest form of a double needs, so the error code is not
    // looked at. 0.1 gives "0.1" and 2.0 gives "2".
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// The same, always with a decimal point or exponent ("5.0", "1e+20", "inf"),
// so that readers such as pandas take the cells as the floats the table
// holds, never as integers.
std::string floatText(double v) {
    std::string text = number(v);
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
}

// Column titles: the Name (and Unit) of each "Header" group's first entry,
// in the order of the groups, which is the order of the columns.
std::vector<std::string> titles(VantrelXML& doc, const Resolved& r, std::size_t columns) {
    std::vector<std::string> out;
    const std::vector<Item> groups = resultGroups(doc, r.structure, r.element);
    for (std::size_t i = 0; i < groups.size() && out.size() < columns; ++i) {
        if (groups[i].type != "Header") continue;
        std::string title;
        // A group is reached by type and Id, so a second Header with the same Id would give the
        // entries of the first. Such a repeat is not read and gets a numbered title, which keeps
        // the later titles over their own columns.
        if (findItem(groups, groups[i].type, groups[i].id, false) == i) {
            for (const Entry& e : listEntries(resultGroup(doc, r.structure, r.element, groups[i]), nullptr).entries) {
                // Entries without a Name are passed over until one has it. Name "Flow" with Unit
                // "kg/s" gives "Flow [kg/s]"; a Unit alone makes no title.
                title = attributeValue(e.attributes, "Name");
                const std::string unit = attributeValue(e.attributes, "Unit");
                if (!title.empty() && !unit.empty()) title += " [" + unit + "]";
                if (!title.empty()) break;
            }
        }
        // The number is the column's place counted from 1: with two titles present, the next
        // nameless one is "column 3".
        out.push_back(title.empty() ? "column " + std::to_string(out.size() + 1) : title);
    }
    while (out.size() < columns) out.push_back("column " + std::to_string(out.size() + 1));
    return out;
}

// RFC 4180: a field holding a comma, quote or line break goes in quotes,
// with its quotes doubled; records end with CR LF.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // The extra quote goes in front of the one copied next, so 5" pipe becomes "5"" pipe".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void printCsv(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << csvField(row[c]);
        out << "\r\n";
    }
}

// Needs two passes, as a width is known only after the last row. Both measure or print the text
// after oneLine, because escaping can make it longer. The widths grow as needed, so rows may
// differ in length.
void printAligned(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const std::vector<std::string>& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], displayWidth(oneLine(row[c])));
        }
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "  " : "") << padLeft(oneLine(row[c]), widths[c]);
        out << '\n';
    }
}

// pandas' orient="split" layout, so pandas.read_json(..., orient="split")
// reads it: the column titles, the row numbers (1-based, as the cells name
// them) and the rows of numbers. Numbers are written as floats ("5.0"),
// NaN and infinities, which JSON cannot hold, as null.
void printJson(std::ostream& out, const std::vector<std::string>& columns,
               const std::vector<std::vector<double>>& cells) {
    out << "{\"columns\":[";
    for (std::size_t c = 0; c < columns.size(); ++c) out << (c ? "," : "") << jsonString(columns[c]);
    out << "],\"index\":[";
    for (std::size_t r = 0; r < cells.size(); ++r) out << (r ? "," : "") << r + 1;
    out << "],\"data\":[";
    for (std::size_t r = 0; r < cells.size(); ++r) {
        out << (r ? ",[" : "[");
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            out << (c ? "," : "") << (std::isfinite(cells[r][c]) ? floatText(cells[r][c]) : "null");
        out << ']';
    }
    out << "]}\n";
}

// A whole text that reads as a number: blanks around it allowed, a decimal
// or hexadecimal number, an infinity or a NaN, and nothing else.
bool isNumberText(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || (text[b] >= '\t' && text[b] <= '\r'))) ++b;
    while (e > b && (text[e - 1] == ' ' || (text[e - 1] >= '\t' && text[e - 1] <= '\r'))) --e;
    // from_chars accepts neither a leading plus nor the 0x prefix, so the sign is stepped over
    // here and the prefix below. A sign with nothing after it is no number.
    if (b < e && (text[b] == '+' || text[b] == '-')) ++b;
    if (b == e) return false;
    // At least one character must follow the prefix. A bare "0x" is read as decimal, stops at the
    // x and is refused.
    const bool hex = e - b > 2 && text[b] == '0' && (text[b + 1] == 'x' || text[b + 1] == 'X');
    const char* first = text.data() + b + (hex ? 2 : 0);
    const char* last = text.data() + e;
    double v = 0;
    const auto r = std::from_chars(first, last, v, hex ? std::chars_format::hex : std::chars_format::general);
    // Only a text used up to its end counts: "12abc" stops at the a. A number too large for a
    // double, such as 1e999, is still a number and passes.
    return r.ec != std::errc::invalid_argument && r.ptr == last;
}

// What is wrong with the cells of the group against the table the library
// makes of them: `rows` whole rows of `columns` cells.
std::vector<std::string> cellProblems(const EntryList& list, std::size_t rows, std::size_t columns) {
    std::vector<std::string> problems;
    std::vector<std::vector<bool>> present(rows, std::vector<bool>(columns, false));
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const Entry& e = list.entries[i];
        const std::string entry = "entry " + std::to_string(i + 1) + " (" + e.attributes + ")";
        long at[2] = {0, 0};
        bool placed = true;
        const char* names[2] = {"Row", "Column"};
        for (int k = 0; k < 2; ++k) {
            const std::string text = attributeValue(e.attributes, names[k]);
            bool exact = false;
            at[k] = vantrelxml::readId(text, &exact);
            if (text.empty()) {
                problems.push_back(entry + ": no " + names[k] + " (left out)");
                placed = false;
            } else if (!exact) {
                std::string problem = entry;
                problem.append(": ").append(names[k]).append(" '").append(text).append("' is not a whole number");
                problems.push_back(problem.append(" (read as ").append(std::to_string(at[k])).append(")"));
            }
        }
        if (!placed) continue;
        const long row = at[0], column = at[1];
        const std::string cell = "row " + std::to_string(row) + ", column " + std::to_string(column);
        if (row < 1 || column < 1 || static_cast<std::size_t>(row) > rows ||
            static_cast<std::size_t>(column) > columns) {
            problems.push_back(cell + ": outside the table of " + std::to_string(rows) + " rows and " +
                               std::to_string(columns) + " columns (left out)");
            continue;
        }
        auto&& seen = present[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
        if (seen) problems.push_back(cell + ": given twice (the last value counts)");
        seen = true;
        if (!isNumberText(e.value)) problems.push_back(cell + ": '" + e.value + "' is not a number");
    }
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            if (!present[r][c])
                problems.push_back("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                                   ": missing (read as 0)");
    if (columns > 0 && list.entries.size() % columns != 0)
        problems.push_back(std::to_string(list.entries.size()) + " cells do not fill rows of " +
                           std::to_string(columns) + " (the table has " + std::to_string(rows) + " rows)");
    return problems;
}

}  // namespace

int runTable(const Options& o) {
    const Address address = parseAddress(o.address);
    if (address.owner() != Kind::Result)
        throw Failure(kUsage, "a table is read from a result group: structure=ID/result=TYPE[:ID]/group=TYPE[:ID]");
    VantrelXML doc;
    const LoadResult source = load(doc, o.file);
    const DocumentView view(doc);
    const Resolved r = resolve(doc, address);
    std::vector<std::vector<double>> cells;
    const int code =
        doc.iGetAllResults(r.structure, r.element.type, r.element.id, r.groupItem.type, r.groupItem.id, cells);
    if (code == -10004 || code == -10007 || r.group.count() == 0)
        throw Failure(kNotFound, r.group.path + " holds no cells");
    if (code < 0) throw Failure(kNotFound, r.group.path + ": " + meaning(code));
    std::size_t columns = 0;
    for (const Item& g : resultGroups(doc, r.structure, r.element)) columns += g.type == "Header";
    const std::vector<std::string> problems = cellProblems(listEntries(r.group, &view), cells.size(), columns);
    const std::vector<std::string> heading = titles(doc, r, columns);

    std::ostringstream text;
    if (o.json) {
        printJson(text, heading, cells);
    } else {
        std::vector<std::vector<std::string>> rows{heading};
        for (const std::vector<double>& row : cells) {
            rows.emplace_back();
            for (double v : row) rows.back().push_back(o.csv ? floatText(v) : number(v));
        }
        if (o.csv) printCsv(text, rows);
        else printAligned(text, rows);
    }
    if (o.output.empty() || isStandardStream(o.output)) {
        std::cout << text.str();
    } else {
        // u8path: the name is UTF-8 on every system (on Windows too, see
        // WindowsConsole.h).
        std::ofstream out(std::filesystem::u8path(o.output), std::ios::binary | std::ios::trunc);
        out << text.str();
        out.close();
        if (!out) {
            const std::string why = writeProblem(o.output);
            throw Failure(kFileError, "cannot write " + oneLine(o.output) + (why.empty() ? "" : ": " + why));
        }
    }
    for (const std::string& p : problems)
        std::cerr << "vantrelxml: " << oneLine(displayName(o.file)) << ": " << oneLine(r.group.path) << ": "
                  << oneLine(p) << '\n';
    const int status = statusFor(source.code == 1, o.file);
    return problems.empty() ? status : kNotValid;
}

}  // namespace cli
