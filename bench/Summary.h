// SPDX-License-Identifier: MIT
// The ratios the benchmarks exist for: each measured time set against a
// baseline and a goal, printed after the run.
#ifndef VANTRELXML_BENCH_SUMMARY_H
#define VANTRELXML_BENCH_SUMMARY_H

#include <ostream>
#include <string>
#include <vector>

#include "TimingReporter.h"

namespace bench {

// subject time / (sum of the baseline times x baselineScale) <= goal.
struct Comparison {
    std::string label;                   // what is compared, for people
    std::string subject;                 // benchmark name
    std::vector<std::string> baselines;  // benchmark names, their times summed
    double baselineScale = 1.0;          // e.g. 10 to compare per-item cost at 10x the items
    std::string baselineText;            // what the ratio is "x" of
    double goal = 0.0;                   // 0: shown for reference, no goal
    double fixedBaselineSeconds = 0.0;   // a fixed time instead of baseline benchmarks
};

// One line of the summary.
struct Outcome {
    std::string label;
    std::string detail;  // the measured quantities behind the ratio
    double ratio = 0.0;
    std::string baselineText;
    double goal = 0.0;
    bool hasGoal() const { return goal > 0.0; }
    bool met() const { return !hasGoal() || ratio <= goal; }
};

// The outcome of a comparison; false when one of its benchmarks did not run.
bool evaluate(const Comparison& c, const TimingReporter& timings, Outcome& outcome);

// A time as people read it: "412 ms", "3.1 us".
std::string formatSeconds(double seconds);

// A size in megabytes of 10^6 bytes, one decimal: "49.8 MB".
std::string formatMegabytes(double bytes);

// Prints every outcome as "label: 1.23x baseline (goal <= 1.5x) ok" and a
// closing count of the goals met.
void printSummary(std::ostream& out, const std::vector<Outcome>& outcomes);

}  // namespace bench

#endif
