// SPDX-License-Identifier: MIT
// diff: the differences between two documents, by address. Both are read
// through the library and compared as models: records by their address,
// entries by their attributes (the n-th entry with the same attributes in
// one with the n-th in the other), so that layout, namespace prefixes and
// attribute quoting make no difference. With --batch the differences are
// written as a change file that `apply` turns A into B with.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Failure.h"
#include "Groups.h"
#include "Input.h"
#include "Json.h"
#include "Outline.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

// Entries that stand one after the other somewhere else.
struct EntrySpan {
    const Entry* first = nullptr;
    std::size_t count = 0;
    const Entry* begin() const { return first; }
    const Entry* end() const { return first + count; }
    std::size_t size() const { return count; }
    const Entry& operator[](std::size_t i) const { return first[i]; }
};

struct Record {
    std::string address;  // the key: the address, with " #N" for a repeat
    Kind kind = Kind::Group;
    bool byPosition = false;             // entries read through the view at `position`
    vantrelxml::GroupPosition position;  // see byPosition
    std::vector<Entry> entries;          // the entries, unless byPosition
};

// Every record of a document in document order, each under a key that is
// its address, with " #N" after it for the N-th record of a repeated
// address (the library reaches only the first, so only that one's content
// is compared). Where the library's view by position reads the groups as
// they are listed, the entries are not held: each group's are read when it
// is compared and let go after, so two large documents are compared
// without a copy of their texts.
class Snapshot {
public:
    // With `readLater` the entries are read from `doc` (which must outlive
    // the snapshot and stay unchanged) when they are asked for, where its
    // view allows; otherwise every entry is listed now and held.
    Snapshot(VantrelXML& doc, const LoadResult& source, const std::string& file, bool readLater) {
        Outline o = buildOutline(doc, source, file, !readLater);
        if (readLater && !o.byPosition) o = buildOutline(doc, source, file, true);
        if (o.byPosition && readLater) m_doc = &doc;
        toolType = o.toolType;
        std::unordered_map<std::string, int> repeats;
        add(std::move(o.tool), repeats);
        for (auto* list : {&o.global, &o.progInfo, &o.sysInfo, &o.structures})
            for (Node& n : *list) add(std::move(n), repeats);
    }

    // The record under `key`; `near` is where it stands when the two
    // documents hold the same records, which is tried first.
    const Record* find(const std::string& key, std::size_t near = 0) const {
        if (near < records.size() && records[near].address == key) return &records[near];
        const auto at = m_index.find(key);
        return at == m_index.end() ? nullptr : &records[at->second];
    }

    // The entries of one of the records, valid until the next call. Read by
    // position, they go into one buffer whose texts keep their room from
    // group to group, so a large document is read without an allocation
    // per entry.
    EntrySpan entries(const Record& r) const {
        if (!r.byPosition) return {r.entries.data(), r.entries.size()};
        const int count = vantrelxml::entryCount(*m_doc, r.position);
        const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
        if (m_read.size() < n) m_read.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            m_scratch.attributeList.clear();
            // None, as the view answers for a group it cannot read.
            if (vantrelxml::readEntry(*m_doc, r.position, i, m_scratch) != 1) return {};
            m_read[i].attributes.assign(m_scratch.attributes);
            m_read[i].value.assign(m_scratch.value);
        }
        return {m_read.data(), n};
    }

    // Whether `r` here and `o` in `other` hold the same entry texts, one by
    // one: then they read alike, and nothing need be read. False when
    // either is not read by position.
    bool sameEntryTexts(const Record& r, const Snapshot& other, const Record& o) const {
        if (!r.byPosition || !o.byPosition) return false;
        const int count = vantrelxml::entryCount(*m_doc, r.position);
        if (count < 0 || count != vantrelxml::entryCount(*other.m_doc, o.position)) return false;
        std::string mine, theirs;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            if (vantrelxml::entryText(*m_doc, r.position, i, mine) != 1 ||
                vantrelxml::entryText(*other.m_doc, o.position, i, theirs) != 1 || mine != theirs)
                return false;
        return true;
    }

    std::string toolType;
    std::vector<Record> records;

