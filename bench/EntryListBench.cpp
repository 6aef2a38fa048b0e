// SPDX-License-Identifier: MIT
// Keyed reads, edits and deletes in one entry list, always of its last
// entry, so that every entry is scanned. The baseline is the naive reading:
// every entry parsed whole with pugixml until the Name matches.
#include <chrono>
#include <memory>

#include "EntryAccess.h"
#include "Registrations.h"

namespace bench {
namespace {

using EntryList = std::vector<std::string>;

// A list of `length` entries in the library's own entry form, named
// entryName(0) .. entryName(length - 1).
std::shared_ptr<const EntryList> makeList(int length) {
    EntryAccess x;
    auto list = std::make_shared<EntryList>();
    list->reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        x.iAdd_Parameter(*list, "Name=" + entryName(i) + ",Unit=kg,Source=generated", std::to_string(i) + ".25");
    return list;
}

std::string lastSelector(int length) { return "Name=" + entryName(length - 1); }

// The naive floor: each entry parsed as a document of its own until one has
// the Name; then its attribute text and value, as the library hands them out.
int naiveRead(pugi::xml_document& doc, const EntryList& entries, const std::string& name, std::string& attributes,
              std::string& value) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!doc.load_buffer(entries[i].data(), entries[i].size())) return -1;
        const pugi::xml_node entry = doc.first_child();
        if (name != entry.attribute("Name").value()) continue;
        for (pugi::xml_attribute a = entry.first_attribute(); a; a = a.next_attribute()) {
            if (a != entry.first_attribute()) attributes += ',';
            attributes += a.name();
            attributes += '=';
            attributes += a.value();
        }
        value = entry.child_value();
        return static_cast<int>(i);
    }
    return -1;
}

