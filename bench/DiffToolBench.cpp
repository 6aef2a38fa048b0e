// SPDX-License-Identifier: MIT
// What `vantrelxml diff A B` costs on two large documents that differ in a
// few values, run as the user runs it (the tool in a process of its own,
// its output thrown away), beside what it cannot do without: the two loads
// alone, in this process. `git diff --no-index` of the same two files runs
// beside them where git is installed. Without the tool (built only with
// CLI11) the family registers nothing.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "Registrations.h"

namespace bench {
namespace {

struct DiffDocuments {
    GeneratedDocument a, b;
};

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// A at the size asked for, and B: A with the value of every `every`-th
// entry replaced.
DiffDocuments makeDocuments(const std::string& directory, std::size_t bytes, std::size_t every) {
    DiffDocuments d;
    const DocumentShape shape = scaledToSize(DocumentShape(), bytes);
    const std::string text = generateDocument(shape);
    d.a = {directory + "/diff-a.xml", shape, text.size()};
    writeText(d.a.path, text);
    const std::string entry = "<Vantrel:Parameter ";
    std::string changed;
    changed.reserve(text.size());
    std::size_t copied = 0, seen = 0;
    for (std::size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) {
        const std::size_t value = text.find('>', at) + 1;
        if (text[value - 2] == '/' || seen++ % every != 0) continue;  // an empty entry has no text to change
        const std::size_t end = text.find('<', value);
        changed.append(text, copied, value - copied).append("changed");
        copied = end;
    }
    changed.append(text, copied, std::string::npos);
    d.b = {directory + "/diff-b.xml", shape, changed.size()};
    writeText(d.b.path, changed);
    return d;
}

// Runs a command line, its output to the null device; its exit status.
int run(const std::string& command) {
#if defined(_WIN32)
    return std::system((command + " >NUL 2>&1").c_str());
#else
    return std::system((command + " >/dev/null 2>&1").c_str());
#endif
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

void command(benchmark::State& state, const std::string& line, const DiffDocuments& d) {
    for (auto _ : state)
        if (run(line) == -1) state.SkipWithError("the command could not be run");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (d.a.bytes + d.b.bytes)));
}

}  // namespace

std::vector<Comparison> registerDiffTool(Workload& w) {
#if !defined(VANTRELXML_BENCH_TOOL)
    (void)w;
    return {};
#else
    auto d = std::make_shared<DiffDocuments>(makeDocuments(w.directory(), w.sizes().validateBytes, 2000));
    const std::string tool = VANTRELXML_BENCH_TOOL;
    if (run(quoted(tool) + " diff " + quoted(d->a.path) + " " + quoted(d->a.path)) != 0)
        throw std::runtime_error("the tool does not find a document equal to itself");
    const double kMinTime = w.sizes().wholeDocumentMinTime;
    const std::string diffLine = quoted(tool) + " diff " + quoted(d->a.path) + " " + quoted(d->b.path);
    benchmark::RegisterBenchmark("diff/tool", [d, diffLine](benchmark::State& s) { command(s, diffLine, *d); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    benchmark::RegisterBenchmark(
        "diff/two-loads",
        [d](benchmark::State& s) {
            for (auto _ : s) {
                VantrelXML a, b;
                if (a.iLoad_XML_File("", d->a.path) != 1 || b.iLoad_XML_File("", d->b.path) != 1)
                    s.SkipWithError("a document did not load as valid");
            }
            s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * (d->a.bytes + d->b.bytes)));
        })
        ->UseRealTime()  // the tool's and git's time is another process's: all sides by the clock
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    const std::string size = formatMegabytes(static_cast<double>(d->a.bytes));
    std::vector<Comparison> out{{"vantrelxml diff of two " + size + " documents",
                                 "diff/tool",
                                 {"diff/two-loads"},
                                 1.0,
                                 "the two loads alone",
                                 0.0}};
    if (run("git --version") == 0) {
        const std::string gitLine = "git diff --no-index " + quoted(d->a.path) + " " + quoted(d->b.path);
        benchmark::RegisterBenchmark("diff/git", [d, gitLine](benchmark::State& s) { command(s, gitLine, *d); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(kMinTime);
        out.push_back({"vantrelxml diff of two " + size + " documents",
                       "diff/tool",
                       {"diff/git"},
                       1.0,
                       "git diff --no-index of the same files",
                       1.0});
    }
    return out;
#endif
}

}  // namespace bench
