// SPDX-License-Identifier: MIT
// vantrelxml_bench: runs the benchmark pairs (the library against pugixml or
// against its own simpler operations) and prints the ratios with their goals.
//
//   vantrelxml_bench [--quick] [--data-dir=DIR] [--keep-data] [--no-memory] [--huge[=GB]] [Google Benchmark flags]
//
// Every benchmark runs five times, the repetitions of all benchmarks in
// random order, and the median counts: the machines this runs on are often
// shared, and a burst of load then spoils one repetition, not a benchmark
// (--benchmark_repetitions and --benchmark_enable_random_interleaving
// override it).
//
// --quick      small documents and lists, one repetition: a smoke run of a few seconds
// --data-dir   where the generated documents go (default: a new directory
//              under /tmp, removed at the end)
// --keep-data  leave the generated documents in place
// --no-memory  skip the peak-memory measurement of loading
// --huge       only the document above 4 GiB: 4.3 GB written into the data
//              directory, loaded once in a fresh process, removed again
//              (about 6 GB of free memory and 4.3 GB of disk)
// --huge=GB    the same with a document of GB gigabytes (e.g. --huge=16:
//              about 1.3 times that in free memory, and that much disk)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "DocumentForms.h"
#include "HugeDocument.h"
#include "Memory.h"
#include "Registrations.h"

namespace {

struct Options {
    bool quick = false;
    bool keepData = false;
    bool memory = true;
    bool huge = false;
    double hugeGigabytes = 4.3;
    std::string dataDir;
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") o.quick = true;
        else if (arg == "--keep-data") o.keepData = true;
        else if (arg == "--no-memory") o.memory = false;
        else if (arg == "--huge") o.huge = true;
        else if (arg.rfind("--huge=", 0) == 0) {
            o.huge = true;
            o.hugeGigabytes = std::strtod(arg.c_str() + 7, nullptr);
            if (!(o.hugeGigabytes > 0)) return false;
        } else if (arg.rfind("--data-dir=", 0) == 0) o.dataDir = arg.substr(11);
        else {
            std::cerr << "unknown argument: " << arg << '\n';
            return false;
        }
    }
    return true;
}

// The directory of the generated documents; one made here is removed again.
class DataDirectory {
public:
    explicit DataDirectory(const Options& o) : m_keep(o.keepData) {
        if (!o.dataDir.empty()) {
            std::filesystem::create_directories(o.dataDir);
            m_path = o.dataDir;
            m_keep = true;
            return;
        }
#if defined(_WIN32)
        // No mkdtemp on Windows: a name made from the clock, which
        // create_directory refuses when it exists.
        for (int attempt = 0;; ++attempt) {
            const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
            const auto dir = std::filesystem::temp_directory_path() /
                             ("vantrelxml-bench-" + std::to_string(tick) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(dir)) {
                m_path = dir.string();
                break;
            }
        }
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrelxml-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a directory under /tmp");
        m_path = pattern;
#endif
    }
    ~DataDirectory() {
        std::error_code ignored;
        if (m_keep) std::cout << "documents kept in " << m_path << '\n';
        else std::filesystem::remove_all(m_path, ignored);
    }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_keep;
};

std::string cpuModel() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) return line.substr(colon + 2);
        }
    }
    return "unknown";
}

// The program's arguments behind the defaults it gives Google Benchmark; a
// flag the caller gives comes later and wins.
std::vector<char*> withDefaultFlags(int argc, char** argv, std::vector<std::string>& storage) {
    bool quick = false;
    for (int i = 1; i < argc; ++i) quick = quick || std::strcmp(argv[i], "--quick") == 0;
    storage = {"--benchmark_repetitions=" + std::string(quick ? "1" : "5"),
               "--benchmark_enable_random_interleaving=" + std::string(quick ? "false" : "true"),
               "--benchmark_report_aggregates_only=true"};
    std::vector<char*> args{argv[0]};
    for (std::string& flag : storage) args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> defaults;
    std::vector<char*> args = withDefaultFlags(argc, argv, defaults);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    Options options;
    if (!parseOptions(count, args.data(), options)) return 2;
    try {
        DataDirectory data(options);
        if (options.huge) {
            std::vector<bench::Outcome> outcomes;
            bench::addHugeDocumentOutcomes(data.path(), options.hugeGigabytes, outcomes);
            bench::printSummary(std::cout, outcomes);
            benchmark::Shutdown();
            return outcomes.empty() ? 1 : 0;
        }
        bench::Workload workload(data.path(), options.quick ? bench::Sizes::quick() : bench::Sizes::full());

        std::vector<bench::Comparison> comparisons;
        for (auto family : {bench::registerLoadSave, bench::registerEntryLists, bench::registerWalks,
                            bench::registerResultTables, bench::registerAdds, bench::registerHostileTexts,
                            bench::registerCopies, bench::registerValidate, bench::registerDiffTool}) {
            std::vector<bench::Comparison> more = family(workload);
            comparisons.insert(comparisons.end(), more.begin(), more.end());
        }

        bench::TimingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        workload.release();

        std::vector<bench::Outcome> outcomes;
        for (const bench::Comparison& c : comparisons) {
            bench::Outcome o;
            if (bench::evaluate(c, reporter, o)) outcomes.push_back(o);
        }
        if (options.memory) {
            bench::addLoadMemoryOutcomes(workload.large(), outcomes);
            bench::addFormOutcomes(workload.large(), outcomes);
        }
        std::cout << "\nmachine: " << std::thread::hardware_concurrency() << " CPUs, " << cpuModel() << '\n';
        bench::printSummary(std::cout, outcomes);
    } catch (const std::exception& e) {
        std::cerr << "vantrelxml_bench: " << e.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
