// SPDX-License-Identifier: MIT
// show: an outline of each document, one line per group or element,
// labelled with the address part that names it; or all of it, with every
// entry, as JSON.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Failure.h"
#include "Input.h"
#include "Json.h"
#include "Outline.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

// --- text -------------------------------------------------------------------

struct Row {
    // Blanks before the label; printText counts them as part of the label's width when it sizes
    // the first column.
    std::size_t indent;
    // An empty `number` means no count is printed. `entries` holds text formatted in advance,
    // which printText writes below the row without aligning it.
    std::string label, number, note, entries;
};

// Flattens the tree depth first, each node before its children, so `out` is already in print
// order.
void rows(const Node& n, bool withEntries, std::vector<Row>& out) {
    Row r{n.indent, n.label, "", "", ""};
    // The note takes the place of the count here, but the children are still visited below.
    if (!n.reachable) {
        r.note = "repeats an earlier Id: not addressable";
    } else {
        r.number = std::to_string(n.count);
        // The count is of entries for a group and of groups for anything else, with the singular
        // only for 1: "1 entry", "0 groups".
        r.note = n.isGroup ? (n.count == 1 ? "entry" : "entries") : (n.count == 1 ? "group" : "groups");
        if (withEntries && n.isGroup) {
            std::ostringstream lines;
            // Entries sit four columns deeper than their group, so a group at indent 2 has its
            // entries at 6.
            printEntries(lines, n.entries, std::string(n.indent + 4, ' '));
            if (!n.entries.separate) lines << std::string(n.indent + 4, ' ') << "(entries hold ';': shown joined)\n";
            r.entries = lines.str();
        }
    }
    out.push_back(r);
    for (const Node& c : n.children) rows(c, withEntries, out);
}

// Labels in one column, counts right-aligned in the next; a label too long
// for the column pushes only its own count along.
void printText(const Outline& o, bool withEntries) {
    std::cout << oneLine(displayName(o.file)) << ": " << (o.valid ? "valid" : "not valid") << ", "
              << o.structures.size() << (o.structures.size() == 1 ? " structure" : " structures") << '\n';
    std::vector<Row> all;
    // The outline is const, so the text label is set on a copy.
    Node tool = o.tool;
    tool.label = o.toolType.empty() ? "tool (no type)" : "tool (" + o.toolType + ")";
    rows(tool, withEntries, all);
    // The list holds pointers, so the three vectors are not copied.
    for (const auto* list : {&o.global, &o.progInfo, &o.sysInfo})
        for (const Node& n : *list) rows(n, withEntries, all);
    for (const Node& s : o.structures) {
        // A row with nothing in it comes out as a blank line before each structure, once its
        // padding is trimmed below.
        all.push_back({0, "", "", "", ""});
        rows(s, withEntries, all);
    }
    // Both widths must be known before the first row is printed, hence one pass to measure and one
    // to print.
    std::size_t labels = 0, numbers = 0;
    for (const Row& r : all) {
        labels = std::max(labels, r.indent + displayWidth(oneLine(r.label)));
        numbers = std::max(numbers, r.number.size());
    }
    // The 2 is the gap before the counts. The cap keeps one long label from moving every count: a
    // widest label of 20 gives 22, one of 70 gives 56.
    labels = std::min<std::size_t>(labels + 2, 56);
    for (const Row& r : all) {
        const std::string label = std::string(r.indent, ' ') + oneLine(r.label);
        // `labels` includes the gap: at 56, a label of 54 still fits, while one of 55 gets two
        // blanks of its own and moves its count by one column.
        std::string line = displayWidth(label) + 2 > labels ? label + "  " : padRight(label, labels);
        // Without a number the note starts where the counts would.
        if (!r.number.empty()) line += padLeft(r.number, numbers) + " ";
        line += r.note;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::cout << line << '\n' << r.entries;
    }
}

// --- JSON -------------------------------------------------------------------

void writeNode(JsonWriter& json, const Node& n) {
    json.beginObject().field("kind", kindName(n.kind)).field("address", n.address).field("type", n.type);
    json.key("id");
    // The test is whether there is an Id, not whether it is zero, so Id 0 is written as 0.
    if (n.id) json.value(*n.id);
    else json.null();
    json.field("reachable", n.reachable);
    if (n.isGroup) {
        json.key("entries").beginArray();
        for (const Entry& e : n.entries.entries) writeEntryJson(json, e);
        json.endArray();
        // Written only when false; a reader has to take a missing key as true.
        if (!n.entries.separate) json.field("separate", false);
    }
    // Anything that is not a group gets "groups" even when empty, while a group gets "children"
    // only when it has some.
    if (!n.children.empty() || !n.isGroup) {
        json.key(n.isGroup ? "children" : "groups").beginArray();
        for (const Node& c : n.children) writeNode(json, c);
        json.endArray();
    }
    json.endObject();
}

// An empty list is still written, as [], so the key is always there.
void writeList(JsonWriter& json, const char* key, const std::vector<Node>& nodes) {
    json.key(key).beginArray();
    for (const Node& n : nodes) writeNode(json, n);
    json.endArray();
}

void writeJson(JsonWriter& json, const Outline& o) {
    json.beginObject().field("file", displayName(o.file)).field("valid", o.valid);
    json.key("tool");
    writeNode(json, o.tool);
    writeList(json, "global", o.global);
    writeList(json, "proginfo", o.progInfo);
    writeList(json, "sysinfo", o.sysInfo);
    writeList(json, "structures", o.structures);
    json.endObject();
}

}  // namespace

int runShow(const Options& opt) {
    int status = kOk;
    std::optional<JsonWriter> json;
    if (opt.json) {
        json.emplace(std::cout);
        json->beginObject().key("documents").beginArray();
    }
    for (std::size_t i = 0; i < opt.files.size(); ++i) {
        const std::string& file = opt.files[i];
        // A new document for each file, so nothing carries over from the one before.
        VantrelXML doc;
        const LoadResult source = tryLoad(doc, file);
        if (!source.loaded) {
            // Errors go to stderr, which keeps the JSON on stdout whole; a file that fails to load
            // has no element in "documents", and the loop goes on.
            std::cerr << source.errorLine() << '\n';
            status = kFileError;
            continue;
        }
        // JSON always carries the entries, text only on request.
        const Outline o = buildOutline(doc, source, file, opt.entries || opt.json);
        if (json) {
            writeJson(*json, o);
        } else {
            if (i > 0) std::cout << '\n';
            printText(o, opt.entries);
        }
        // The larger code is kept, so a valid file does not hide the problem of an earlier one.
        status = std::max(status, statusFor(o.valid, file));
    }
    if (json) json->endArray().endObject();
    return status;
}

}  // namespace cli
