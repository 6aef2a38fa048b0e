// SPDX-License-Identifier: MIT
#include "TimingReporter.h"

namespace bench {

// Passes the runs on to the console output, then files the time and counters of each usable one
// through record into a map that seconds reads later. A lookup therefore has an answer only once
// the benchmark's runs have been reported.
void TimingReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Other aggregates, such as the standard deviation, would otherwise be added to the sum as
        // if they were runs.
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // The time per iteration as the console shows it, in seconds.
        const double perIteration = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Registered names are whole; min_time or repeats suffixes are left out.
        const std::string& name = run.run_name.function_name;
        record(name, perIteration, median);
        for (const auto& counter : run.counters) record(name + "#" + counter.first, counter.second.value, median);
    }
}

void TimingReporter::record(const std::string& key, double value, bool median) {
    // The first use of a key creates a zeroed entry.
    Timing& t = m_timings[key];
    if (median) {
        t.median = value;
        t.hasMedian = true;
    } else {
        t.sum += value;
        ++t.runs;
    }
}

bool TimingReporter::seconds(const std::string& name, double& value) const {
    const auto it = m_timings.find(name);
    if (it == m_timings.end()) return false;
    const Timing& t = it->second;
    // The median wins even when single runs were summed under the same key.
    if (t.hasMedian) {
        value = t.median;
        return true;
    }
    if (t.runs == 0) return false;
    // Each run weighs the same whatever its iterations: 2 ms and 4 ms give 3 ms.
    value = t.sum / t.runs;
    return true;
}

}  // namespace bench