void setEntryCounters(benchmark::State& state, int length) {
    state.counters["entries"] = length;
    state.counters["per_entry"] =
        benchmark::Counter(length, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::string readName(const char* who, int length) {
    return std::string("keyed read/") + who + "/" + std::to_string(length);
}

void registerReads(int length, std::vector<Comparison>& comparisons) {
    const std::shared_ptr<const EntryList> list = makeList(length);
    const std::string selector = lastSelector(length);
    const int expected = length - 1;

    benchmark::RegisterBenchmark(readName("vantrel", length).c_str(),
                                 [list, selector, expected, length](benchmark::State& s) {
                                     EntryAccess x;
                                     std::string attributes, value;
                                     for (auto _ : s) {
                                         attributes.clear();
                                         if (x.iRead_Parameter(*list, selector, attributes, value) != expected)
                                             s.SkipWithError("wrong entry");
                                         benchmark::DoNotOptimize(value.data());
                                     }
                                     setEntryCounters(s, length);
                                 });
    const std::string name = entryName(length - 1);
    benchmark::RegisterBenchmark(readName("pugixml scan", length).c_str(),
                                 [list, name, expected, length](benchmark::State& s) {
                                     pugi::xml_document doc;
                                     std::string attributes, value;
                                     for (auto _ : s) {
                                         attributes.clear();
                                         if (naiveRead(doc, *list, name, attributes, value) != expected)
                                             s.SkipWithError("wrong entry");
                                         benchmark::DoNotOptimize(value.data());
                                     }
                                     setEntryCounters(s, length);
                                 });
    comparisons.push_back({"keyed read, last of " + std::to_string(length) + " entries",
                           readName("vantrel", length),
                           {readName("pugixml scan", length)},
                           1.0,
                           "naive pugixml scan",
                           length == 1000 ? 0.5 : 0.0});
}

// Edit and delete of the last entry, each against the one scan it costs:
// the keyed read of the same entry, run just before it in every iteration so
// that both see the same machine load. The change's own time is reported as
// the benchmark's; the read's goes to the counter "scan" (seconds per
// iteration). For the edit, the change also holds the writing of one entry.
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point& mark) {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> took = now - mark;
    mark = now;
    return took.count();
}

template <class Change>
void timeAgainstScan(benchmark::State& s, const std::string& selector, int last, Change change) {
    EntryAccess x;
    std::string attributes, value;
    double scan = 0.0;
    for (auto _ : s) {
        Clock::time_point mark = Clock::now();
        attributes.clear();
        if (x.iRead_Parameter(change.entries(), selector, attributes, value) != last) s.SkipWithError("wrong entry");
        scan += secondsSince(mark);
        if (!change(x)) s.SkipWithError("wrong entry");
        s.SetIterationTime(secondsSince(mark));
        change.restore();
    }
    s.counters["scan"] = benchmark::Counter(scan, benchmark::Counter::kAvgIterations);
}

class EditLast {
public:
    EditLast(const EntryList& list, std::string selector, int last)
        : m_entries(list), m_selector(std::move(selector)), m_last(last) {}
    const EntryList& entries() const { return m_entries; }
    bool operator()(EntryAccess& x) { return x.iEdit_Parameter(m_entries, m_selector, "42.5") == m_last; }
    void restore() {}  // the edit writes the same entry every time

private:
    EntryList m_entries;
    std::string m_selector;
    int m_last;
};

class DeleteLast {
public:
    DeleteLast(const EntryList& list, std::string selector, int last)
        : m_entries(list), m_selector(std::move(selector)), m_last(last) {}
    const EntryList& entries() const { return m_entries; }
    bool operator()(EntryAccess& x) {
        m_removed = m_entries.back();
        return x.iDelete_Parameter(m_entries, m_selector) == m_last;
    }
    void restore() { m_entries.push_back(m_removed); }  // untimed: the list as it was

private:
    EntryList m_entries;
    std::string m_selector;
    int m_last;
    std::string m_removed;
};

void registerChanges(int length, std::vector<Comparison>& comparisons) {
    const std::shared_ptr<const EntryList> list = makeList(length);
    const std::string selector = lastSelector(length);
    const int last = length - 1;
    const std::string edit = "edit/vantrel/" + std::to_string(length);
    const std::string remove = "delete/vantrel/" + std::to_string(length);

    benchmark::RegisterBenchmark(edit.c_str(), [list, selector, last](benchmark::State& s) {
        timeAgainstScan(s, selector, last, EditLast(*list, selector, last));
    })->UseManualTime();
    benchmark::RegisterBenchmark(remove.c_str(), [list, selector, last](benchmark::State& s) {
        timeAgainstScan(s, selector, last, DeleteLast(*list, selector, last));
    })->UseManualTime();
    benchmark::RegisterBenchmark("write one entry/vantrel", [](benchmark::State& s) {
        EntryAccess x;
        EntryList entries;
        for (auto _ : s) {
            x.iAdd_Parameter(entries, "Name=" + entryName(0) + ",Unit=kg,Source=generated", "42.5");
            entries.pop_back();
        }
    });
    comparisons.push_back({"edit last of " + std::to_string(length) + " entries",
                           edit,
                           {edit + "#scan", "write one entry/vantrel"},
                           1.0,
                           "(one scan + writing one entry)",
                           1.1});
    comparisons.push_back(
        {"delete last of " + std::to_string(length) + " entries", remove, {remove + "#scan"}, 1.0, "one scan", 1.1});
}

}  // namespace

std::vector<Comparison> registerEntryLists(Workload& w) {
    std::vector<Comparison> comparisons;
    const std::vector<int>& lengths = w.sizes().listLengths;
    for (int length : lengths) registerReads(length, comparisons);
    // Cost per entry scanned may not rise with the list: each step of ten
    // times the entries costs at most ten times the time (25% allowed for
    // caches and noise).
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        if (lengths[i - 1] < 100) continue;  // fixed costs dominate short lists
        comparisons.push_back({"keyed read, per-entry cost at " + std::to_string(lengths[i]) + " vs " +
                                   std::to_string(lengths[i - 1]) + " entries",
                               readName("vantrel", lengths[i]),
                               {readName("vantrel", lengths[i - 1])},
                               static_cast<double>(lengths[i]) / lengths[i - 1],
                               "linear",
                               1.25});
    }
    registerChanges(w.sizes().changeListLength, comparisons);
    return comparisons;
}

}  // namespace bench
