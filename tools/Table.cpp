// table: the cells of a result group as aligned columns or as CSV, with the
// names of the result's "Header" groups as column titles.
#include <charconv>
#include <iostream>
#include <vector>

#include "Address.h"
#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Failure.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

// The shortest text that reads back as the same number.
std::string number(double v) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// Column titles: the Name (and Unit) of each "Header" group's first entry,
// in the order of the groups, which is the order of the columns.
std::vector<std::string> titles(VantrelXML& doc, const Resolved& r, std::size_t columns) {
    std::vector<std::string> out;
    const std::vector<Item> groups = resultGroups(doc, r.structure, r.element);
    for (std::size_t i = 0; i < groups.size() && out.size() < columns; ++i) {
        if (groups[i].type != "Header") continue;
        std::string title;
        if (findItem(groups, groups[i].type, groups[i].id, false) == i) {
            for (const Entry& e : listEntries(resultGroup(doc, r.structure, r.element, groups[i])).entries) {
                title = attributeValue(e.attributes, "Name");
                const std::string unit = attributeValue(e.attributes, "Unit");
                if (!title.empty() && !unit.empty()) title += " [" + unit + "]";
                if (!title.empty()) break;
            }
        }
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
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void printCsv(const std::vector<std::vector<std::string>>& rows) {
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) std::cout << (c ? "," : "") << csvField(row[c]);
        std::cout << "\r\n";
    }
}

void printAligned(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const std::vector<std::string>& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], displayWidth(oneLine(row[c])));
        }
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            std::cout << (c ? "  " : "") << padLeft(oneLine(row[c]), widths[c]);
        std::cout << '\n';
    }
}

}  // namespace

int runTable(const std::string& file, const std::string& addressText, bool csv) {
    const Address address = parseAddress(addressText);
    if (address.owner() != Kind::Result)
        throw Failure(kUsage, "a table is read from a result group: structure=ID/result=TYPE[:ID]/group=TYPE[:ID]");
    VantrelXML doc;
    const bool valid = load(doc, file);
    const Resolved r = resolve(doc, address);
    std::vector<std::vector<double>> cells;
    const int code =
        doc.iGetAllResults(r.structure, r.element.type, r.element.id, r.groupItem.type, r.groupItem.id, cells);
    if (code == -10004) throw Failure(kNotFound, r.group.path + " holds no cells");
    if (code < 0) throw Failure(kNotFound, r.group.path + ": " + meaning(code));
    std::size_t columns = cells.empty() ? 0 : cells[0].size();
    if (cells.empty())
        for (const Item& g : resultGroups(doc, r.structure, r.element)) columns += g.type == "Header";
    std::vector<std::vector<std::string>> rows{titles(doc, r, columns)};
    for (const std::vector<double>& row : cells) {
        rows.emplace_back();
        for (double v : row) rows.back().push_back(number(v));
    }
    if (csv) printCsv(rows);
    else printAligned(rows);
    return statusFor(valid, file);
}

}  // namespace cli
