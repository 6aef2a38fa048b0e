// diff: the differences between two documents, by address. Both are read
// through the library and compared as models: records by their address,
// entries by their attributes (the n-th entry with the same attributes in
// one with the n-th in the other), so that layout, namespace prefixes and
// attribute quoting make no difference.
#include <algorithm>
#include <iostream>
#include <map>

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

struct Record {
    std::string address;
    Kind kind = Kind::Group;
    std::vector<Entry> entries;
};

// Every record of a document in document order, each under a key that is
// its address, with " #N" after it for the N-th record of a repeated
// address (the library reaches only the first, so only that one's content
// is compared).
struct Snapshot {
    std::string toolType;
    std::vector<std::string> order;
    std::map<std::string, Record> records;
    std::map<std::string, int> seen;

    void add(const Node& n) {
        const int count = ++seen[n.address];
        const std::string key = count == 1 ? n.address : n.address + " #" + std::to_string(count);
        order.push_back(key);
        records[key] = Record{key, n.kind, n.entries.entries};
        for (const Node& c : n.children) add(c);
    }

    explicit Snapshot(const Outline& o) : toolType(o.toolType) {
        add(o.tool);
        for (const auto* list : {&o.global, &o.progInfo, &o.sysInfo, &o.structures})
            for (const Node& n : *list) add(n);
    }
};

struct Difference {
    char change;          // '+' added, '-' removed, '~' changed
    std::string address;  // the record
    Kind kind;            // the record's kind
    bool entry = false;   // an entry of the record, else the record itself
    std::string attributes;
    std::string before, after;
};

// What identifies an entry: its attributes whatever their order.
std::string entryKey(const Entry& e) {
    std::vector<std::pair<std::string, std::string>> pairs = attributePairs(e.attributes);
    std::sort(pairs.begin(), pairs.end());
    std::string key;
    for (const auto& [name, value] : pairs) key.append(name).append(1, '\0').append(value).append(1, '\0');
    return key;
}

// The entries of one group: the n-th entry with some attributes against
// the n-th with the same attributes in the other.
void compareEntries(const Record& a, const Record& b, std::vector<Difference>& out) {
    std::map<std::string, std::vector<const Entry*>> inB;
    for (const Entry& e : b.entries) inB[entryKey(e)].push_back(&e);
    std::map<std::string, std::size_t> used;
    for (const Entry& e : a.entries) {
        const std::string key = entryKey(e);
        std::vector<const Entry*>& same = inB[key];
        std::size_t& n = used[key];
        if (n < same.size()) {
            if (same[n]->value != e.value)
                out.push_back({'~', a.address, a.kind, true, e.attributes, e.value, same[n]->value});
            ++n;
        } else {
            out.push_back({'-', a.address, a.kind, true, e.attributes, e.value, ""});
        }
    }
    std::map<std::string, std::size_t> seen;
    for (const Entry& e : b.entries) {
        const std::string key = entryKey(e);
        if (++seen[key] > used[key]) out.push_back({'+', a.address, a.kind, true, e.attributes, "", e.value});
    }
}

std::vector<Difference> compare(const Snapshot& a, const Snapshot& b) {
    std::vector<Difference> out;
    if (a.toolType != b.toolType) out.push_back({'~', "tool", Kind::Tool, false, "", a.toolType, b.toolType});
    // A record added or removed comes with the entries it held.
    const Record none{"", Kind::Group, {}};
    for (const std::string& key : a.order) {
        const auto there = b.records.find(key);
        if (there != b.records.end()) {
            compareEntries(a.records.at(key), there->second, out);
            continue;
        }
        out.push_back({'-', key, a.records.at(key).kind, false, "", "", ""});
        compareEntries(a.records.at(key), none, out);
    }
    for (const std::string& key : b.order) {
        if (a.records.count(key)) continue;
        const Record& added = b.records.at(key);
        out.push_back({'+', key, added.kind, false, "", "", ""});
        compareEntries(Record{key, added.kind, {}}, added, out);
    }
    return out;
}

void printText(const std::vector<Difference>& diffs) {
    for (const Difference& d : diffs) {
        std::cout << d.change << ' ' << oneLine(d.address);
        if (!d.entry) {
            if (d.change == '~') std::cout << ": type '" << oneLine(d.before) << "' -> '" << oneLine(d.after) << "'";
        } else {
            std::cout << " [" << oneLine(d.attributes) << "]: ";
            if (d.change == '~') std::cout << "'" << oneLine(d.before) << "' -> '" << oneLine(d.after) << "'";
            else std::cout << "'" << oneLine(d.change == '+' ? d.after : d.before) << "'";
        }
        std::cout << '\n';
    }
}

void printJson(const std::vector<Difference>& diffs) {
    JsonWriter json(std::cout);
    json.beginObject().field("equal", diffs.empty()).key("differences").beginArray();
    for (const Difference& d : diffs) {
        json.beginObject()
            .field("change", d.change == '+'   ? "added"
                             : d.change == '-' ? "removed"
                                               : "changed")
            .field("kind", kindName(d.kind))
            .field("address", d.address);
        json.key("entry");
        if (d.entry) {
            json.beginObject();
            writeAttributesJson(json, d.attributes);
            json.endObject();
        } else {
            json.null();
        }
        // A record added or removed has no old or new value; a changed type does.
        const bool values = d.entry || d.change == '~';
        json.key("old");
        if (d.change == '+' || !values) json.null();
        else json.value(d.before);
        json.key("new");
        if (d.change == '-' || !values) json.null();
        else json.value(d.after);
        json.endObject();
    }
    json.endArray().endObject();
}

}  // namespace

int runDiff(const Options& o) {
    if (o.files.size() != 2) throw Failure(kUsage, "diff compares two documents: diff A B");
    if (isStandardStream(o.files[0]) && isStandardStream(o.files[1]))
        throw Failure(kUsage, "only one of the two documents can be standard input");
    VantrelXML docA, docB;
    // diff reads pipes, FIFOs with a writer and process substitutions too:
    // vantrelxml diff a.xml <(vantrelxml format a.xml -o -).
    const LoadResult a = load(docA, o.files[0], Streams::Read);
    const LoadResult b = load(docB, o.files[1], Streams::Read);
    const std::vector<Difference> diffs =
        compare(Snapshot(buildOutline(docA, a, o.files[0], true)), Snapshot(buildOutline(docB, b, o.files[1], true)));
    if (o.json) printJson(diffs);
    else printText(diffs);
    return diffs.empty() ? kOk : 1;
}

}  // namespace cli
