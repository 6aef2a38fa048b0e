// show: an indented outline of the document, one line per group or element,
// labelled with the address part that names it.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "Address.h"
#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

struct Row {
    std::size_t indent;
    std::string label;
    std::string number;   // right columns: a count and what it counts,
    std::string note;     // or a note alone
    std::string entries;  // printed entry lines below the row (show --entries)
};

std::string counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

Row countRow(std::size_t indent, const std::string& label, int n, const char* one, const char* many) {
    return Row{indent, label, std::to_string(n), n == 1 ? one : many, ""};
}

const char* const kRepeated = "repeats an earlier Id: not addressable";

class Outline {
public:
    explicit Outline(bool withEntries) : m_withEntries(withEntries) {}

    void group(std::size_t indent, const std::string& label, const EntryGroup& g) {
        Row row = countRow(indent, label, g.count(), "entry", "entries");
        if (m_withEntries) {
            std::ostringstream out;
            const EntryList list = listEntries(g);
            printEntries(out, list, std::string(indent + 4, ' '));
            if (!list.separate) out << std::string(indent + 4, ' ') << "(entries hold ';': shown joined)\n";
            row.entries = out.str();
        }
        m_rows.push_back(row);
    }

    void element(std::size_t indent, const std::string& label, std::size_t groups) {
        m_rows.push_back(countRow(indent, label, static_cast<int>(groups), "group", "groups"));
    }

    void repeated(std::size_t indent, const std::string& label) {
        m_rows.push_back({indent, label, "", kRepeated, ""});
    }

    void blank() { m_rows.push_back({0, "", "", "", ""}); }

    // Labels in one column, counts right-aligned in the next; a label too
    // long for the column pushes only its own count along.
    void print(std::ostream& out) const {
        std::size_t labels = 0, numbers = 0;
        for (const Row& r : m_rows) {
            labels = std::max(labels, r.indent + displayWidth(oneLine(r.label)));
            numbers = std::max(numbers, r.number.size());
        }
        labels = std::min<std::size_t>(labels + 2, 56);
        for (const Row& r : m_rows) {
            const std::string label = std::string(r.indent, ' ') + oneLine(r.label);
            std::string line = displayWidth(label) + 2 > labels ? label + "  " : padRight(label, labels);
            if (!r.number.empty()) line += padLeft(r.number, numbers) + " ";
            line += r.note;
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out << line << '\n' << r.entries;
        }
    }

private:
    bool m_withEntries;
    std::vector<Row> m_rows;
};

std::string label(Kind kind, const Item& item, bool withId = true) {
    Segment s{kind, item.type, std::nullopt};
    if (withId) s.id = item.id;
    return segmentText(s);
}

// True when the library reaches `items[i]` by its type and Id.
bool reachable(const std::vector<Item>& items, std::size_t i, bool zeroMatchesAny, bool byIdOnly = false) {
    return findItem(items, items[i].type, items[i].id, zeroMatchesAny, byIdOnly) == i;
}

template <class Groups, class Make>
void documentGroups(Outline& o, Kind kind, const Groups& groups, bool zeroMatchesAny, Make make) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (reachable(groups, i, zeroMatchesAny)) o.group(0, label(kind, groups[i]), make(groups[i]));
        else o.repeated(0, label(kind, groups[i]));
    }
}

// An element (component, control, result) and its groups.
template <class Children, class Make>
void elements(Outline& o, Kind kind, const std::vector<Item>& items, bool groupIds, bool zeroMatchesAny,
              Children children, Make make) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!reachable(items, i, false)) {
            o.repeated(2, label(kind, items[i]));
            continue;
        }
        const std::vector<Item> groups = children(items[i]);
        o.element(2, label(kind, items[i]), groups.size());
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const std::string name = label(Kind::Group, groups[k], groupIds);
            if (reachable(groups, k, zeroMatchesAny)) o.group(4, name, make(items[i], groups[k]));
            else o.repeated(4, name);
        }
    }
}

void structure(Outline& o, VantrelXML& doc, int s) {
    o.group(0, "structure=" + std::to_string(s), structureEntries(doc, s));
    const std::vector<Item> system = systemGroups(doc, s);
    for (std::size_t i = 0; i < system.size(); ++i) {
        if (reachable(system, i, false)) o.group(2, label(Kind::System, system[i]), systemGroup(doc, s, system[i]));
        else o.repeated(2, label(Kind::System, system[i]));
    }
    elements(
        o, Kind::Component, components(doc, s), true, true, [&](const Item& c) { return componentGroups(doc, s, c); },
        [&](const Item& c, const Item& g) { return componentGroup(doc, s, c, g); });
    elements(
        o, Kind::Control, controls(doc, s), false, false, [&](const Item& c) { return controlGroups(doc, s, c); },
        [&](const Item& c, const Item& g) { return controlGroup(doc, s, c, g); });
    elements(
        o, Kind::Result, results(doc, s), true, false, [&](const Item& r) { return resultGroups(doc, s, r); },
        [&](const Item& r, const Item& g) { return resultGroup(doc, s, r, g); });
}

}  // namespace

int runShow(const std::string& file, bool withEntries) {
    VantrelXML doc;
    const bool valid = load(doc, file);
    const std::vector<Item> structureList = structures(doc);
    std::cout << oneLine(file) << ": " << (valid ? "valid" : "not valid") << ", "
              << counted(static_cast<int>(structureList.size()), "structure", "structures") << '\n';

    Outline o(withEntries);
    const std::string toolType = toolGroupType(doc);
    o.group(0, toolType.empty() ? "tool (no type)" : "tool (" + toolType + ")", toolGroup(doc));
    documentGroups(o, Kind::Global, globalGroups(doc), true, [&](const Item& g) { return globalGroup(doc, g); });
    documentGroups(o, Kind::ProgInfo, progInfoGroups(doc), false, [&](const Item& g) { return progInfoGroup(doc, g); });
    documentGroups(o, Kind::SysInfo, sysInfoGroups(doc), false, [&](const Item& g) { return sysInfoGroup(doc, g); });
    for (std::size_t i = 0; i < structureList.size(); ++i) {
        o.blank();
        if (reachable(structureList, i, false, true)) structure(o, doc, structureList[i].id);
        else o.repeated(0, "structure=" + std::to_string(structureList[i].id));
    }
    o.print(std::cout);
    return statusFor(valid, file);
}

}  // namespace cli
