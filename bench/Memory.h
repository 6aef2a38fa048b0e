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
    long beforeKb = 0;  // resident before the load
    long peakKb = 0;    // peak resident during the load
    long afterKb = 0;   // resident after it, document held
    long heapKb = 0;    // growth of the heap in use, document held
    double loadMs = 0;  // wall-clock time of that first load of the process
    long peakGrowthKb() const { return peakKb - beforeKb; }
    long heldKb() const { return afterKb - beforeKb; }
};

// Runs the probe with `loader` ("vantrel" or "pugixml") on `file`. False,
// with a message on standard error, when the probe fails.
bool measureLoadMemory(const std::string& loader, const std::string& file, LoadMemory& memory);

// Loads the document five times in fresh processes with each loader and
// adds, from the run of median load time: the library's peak memory against
// the file size (goal 3x), pugixml's for reference, and the time of a first
// load in a fresh process against pugixml's.
void addLoadMemoryOutcomes(const GeneratedDocument& document, std::vector<Outcome>& outcomes);

}  // namespace bench

#endif
