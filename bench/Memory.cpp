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
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string self(path, static_cast<std::size_t>(n));
    const auto slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

// A word in single quotes for the shell.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

}  // namespace

bool measureLoadMemory(const std::string& loader, const std::string& file, LoadMemory& memory) {
    const std::string command =
        quoted(programDirectory() + "/vantrelxml_bench_memory") + " " + quoted(loader) + " " + quoted(file);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> probe(::popen(command.c_str(), "r"), &::pclose);
    if (!probe) {
        std::fprintf(stderr, "cannot run %s\n", command.c_str());
        return false;
    }
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, probe.get()) != nullptr &&
                      std::sscanf(line, "before_kb=%ld peak_kb=%ld after_kb=%ld heap_kb=%ld load_ms=%lf",
                                  &memory.beforeKb, &memory.peakKb, &memory.afterKb, &memory.heapKb,
                                  &memory.loadMs) == 5;
    const int status = ::pclose(probe.release());
    if (!read || status != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", command.c_str(), status);
        return false;
    }
    return true;
}

namespace {

// The run of median load time out of five, the two loaders taking turns so
// that both see the same load on the machine; false when a probe failed.
bool medianRuns(const std::string& file, LoadMemory& library, LoadMemory& pugixml) {
    std::vector<LoadMemory> libraryRuns(5), pugixmlRuns(5);
    for (std::size_t i = 0; i < libraryRuns.size(); ++i) {
        if (!measureLoadMemory("vantrel", file, libraryRuns[i]) || !measureLoadMemory("pugixml", file, pugixmlRuns[i]))
            return false;
    }
    const auto byTime = [](const LoadMemory& a, const LoadMemory& b) { return a.loadMs < b.loadMs; };
    std::sort(libraryRuns.begin(), libraryRuns.end(), byTime);
    std::sort(pugixmlRuns.begin(), pugixmlRuns.end(), byTime);
    library = libraryRuns[2];
    pugixml = pugixmlRuns[2];
    return true;
}

std::string megabytes(long kb) { return formatMegabytes(static_cast<double>(kb) * 1024.0); }

Outcome peakOutcome(const std::string& label, const LoadMemory& m, const GeneratedDocument& doc, double goal) {
    const double fileKb = static_cast<double>(doc.bytes) / 1024.0;
    Outcome o;
    o.label = label;
    o.ratio = static_cast<double>(m.peakGrowthKb()) / fileKb;
    o.baselineText = "file size";
    o.goal = goal;
    o.detail = "peak +" + megabytes(m.peakGrowthKb()) + "; held after the load: heap +" + megabytes(m.heapKb) +
               ", resident +" + megabytes(m.heldKb()) + "; file " + formatMegabytes(static_cast<double>(doc.bytes));
    return o;
}

}  // namespace

void addLoadMemoryOutcomes(const GeneratedDocument& doc, std::vector<Outcome>& outcomes) {
    LoadMemory library, pugixml;
    if (!medianRuns(doc.path, library, pugixml)) return;
    const std::string size = formatMegabytes(static_cast<double>(doc.bytes));
    outcomes.push_back(peakOutcome("peak memory of iLoad_XML_File, " + size, library, doc, 3.0));
    outcomes.push_back(peakOutcome("peak memory of pugixml load_file, " + size, pugixml, doc, 0.0));
    Outcome first;
    first.label = "first load in a fresh process, " + size;
    first.ratio = library.loadMs / pugixml.loadMs;
    first.baselineText = "pugixml load_file";
    first.detail = formatSeconds(library.loadMs / 1000.0) + " vs " + formatSeconds(pugixml.loadMs / 1000.0);
    outcomes.push_back(first);
}

}  // namespace bench
