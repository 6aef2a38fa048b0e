// SPDX-License-Identifier: MIT
// The console reporter of Google Benchmark that also keeps each benchmark's
// wall-clock time per iteration, and its counters, so that the pairs can be
// compared after the run. With repetitions the median is kept; without, the
// mean of the runs.
#ifndef VANTRELXML_BENCH_TIMINGREPORTER_H
#define VANTRELXML_BENCH_TIMINGREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration of the named benchmark; false when it did not
    // run (filtered out, or it failed). "name#counter" names a counter of
    // the benchmark that holds seconds per iteration.
    bool seconds(const std::string& name, double& value) const;

private:
    void record(const std::string& key, double value, bool median);

    struct Timing {
        double sum = 0.0;
        int runs = 0;
        double median = 0.0;
        bool hasMedian = false;
    };
    std::map<std::string, Timing> m_timings;
};

}  // namespace bench

#endif
