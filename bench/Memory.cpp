// SPDX-License-Identifier: MIT
#include "Memory.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace bench {
namespace {

// The directory of the running program.
std::string programDirectory() {
    char path[4096];
#if defined(_WIN32)
    const long n = -1;  // the probe is not run on Windows (see measureLoadMemory)
    (void)path;
#else
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
#endif
    // Covers a failed readlink and the fixed -1 on Windows; the probe is then looked for in the
    // current directory.
    if (n <= 0) return ".";
    // readlink writes no terminating zero, so the length has to come from its result.
    const std::string self(path, static_cast<std::size_t>(n));
    const auto slash = self.rfind('/');
    // "/opt/b/bench" gives "/opt/b". A program directly in the root gives an empty string, which
    // still works because runProbe adds the slash.
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

// A word in single quotes for the shell.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
        // added and a new quote opened: it's becomes 'it'\''s'.
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Runs the probe with `arguments` and reads its one line.
bool runProbe(const std::string& arguments, LoadMemory& memory) {
    // Only the program path is quoted here; the arguments reach the shell as they are, so callers
    // must quote file names themselves.
    const std::string command = quoted(programDirectory() + "/vantrelxml_bench_memory") + " " + arguments;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> probe(::popen(command.c_str(), "r"), &::pclose);
    if (!probe) {
        std::fprintf(stderr, "cannot run %s\n", command.c_str());
        return false;
    }
    char line[512] = {};
    // The names and their order must match the line the probe prints. With fewer than seven values
    // converted the run counts as failed, although memory may already be partly filled.
    const bool read =
        std::fgets(line, sizeof line, probe.get()) != nullptr &&
        std::sscanf(line,
                    "before_kb=%ld peak_kb=%ld after_kb=%ld heap_kb=%ld load_ms=%lf reload_peak_kb=%ld reload_ms=%lf",
                    &memory.beforeKb, &memory.peakKb, &memory.afterKb, &memory.heapKb, &memory.loadMs,
                    &memory.reloadPeakKb, &memory.reloadMs) == 7;
    // Closed by hand because the exit status is needed, which the deleter would drop; release()
    // keeps the deleter from closing the pipe a second time. The status is in wait form, so on
    // Linux an exit code of 1 is printed as 256.
    const int status = ::pclose(probe.release());
    if (!read || status != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", command.c_str(), status);
        return false;
    }
    return true;
}

}  // namespace

bool measureLoadMemory(const std::string& loader, const std::string& file, LoadMemory& memory) {
    return runProbe(quoted(loader) + " " + quoted(file), memory);
}

bool measureOneLoadMemory(const std::string& file, LoadMemory& memory) {
    return runProbe("vantrel " + quoted(file) + " once", memory);
}

bool measureRefusedLoadMemory(const std::string& file, LoadMemory& memory) {
    return runProbe("vantrel " + quoted(file) + " refused", memory);
}

namespace {

// Five runs of each loader, the two taking turns so that both see the same
// load on the machine; false when a probe failed.
bool probeRuns(const std::string& file, std::vector<LoadMemory>& library, std::vector<LoadMemory>& pugixml) {
    library.resize(5), pugixml.resize(5);
    for (std::size_t i = 0; i < library.size(); ++i) {
        // The first failure ends the whole series, since medians over partly filled runs would
        // mean nothing.
        if (!measureLoadMemory("vantrel", file, library[i]) || !measureLoadMemory("pugixml", file, pugixml[i]))
            return false;
    }
    return true;
}

// The median of one quantity over the runs.
template <class Quantity>
double median(std::vector<LoadMemory> runs, Quantity quantity) {
    // The runs are passed by value, so sorting reorders a copy and the caller can take the median
    // of another quantity from the same vector.
    std::sort(runs.begin(), runs.end(),
              [&](const LoadMemory& a, const LoadMemory& b) { return quantity(a) < quantity(b); });
    // With five runs this is index 2: 90, 100, 101, 105 and 300 give 101, so one disturbed run
    // does not shift the result. The vector must not be empty.
    return static_cast<double>(quantity(runs[runs.size() / 2]));
}

std::string megabytes(double kb) { return formatMegabytes(kb * 1024.0); }

Outcome ratioOutcome(const std::string& label, double ratio, const std::string& baselineText, double goal,
                     const std::string& detail) {
    Outcome o;
    o.label = label;
    o.ratio = ratio;
    o.baselineText = baselineText;
    o.goal = goal;
    o.detail = detail;
    return o;
}

}  // namespace

void addLoadMemoryOutcomes(const GeneratedDocument& doc, std::vector<Outcome>& outcomes) {
    std::vector<LoadMemory> library, pugixml;
    if (!probeRuns(doc.path, library, pugixml)) return;
    const std::string size = formatMegabytes(static_cast<double>(doc.bytes));
    // In kB like the probe's figures, so that the ratios below have no unit.
    const double fileKb = static_cast<double>(doc.bytes) / 1024.0;
    auto peak = [](const LoadMemory& m) { return m.peakGrowthKb(); };
    auto reloadPeak = [](const LoadMemory& m) { return m.reloadPeakGrowthKb(); };
    auto held = [](const LoadMemory& m) { return m.heapKb; };
    auto first = [](const LoadMemory& m) { return m.loadMs; };
    auto warm = [](const LoadMemory& m) { return m.reloadMs; };

    // Each median is taken on its own, so figures shown together can come from different runs.
    const double libraryPeak = median(library, peak), pugixmlPeak = median(pugixml, peak);
    outcomes.push_back(ratioOutcome(
        "peak memory of one iLoad_XML_File, " + size, libraryPeak / fileKb, "file size", 1.3,
        "peak +" + megabytes(libraryPeak) + "; heap held after the load +" + megabytes(median(library, held))));
    outcomes.push_back(ratioOutcome("peak memory of one pugixml load_file, " + size, pugixmlPeak / fileKb, "file size",
                                    0.0, "peak +" + megabytes(pugixmlPeak)));
    // Counted from the resident size before the first load, so the document being replaced is
    // included: 10,000 kB before and a peak of 260,000 kB on a 100,000 kB file give 2.5.
    const double libraryReload = median(library, reloadPeak), pugixmlReload = median(pugixml, reloadPeak);
    outcomes.push_back(ratioOutcome("peak memory while reloading into a loaded object, " + size, libraryReload / fileKb,
                                    "file size", 2.5, "peak +" + megabytes(libraryReload)));
    outcomes.push_back(ratioOutcome("peak memory while pugixml reloads into its document, " + size,
                                    pugixmlReload / fileKb, "file size", 0.0, "peak +" + megabytes(pugixmlReload)));

    // Times are compared with pugixml instead of the file size: 40 ms against 100 ms gives 0.4.
    const double libraryFirst = median(library, first), pugixmlFirst = median(pugixml, first);
    outcomes.push_back(
        ratioOutcome("first load in a fresh process, " + size, libraryFirst / pugixmlFirst, "pugixml load_file", 0.4,
                     formatSeconds(libraryFirst / 1000.0) + " vs " + formatSeconds(pugixmlFirst / 1000.0)));
    const double libraryWarm = median(library, warm), pugixmlWarm = median(pugixml, warm);
    outcomes.push_back(ratioOutcome(
        "second load in a fresh process (warm heap), " + size, libraryWarm / pugixmlWarm, "pugixml load_file", 0.4,
        formatSeconds(libraryWarm / 1000.0) + " vs " + formatSeconds(pugixmlWarm / 1000.0)));
}

}  // namespace bench
