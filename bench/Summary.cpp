// SPDX-License-Identifier: MIT
#include "Summary.h"

#include <cstdio>

namespace bench {

// Turns recorded times into ratios and prints them. evaluate looks up the subject and its
// baselines by name in the TimingReporter, so the benchmarks must have run before it is called. It
// fills an Outcome, using formatSeconds for the detail text, and printSummary writes one line for
// each Outcome it is given.
std::string formatSeconds(double seconds) {
    static constexpr struct {
        double scale;
        const char* unit;
    } kUnits[] = {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
    for (const auto& u : kUnits) {
        // Takes the largest unit not above the value: 0.0031 fails 1.0, passes 1e-3 and prints as
        // "3.1 ms". The ns entry accepts whatever is left, zero included.
        if (seconds >= u.scale || u.scale == 1e-9) {
            char text[48];
            std::snprintf(text, sizeof text, "%.3g %s", seconds / u.scale, u.unit);
            return text;
        }
    }
    return std::string();
}

std::string formatMegabytes(double bytes) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
    return text;
}

bool evaluate(const Comparison& c, const TimingReporter& timings, Outcome& outcome) {
    double subject = 0.0;
    if (!timings.seconds(c.subject, subject)) return false;
    double baseline = 0.0;
    std::string parts;
    for (const std::string& name : c.baselines) {
        double t = 0.0;
        // One missing baseline drops the whole comparison, since a partial sum would make the
        // ratio too high.
        if (!timings.seconds(name, t)) return false;
        baseline += t;
        if (!parts.empty()) parts += " + ";
        parts += formatSeconds(t);
    }
    // The fixed time counts only when no baseline benchmarks are named.
    if (c.baselines.empty()) {
        baseline = c.fixedBaselineSeconds;
        parts = formatSeconds(baseline);
    }
    // Avoids dividing by zero. The outcome is written only after this point, so a false return
    // leaves it unchanged.
    if (baseline <= 0.0) return false;
    outcome.label = c.label;
    outcome.detail = formatSeconds(subject) + " vs ";
    if (c.baselineScale != 1.0) {
        char scale[32];
        std::snprintf(scale, sizeof scale, "%g x ", c.baselineScale);
        outcome.detail += scale;
    }
    outcome.detail += c.baselines.size() > 1 ? "(" + parts + ")" : parts;
    // A subject of 30 ms against baselines of 1 ms and 2 ms at scale 10 gives 30 / (3 x 10) = 1.0.
    outcome.ratio = subject / (baseline * c.baselineScale);
    outcome.baselineText = c.baselineText;
    outcome.goal = c.goal;
    return true;
}

void printSummary(std::ostream& out, const std::vector<Outcome>& outcomes) {
    out << "\nSummary (ratio of wall-clock times; goal in brackets)\n";
    std::size_t goals = 0, met = 0;
    for (const Outcome& o : outcomes) {
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "%.2fx", o.ratio);
        out << "  " << o.label << ": " << ratio << ' ' << o.baselineText;
        // met() is also true without a goal, so both counts are kept inside this branch.
        if (o.hasGoal()) {
            char goal[32];
            std::snprintf(goal, sizeof goal, "%gx", o.goal);
            out << " (goal <= " << goal << ") " << (o.met() ? "ok" : "MISSED");
            ++goals;
            if (o.met()) ++met;
        } else {
            out << " (for reference)";
        }
        out << "   [" << o.detail << "]\n";
    }
    out << "  " << met << " of " << goals << " goals met\n";
}

}  // namespace bench
