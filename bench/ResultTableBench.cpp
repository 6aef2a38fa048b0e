// SPDX-License-Identifier: MIT
// Result tables: iGetAllResults into a table of numbers and into a text
// file, against reading the same cells straight from a pugixml document.
#include "PugixmlWalk.h"
#include "Registrations.h"

namespace bench {
namespace {

using NumberTable = std::vector<std::vector<double>>;

// The table as iGetAllResults makes it, read from pugixml's nodes: the
// result's "Header" groups give the columns, the "Data" group (Id 1) the
// cells, each entry by its Row and Column.
int pugixmlTable(const pugi::xml_document& doc, int resultId, NumberTable& table) {
    // A missing structure or block gives a null node here; the loop below then finds no groups and
    // the function returns -1.
    const pugi::xml_node block = walk::structure(doc, 1).child("Vantrel:ResultBlock");
    const pugi::xml_node result = walk::typed(block, "Vantrel:Result", "TypeOfResult", kResultType, resultId);
    std::size_t columns = 0;
    pugi::xml_node data;
    for (pugi::xml_node g = result.child("Vantrel:ResultGroup"); g; g = g.next_sibling("Vantrel:ResultGroup")) {
        // The view makes the comparisons below compare text, not pointers; it refers to the
        // document's own storage.
        const std::string_view type = g.attribute("TypeOfGroup").value();
        // Header groups count whatever their Id, one column each. Of the Data groups only the
        // first with Id 1 is kept.
        if (type == "Header") ++columns;
        else if (type == "Data" && !data && walk::idOf(g) == 1) data = g;
    }
    // Also keeps the division below from dividing by zero.
    if (columns == 0 || !data) return -1;
    std::size_t entries = 0;
    for (pugi::xml_node p = data.child("Vantrel:Parameter"); p; p = p.next_sibling("Vantrel:Parameter")) ++entries;
    // Integer division drops an incomplete last row: 10 entries in 3 columns give 3 rows, and an
    // entry with Row 4 is then skipped by the range check.
    const std::size_t rows = entries / columns;
    table.resize(rows);
    // New cells start at 0.0, so a cell without an entry reads as zero when the caller passes an
    // empty table.
    for (auto& row : table) row.resize(columns);
    for (pugi::xml_node p = data.child("Vantrel:Parameter"); p; p = p.next_sibling("Vantrel:Parameter")) {
        // A missing attribute becomes -1 and fails the range check below, like any index outside
        // the table.
        const int row = p.attribute("Row").as_int(-1);
        const int column = p.attribute("Column").as_int(-1);
        if (row < 1 || static_cast<std::size_t>(row) > rows || column < 1 || static_cast<std::size_t>(column) > columns)
            continue;
        // Row and Column count from 1, the vectors from 0: Row 2, Column 3 lands in table[1][2].
        table[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = p.text().as_double();
    }
    return 1;
}

// Used both to register a benchmark and to name it in a Comparison, so the two texts agree. The
// shapes must differ between tables, or their times would be recorded under one name.
std::string tableName(const char* who, const TableShape& t) {
    return std::string("table/") + who + "/" + std::to_string(t.rows) + "x" + std::to_string(t.columns);
}

// The two flags multiply the cells by the iterations, divide by the time and invert the result,
// which leaves seconds per cell: 1000 cells in 10 iterations taking 0.02 s give 2e-6.
void setCellCounters(benchmark::State& state, const TableShape& t) {
    const double cells = static_cast<double>(t.rows) * t.columns;
    state.counters["cells"] = cells;
    state.counters["per_cell"] =
        benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Looks at the number of rows and the width of the first row only; an empty table passes when no
// rows are expected.
bool hasShape(const NumberTable& table, const TableShape& t) {
    return table.size() == static_cast<std::size_t>(t.rows) &&
           (table.empty() || table.front().size() == static_cast<std::size_t>(t.columns));
}

// The library's number table of result `resultId`, then, when `textFile`
// is not empty, its text file of the same table, then pugixml's reading:
// the pairs run next to each other, under the same machine load.
void registerTable(Workload& w, int resultId, const TableShape& t, const std::string& textFile) {
    // The lambdas hold w and doc by reference and run after this function has returned, so both
    // must outlive the benchmark run.
    const GeneratedDocument& doc = w.table();
    benchmark::RegisterBenchmark(tableName("vantrel", t).c_str(), [&w, &doc, resultId, t](benchmark::State& s) {
        // Fetched before the loop, so the time this call takes is not measured.
        VantrelXML& x = w.vantrel(doc);
        for (auto _ : s) {
            // A new table in each iteration puts its allocation into the measured time; the
            // pugixml loop does the same, which keeps the pair comparable.
            NumberTable table;
            // A run marked with an error is left out by TimingReporter, so comparisons that need
            // it are dropped instead of showing a wrong ratio.
            if (x.iGetAllResults(1, kResultType, resultId, "Data", 1, table) != 1 || !hasShape(table, t))
                s.SkipWithError("iGetAllResults failed");
            benchmark::DoNotOptimize(table.data());
        }
        setCellCounters(s, t);
    })->Unit(benchmark::kMillisecond);
    if (!textFile.empty()) {
        benchmark::RegisterBenchmark(tableName("vantrel text file", t).c_str(), [&w, &doc, resultId, t,
                                                                                 textFile](benchmark::State& s) {
            VantrelXML& x = w.vantrel(doc);
            for (auto _ : s) {
                // Each iteration passes the same path; only the return code is checked, not the
                // text written.
                if (x.iGetAllResults(1, kResultType, resultId, "Data", 1, textFile) != 1)
                    s.SkipWithError("iGetAllResults failed");
            }
            setCellCounters(s, t);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(tableName("pugixml", t).c_str(), [&w, &doc, resultId, t](benchmark::State& s) {
        const pugi::xml_document& d = w.pugixml(doc);
        for (auto _ : s) {
            NumberTable table;
            if (pugixmlTable(d, resultId, table) != 1 || !hasShape(table, t)) s.SkipWithError("walk failed");
            benchmark::DoNotOptimize(table.data());
        }
        setCellCounters(s, t);
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

std::vector<Comparison> registerResultTables(Workload& w) {
    const TableShape big = w.sizes().bigTable;
    const TableShape small = w.sizes().smallTable;
    // The shapes have to match results 1 and 2 of the document, or hasShape fails the number table
    // runs. Only the big table gets a text file benchmark.
    registerTable(w, 1, big, w.directory() + "/table.txt");
    registerTable(w, 2, small, std::string());

    const auto cells = [](const TableShape& t) { return std::to_string(static_cast<long>(t.rows) * t.columns); };
    // The third comparison scales the small table's time by the ratio of the cell counts. With
    // 10000 against 1000 cells the scale is 10, so 12 ms against 1 ms gives 1.2, within the goal
    // of 1.25. The second has goal 0.0 and is shown without a verdict.
    return {
        {"iGetAllResults, " + cells(big) + " cells",
         tableName("vantrel", big),
         {tableName("pugixml", big)},
         1.0,
         "pugixml reading",
         2.0},
        {"iGetAllResults, " + cells(small) + " cells",
         tableName("vantrel", small),
         {tableName("pugixml", small)},
         1.0,
         "pugixml reading",
         0.0},
        {"iGetAllResults, per-cell cost at " + cells(big) + " vs " + cells(small) + " cells",
         tableName("vantrel", big),
         {tableName("vantrel", small)},
         static_cast<double>(big.rows) * big.columns / (static_cast<double>(small.rows) * small.columns),
         "linear",
         1.25},
        {"iGetAllResults to a text file, " + cells(big) + " cells",
         tableName("vantrel text file", big),
         {tableName("vantrel", big)},
         1.0,
         "the number table",
         2.0},
    };
}

}  // namespace bench
