// SPDX-License-Identifier: MIT
// The benchmark families. Each registers its benchmarks with Google
// Benchmark and returns the comparisons its pairs are run for.
#ifndef VANTRELXML_BENCH_REGISTRATIONS_H
#define VANTRELXML_BENCH_REGISTRATIONS_H

#include <vector>

#include "Summary.h"
#include "Workload.h"

namespace bench {

std::vector<Comparison> registerLoadSave(Workload& workload);
std::vector<Comparison> registerEntryLists(Workload& workload);
std::vector<Comparison> registerWalks(Workload& workload);
std::vector<Comparison> registerResultTables(Workload& workload);
std::vector<Comparison> registerAdds(Workload& workload);
std::vector<Comparison> registerHostileTexts(Workload& workload);
std::vector<Comparison> registerCopies(Workload& workload);
std::vector<Comparison> registerValidate(Workload& workload);
std::vector<Comparison> registerDiffTool(Workload& workload);

}  // namespace bench

#endif
