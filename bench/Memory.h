// Peak memory of loading a document, measured in a separate process (the
// vantrelxml_bench_memory program beside the benchmark program).
#ifndef VANTRELXML_BENCH_MEMORY_H
#define VANTRELXML_BENCH_MEMORY_H

#include <string>

namespace bench {

struct LoadMemory {
    long beforeKb = 0;  // resident before the load
    long peakKb = 0;    // peak resident during the load
    long afterKb = 0;   // resident after it, document held
    long peakGrowthKb() const { return peakKb - beforeKb; }
    long heldKb() const { return afterKb - beforeKb; }
};

// Runs the probe with `loader` ("vantrel" or "pugixml") on `file`. False,
// with a message on standard error, when the probe fails.
bool measureLoadMemory(const std::string& loader, const std::string& file, LoadMemory& memory);

}  // namespace bench

#endif