private:
    // `repeats`: how often each address that came more than once came.
    void add(Node&& n, std::unordered_map<std::string, int>& repeats) {
        Record r;
        r.address = std::move(n.address);
        if (m_index.count(r.address)) {
            int& count = repeats[r.address];
            count = count == 0 ? 2 : count + 1;
            r.address += " #" + std::to_string(count);
        }
        r.kind = n.kind;
        r.byPosition = m_doc != nullptr && n.isGroup && n.reachable && n.count > 0;
        r.position = n.position;
        if (m_doc == nullptr) r.entries = std::move(n.entries.entries);
        m_index.emplace(r.address, records.size());
        records.push_back(std::move(r));
        for (Node& c : n.children) add(std::move(c), repeats);
    }

    const VantrelXML* m_doc = nullptr;  // entries are read from it by position, when set
    std::unordered_map<std::string, std::size_t> m_index;
    mutable vantrelxml::Entry m_scratch;
    mutable std::vector<Entry> m_read;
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
void compareEntries(const Record& r, const EntrySpan& a, const EntrySpan& b, std::vector<Difference>& out) {
    // The usual case, the same attribute texts in the same order, pairs the
    // entries one by one, as the matching below would.
    const bool alike = a.size() == b.size() &&
                       std::equal(a.begin(), a.end(), b.begin(),
                                  [](const Entry& x, const Entry& y) { return x.attributes == y.attributes; });
    if (alike) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].value != b[i].value)
                out.push_back({'~', r.address, r.kind, true, a[i].attributes, a[i].value, b[i].value});
        return;
    }
    std::map<std::string, std::vector<const Entry*>> inB;
    for (const Entry& e : b) inB[entryKey(e)].push_back(&e);
    std::map<std::string, std::size_t> used;
    for (const Entry& e : a) {
        const std::string key = entryKey(e);
        std::vector<const Entry*>& same = inB[key];
        std::size_t& n = used[key];
        if (n < same.size()) {
            if (same[n]->value != e.value)
                out.push_back({'~', r.address, r.kind, true, e.attributes, e.value, same[n]->value});
            ++n;
        } else {
            out.push_back({'-', r.address, r.kind, true, e.attributes, e.value, ""});
        }
    }
    std::map<std::string, std::size_t> seen;
    for (const Entry& e : b) {
        const std::string key = entryKey(e);
        if (++seen[key] > used[key]) out.push_back({'+', r.address, r.kind, true, e.attributes, "", e.value});
    }
}

