// diff: the differences between two documents, by address. Both are read
// through the library and compared as models: records by their address,
// entries by their attributes (the n-th entry with the same attributes in
// one with the n-th in the other), so that layout, namespace prefixes and
// attribute quoting make no difference.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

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

namespace cli {
namespace {

struct Record {
    std::string address;
    bool group = false;
    std::vector<Entry> entries;
};

// Every record of a document in document order, each under a key that is
// its address, with " #N" after it for the N-th record of a repeated address.
class Snapshot {
public:
    Snapshot(VantrelXML& doc, const LoadResult& source) : m_doc(doc), m_view(source.text) {
        toolType = toolGroupType(doc);
        addGroup("tool", toolGroup(doc), {Vantrel::GroupKind::Tool, 0, 0, 0});
        documentGroups(Kind::Global, globalGroups(doc), Vantrel::GroupKind::Global,
                       [&](const Item& g) { return globalGroup(doc, g); });
        documentGroups(Kind::ProgInfo, progInfoGroups(doc), Vantrel::GroupKind::ProgramInformation,
                       [&](const Item& g) { return progInfoGroup(doc, g); });
        documentGroups(Kind::SysInfo, sysInfoGroups(doc), Vantrel::GroupKind::SystemInformation,
                       [&](const Item& g) { return sysInfoGroup(doc, g); });
        const std::vector<Item> list = structures(doc);
        for (std::size_t i = 0; i < list.size(); ++i) structure(i, list[i].id);
    }

    std::string toolType;
    std::vector<std::string> order;
    std::map<std::string, Record> records;

private:
    // Adds the record; false when its address came before (the library
    // reaches only the first, so only that one's content is compared).
    bool add(const std::string& address, bool group) {
        const int n = ++m_seen[address];
        const std::string key = n == 1 ? address : address + " #" + std::to_string(n);
        order.push_back(key);
        records[key] = Record{key, group, {}};
        m_last = key;
        return n == 1;
    }

    void addGroup(const std::string& address, EntryGroup g, Vantrel::GroupPosition at) {
        if (!add(address, true)) return;
        g.path = address;
        g.position = at;
        if (g.count() > 0) records[m_last].entries = listEntries(g, &m_view).entries;
    }

    template <class Make>
    void documentGroups(Kind kind, const std::vector<Item>& items, Vantrel::GroupKind at, Make make) {
        for (std::size_t i = 0; i < items.size(); ++i)
            addGroup(segmentText({kind, items[i].type, items[i].id}), make(items[i]), {at, 0, 0, i});
    }

    template <class Children, class Make>
    void elements(std::size_t si, const std::string& prefix, Kind kind, const std::vector<Item>& items,
                  bool groupIds, Vantrel::GroupKind at, Children children, Make make) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string address = prefix + segmentText({kind, items[i].type, items[i].id});
            if (!add(address, false)) continue;
            const std::vector<Item> groups = children(items[i]);
            for (std::size_t k = 0; k < groups.size(); ++k) {
                Segment s{Kind::Group, groups[k].type, std::nullopt};
                if (groupIds) s.id = groups[k].id;
                addGroup(address + "/" + segmentText(s), make(items[i], groups[k]), {at, si, i, k});
            }
        }
    }

    void structure(std::size_t si, int s) {
        const std::string address = segmentText({Kind::Structure, "", s});
        addGroup(address, structureEntries(m_doc, s), {Vantrel::GroupKind::Structure, si, 0, 0});
        if (m_seen[address] > 1) return;
        const std::string prefix = address + "/";
        const std::vector<Item> system = systemGroups(m_doc, s);
        for (std::size_t i = 0; i < system.size(); ++i)
            addGroup(prefix + segmentText({Kind::System, system[i].type, system[i].id}),
                     systemGroup(m_doc, s, system[i]), {Vantrel::GroupKind::System, si, 0, i});
        elements(
            si, prefix, Kind::Component, components(m_doc, s), true, Vantrel::GroupKind::Component,
            [&](const Item& c) { return componentGroups(m_doc, s, c); },
            [&](const Item& c, const Item& g) { return componentGroup(m_doc, s, c, g); });
        elements(
            si, prefix, Kind::Control, controls(m_doc, s), false, Vantrel::GroupKind::Control,
            [&](const Item& c) { return controlGroups(m_doc, s, c); },
            [&](const Item& c, const Item& g) { return controlGroup(m_doc, s, c, g); });
        elements(
            si, prefix, Kind::Result, results(m_doc, s), true, Vantrel::GroupKind::Result,
            [&](const Item& r) { return resultGroups(m_doc, s, r); },
            [&](const Item& r, const Item& g) { return resultGroup(m_doc, s, r, g); });
    }

    VantrelXML& m_doc;
    DocumentView m_view;
    std::map<std::string, int> m_seen;
    std::string m_last;
};

struct Difference {
    char change;          // '+' added, '-' removed, '~' changed
    std::string address;  // the record
    bool entry = false;   // an entry of the record, else the record itself
    std::string attributes;
    std::string before, after;
};

// What identifies an entry: its attributes whatever their order.
std::string entryKey(const Entry& e) {
    std::vector<std::pair<std::string, std::string>> pairs = attributePairs(e.attributes);
    std::sort(pairs.begin(), pairs.end());
    std::string key;
    for (const auto& [name, value] : pairs) key += name + '\0' + value + '\0';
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
            if (same[n]->value != e.value) out.push_back({'~', a.address, true, e.attributes, e.value, same[n]->value});
            ++n;
        } else {
            out.push_back({'-', a.address, true, e.attributes, e.value, ""});
        }
    }
    std::map<std::string, std::size_t> seen;
    for (const Entry& e : b.entries) {
        const std::string key = entryKey(e);
        if (++seen[key] > used[key]) out.push_back({'+', a.address, true, e.attributes, "", e.value});
    }
}

std::vector<Difference> compare(const Snapshot& a, const Snapshot& b) {
    std::vector<Difference> out;
    if (a.toolType != b.toolType) out.push_back({'~', "tool", false, "", a.toolType, b.toolType});
    for (const std::string& key : a.order) {
        const auto there = b.records.find(key);
        if (there == b.records.end()) out.push_back({'-', key, false, "", "", ""});
        else compareEntries(a.records.at(key), there->second, out);
    }
    for (const std::string& key : b.order)
        if (!a.records.count(key)) out.push_back({'+', key, false, "", "", ""});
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
            .field("change", d.change == '+' ? "added" : d.change == '-' ? "removed" : "changed")
            .field("address", d.address);
        json.key("entry");
        if (d.entry) json.value(d.attributes);
        else json.null();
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
    const LoadResult a = load(docA, o.files[0]);
    const LoadResult b = load(docB, o.files[1]);
    const std::vector<Difference> diffs = compare(Snapshot(docA, a), Snapshot(docB, b));
    if (o.json) printJson(diffs);
    else printText(diffs);
    return diffs.empty() ? kOk : 1;
}

}  // namespace cli
