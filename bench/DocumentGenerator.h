// SPDX-License-Identifier: MIT
// Writes tool set-up documents of a chosen shape and size for the
// benchmarks: structures with their own entries, system groups, components
// with groups of entries, controls and results whose "Data" groups hold
// result tables. The text is deterministic: the same shape gives the same
// bytes, so every benchmark run reads the same documents.
#ifndef VANTRELXML_BENCH_DOCUMENTGENERATOR_H
#define VANTRELXML_BENCH_DOCUMENTGENERATOR_H

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// One result of every structure: as many "Header" groups as columns, and
// one "Data" group (Id 1) with rows x columns cell entries, row by row.
struct TableShape {
    int rows = 0;
    int columns = 0;
};

struct DocumentShape {
    int structures = 1;                                 // Ids 1 .. structures
    int structureEntries = 10;                          // entries of the structure itself
    int systemGroups = 4;                               // Ids 1 .. systemGroups, types cycle
    int components = 8;                                 // Ids 1 .. components, types cycle
    int componentGroups = 3;                            // per component, Ids 1 ..
    int groupEntries = 20;                              // entries of every system and component group
    int controls = 3;                                   // Ids 1 .. controls
    int controlGroups = 2;                              // per control, distinct types
    int controlEntries = 8;                             // entries of every control group
    std::vector<TableShape> tables{{100, 4}, {20, 2}};  // results Ids 1 ..
    // The last structure holds this many components instead, when not 0.
    int lastStructureComponents = 0;
};

// Names and types the generated documents use, so that the benchmarks can
// address what the generator wrote.
constexpr const char* kResultType = "Timeseries";
constexpr const char* kComponentGroupType = "Characteristic";
// The component type of component `id` (1-based).
const char* componentType(int id);
// The text of the Name attribute of the i-th entry (0-based) of any entry
// list of the generated documents; entry lists of n entries end with
// entryName(n - 1).
std::string entryName(int i);

// The whole document text.
std::string generateDocument(const DocumentShape& shape);

// Writes the document to `path`; returns its size in bytes. Throws
// std::runtime_error when the file cannot be written.
std::size_t writeDocument(const std::string& path, const DocumentShape& shape);

// `base` with the fewest structures that bring the document to at least
// `targetBytes` (at least one structure).
DocumentShape scaledToSize(DocumentShape base, std::size_t targetBytes);

}  // namespace bench

#endif
