// SPDX-License-Identifier: MIT
// Peak memory of loading a document, measured in a separate process (the
// vantrelxml_bench_memory program beside the benchmark program).
#ifndef VANTRELXML_BENCH_MEMORY_H
#define VANTRELXML_BENCH_MEMORY_H

#include <string>
#include <vector>

#include "Summary.h"
#include "Workload.h"

namespace bench {

struct LoadMemory {
    long beforeKb = 0;      // resident before the load
    long peakKb = 0;        // peak resident during the load
    long afterKb = 0;       // resident after it, document held
    long heapKb = 0;        // growth of the heap in use, document held
    double loadMs = 0;      // wall-clock time of that first load of the process
    long reloadPeakKb = 0;  // peak resident while a second load replaced the first document
    double reloadMs = 0;    // wall-clock time of that second load, on a warm heap
    long peakGrowthKb() const { return peakKb - beforeKb; }
    long reloadPeakGrowthKb() const { return reloadPeakKb - beforeKb; }
    long heldKb() const { return afterKb - beforeKb; }
};

// Runs the probe with `loader` ("vantrel" or "pugixml") on `file`. False,
// with a message on standard error, when the probe fails.
bool measureLoadMemory(const std::string& loader, const std::string& file, LoadMemory& memory);
// The same with one load only (the probe's `once`): for documents too large
// to be held twice.
bool measureOneLoadMemory(const std::string& file, LoadMemory& memory);
// The same for a document the library refuses (the probe's `refused`): what
// the load held before it failed.
bool measureRefusedLoadMemory(const std::string& file, LoadMemory& memory);

// Loads the document five times in fresh processes with each loader, the
// two taking turns, and adds the medians of: the peak memory of one load
// and of a reload into the loaded object against the file size (goals 1.5x
// and 3x; pugixml's for reference), and the times of the first load in a
// fresh process and of the second load in it (warm heap) against
// pugixml's (goal 0.8x each).
void addLoadMemoryOutcomes(const GeneratedDocument& document, std::vector<Outcome>& outcomes);

}  // namespace bench

#endif