std::vector<Difference> compare(const Snapshot& a, const Snapshot& b) {
    std::vector<Difference> out;
    if (a.toolType != b.toolType) out.push_back({'~', "tool", Kind::Tool, false, "", a.toolType, b.toolType});
    // A record added or removed comes with the entries it held.
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        const Record& mine = a.records[i];
        if (const Record* there = b.find(mine.address, i)) {
            if (a.sameEntryTexts(mine, b, *there)) continue;
            compareEntries(mine, a.entries(mine), b.entries(*there), out);
            continue;
        }
        out.push_back({'-', mine.address, mine.kind, false, "", "", ""});
        compareEntries(mine, a.entries(mine), EntrySpan{}, out);
    }
    for (std::size_t i = 0; i < b.records.size(); ++i) {
        const Record& added = b.records[i];
        if (a.find(added.address, i)) continue;
        out.push_back({'+', added.address, added.kind, false, "", "", ""});
        compareEntries(added, EntrySpan{}, b.entries(added), out);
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

// --- diff --batch -----------------------------------------------------------
// The change file is made by making each change on A itself, as apply will:
// a selector is chosen against A's entries as they stand at that line, a new
// group starts with what the library gives it. A's document is then written,
// read back and compared with B; anything left over (a retyped tool group, a
// record that only repeats an Id, an entry no selector can name) refuses the
// whole file, which is never written half right.

std::string changeWord(const std::string& word) {
    if (word.find_first_of("\n\r") != std::string::npos)
        throw Failure(kUsage, "a text over several lines cannot be written in a change file: " + oneLine(word));
    bool plain = !word.empty() && word[0] != '#';
    for (const char c : word)
        if (std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '\\') plain = false;
    if (plain) return word;
    std::string out = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

bool holds(const Pairs& attributes, const Pairs& items) {
    for (const auto& item : items)
        if (std::find(attributes.begin(), attributes.end(), item) == attributes.end()) return false;
    return true;
}

// A selector of one or two of the entry's own attributes whose first match
// in `list` is entry `at`, as the library picks entries; none when every
// such selector picks an earlier entry.
std::optional<std::string> selectorFor(const std::vector<Entry>& list, std::size_t at) {
    const Pairs own = attributePairs(list[at].attributes);
    std::vector<Pairs> candidates;
    for (std::size_t i = 0; i < own.size(); ++i) candidates.push_back({own[i]});
    for (std::size_t i = 0; i < own.size(); ++i)
        for (std::size_t k = i + 1; k < own.size(); ++k) candidates.push_back({own[i], own[k]});
    for (const Pairs& items : candidates) {
        bool writable = true;  // an item is split at ',' and its first '='
        for (const auto& [name, value] : items)
            if (name.empty() || name.find_first_of(",=") != std::string::npos || value.find(',') != std::string::npos)
                writable = false;
        if (!writable) continue;
        std::size_t first = 0;
        while (first < list.size() && !holds(attributePairs(list[first].attributes), items)) ++first;
        if (first != at) continue;
        std::string text;
        for (const auto& [name, value] : items) {
            if (!text.empty()) text += ',';
            text.append(name).append(1, '=').append(value);
        }
        return text;
    }
    return std::nullopt;
}

class ChangeWriter {
public:
    explicit ChangeWriter(VantrelXML& doc) : m_doc(doc) {}

    void change(const std::vector<std::string>& words) {
        applyChange(m_doc, words);
        std::string line;
        for (const std::string& w : words) {
            if (!line.empty()) line += ' ';
            line += changeWord(w);
        }
        m_lines.push_back(line);
    }

    // The entries of the group at `address` made those of `target`: values
    // set first, then the entries B lacks deleted, then B's new ones added.
    void entries(const std::string& address, const EntrySpan& target) {
        std::vector<Entry> list = listEntries(resolve(m_doc, parseAddress(address)).group, nullptr).entries;
        std::map<std::string, std::vector<const Entry*>> inTarget;
        for (const Entry& e : target) inTarget[entryKey(e)].push_back(&e);
        std::map<std::string, std::size_t> used;
        std::vector<bool> keep(list.size(), false);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string key = entryKey(list[i]);
            std::size_t& n = used[key];
            if (n >= inTarget[key].size()) continue;
            keep[i] = true;
            const std::string wanted = inTarget[key][n++]->value;
            if (list[i].value == wanted) continue;
            change({"set", address, nameable(list, i, address), wanted});
            list[i].value = wanted;
        }
        for (std::size_t i = list.size(); i-- > 0;) {
            if (keep[i]) continue;
            change({"delete", address, nameable(list, i, address)});
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        std::map<std::string, std::size_t> seen;
        for (const Entry& e : target) {
            const std::string key = entryKey(e);
            if (++seen[key] > used[key]) change({"add", address, e.attributes, e.value});
        }
    }

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    static std::string nameable(const std::vector<Entry>& list, std::size_t at, const std::string& address) {
        const std::optional<std::string> selector = selectorFor(list, at);
        if (!selector)
            throw Failure(kUsage, "no selector of one or two attributes names the entry [" +
                                      oneLine(list[at].attributes) + "] of " + address +
                                      "; the differences cannot be written as a change file");
        return *selector;
    }

    VantrelXML& m_doc;
    std::vector<std::string> m_lines;
};

bool holdsEntries(Kind kind) { return kind != Kind::Component && kind != Kind::Control && kind != Kind::Result; }

// The change file that makes `docA` (whose snapshot is `a`) equal to `b`;
// `docA` is changed on the way.
std::vector<std::string> changeFile(VantrelXML& docA, const Snapshot& a, const Snapshot& b) {
    if (a.toolType != b.toolType)
        throw Failure(kUsage, "the tool group's type differs ('" + oneLine(a.toolType) + "' -> '" +
                                  oneLine(b.toolType) + "'), which a change file cannot change");
    for (const Difference& d : compare(a, b))
        if (d.address.find(" #") != std::string::npos)
            throw Failure(kUsage, oneLine(d.address) +
                                      " repeats an earlier Id and cannot be addressed; the differences cannot be "
                                      "written as a change file");
    ChangeWriter writer(docA);
    std::vector<std::string> removed;
    for (const Record& mine : a.records) {
        const std::string& key = mine.address;
        if (b.find(key)) continue;
        const bool inside = std::any_of(removed.begin(), removed.end(), [&](const std::string& r) {
            return key.compare(0, r.size() + 1, r + "/") == 0;
        });
        if (inside) continue;
        writer.change({"remove", key});
        removed.push_back(key);
    }
    for (const Record& wanted : b.records) {
        if (!a.find(wanted.address)) writer.change({"create", wanted.address});
        if (holdsEntries(wanted.kind)) writer.entries(wanted.address, b.entries(wanted));
    }
    return writer.lines();
}

// The snapshot of a document as its text reads back.
Snapshot reread(VantrelXML& doc) {
    LoadResult r;
    doc.iGet_XML_String(r.text);
    VantrelXML again;
    r.code = again.iLoad_XML_String(r.text);
    r.loaded = r.code == 1 || r.code == -10000;
    return Snapshot(again, r, "", false);
}

}  // namespace

int runDiff(const Options& o) {
    if (o.files.size() != 2) throw Failure(kUsage, "diff compares two documents: diff A B");
    if (isStandardStream(o.files[0]) && isStandardStream(o.files[1]))
        throw Failure(kUsage, "only one of the two documents can be standard input");
    VantrelXML docA, docB;
    // diff reads pipes, FIFOs with a writer and process substitutions too:
    // vantrelxml diff a.xml <(vantrelxml format a.xml -o -).
    // The texts are not kept: the library reads a file itself, and a
    // stream's text goes once the document holds it.
    LoadResult a = load(docA, o.files[0], Streams::Read, false);
    std::string().swap(a.text);
    LoadResult b = load(docB, o.files[1], Streams::Read, false);
    std::string().swap(b.text);
    // --batch changes A as it goes, so its entries are read before that.
    const Snapshot snapshotA(docA, a, o.files[0], !o.changeFile);
    const Snapshot snapshotB(docB, b, o.files[1], true);
    const std::vector<Difference> diffs = compare(snapshotA, snapshotB);
    if (o.changeFile) {
        if (diffs.empty()) return kOk;
        const std::vector<std::string> lines = changeFile(docA, snapshotA, snapshotB);
        const std::vector<Difference> left = compare(reread(docA), snapshotB);
        if (!left.empty())
            throw Failure(kUsage, "a change file would leave " + oneLine(left.front().address) +
                                      " different; the differences cannot be written as one");
        for (const std::string& line : lines) std::cout << line << '\n';
        return 1;
    }
    if (o.json) printJson(diffs);
    else printText(diffs);
    return diffs.empty() ? kOk : 1;
}

}  // namespace cli
