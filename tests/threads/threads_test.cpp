// SPDX-License-Identifier: MIT
// Eight threads, each with its own VantrelXML object, load, change and save
// their own documents at the same time. Each thread's outcome (results,
// saved file, and the answers of every read method on the document loaded
// back from it) must equal the same work done earlier on one thread. Built
// with ThreadSanitizer by `make tsan`, it also shows that distinct objects
// share no state.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DocumentTranscript.h"
#include "RandomDocument.h"
#include "TestSupport.h"
#include "VantrelXML.h"

namespace {

using testing_support::TempDir;

constexpr int kThreads = 8;
constexpr int kRounds = 3;
constexpr int kOperations = 1500;

struct Outcome {
    int loaded = 0;
    int saved = 0;
    int reloaded = 0;
    std::string file;
    std::string answers;
    bool operator==(const Outcome& o) const {
        return loaded == o.loaded && saved == o.saved && reloaded == o.reloaded && file == o.file &&
               answers == o.answers;
    }
};

// One document's whole life, in its own directory.
Outcome work(std::uint32_t seed, const std::string& directory) {
    Outcome out;
    testing_support::writeFile(directory + "/start.xml", testing_support::exampleDocument());
    VantrelXML x;
    out.loaded = x.iLoad_XML_File(directory, "start.xml");
    testing_support::RandomDocument(seed).run(x, kOperations);
    out.saved = x.iSave_XML_File(directory, "out.xml");
    out.file = testing_support::readFile(directory + "/out.xml");
    VantrelXML back;
    out.reloaded = back.iLoad_XML_File(directory, "out.xml");
    out.answers = testing_support::transcriptOf(back);
    return out;
}

// Holds the threads until all of them are ready, so that their work
// overlaps as much as it can.
class StartLine {
public:
    explicit StartLine(int parties) : m_waiting(parties) {}
    void arriveAndWait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (--m_waiting == 0) m_go.notify_all();
        else m_go.wait(lock, [&] { return m_waiting == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_go;
    int m_waiting;
};

// Two threads share each seed, so the same work also runs twice at once.
std::uint32_t seedOf(int thread, int round) { return static_cast<std::uint32_t>(100 * round + thread % 4); }

}  // namespace

int main() {
    int failures = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Outcome> expected(kThreads);
        {
            TempDir dir;
            for (int t = 0; t < kThreads; ++t) expected[t] = work(seedOf(t, round), dir.path());
        }

        std::vector<std::unique_ptr<TempDir>> dirs;
        dirs.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t) dirs.push_back(std::make_unique<TempDir>());
        std::vector<Outcome> actual(kThreads);
        StartLine start(kThreads);
        std::vector<std::thread> threads;
        threads.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                start.arriveAndWait();
                actual[t] = work(seedOf(t, round), dirs[t]->path());
            });
        for (auto& th : threads) th.join();

        for (int t = 0; t < kThreads; ++t) {
            if (actual[t] == expected[t] && !expected[t].file.empty() && expected[t].reloaded == expected[t].saved)
                continue;
            ++failures;
            std::fprintf(stderr, "round %d thread %d: outcome differs (load %d/%d, save %d/%d, reload %d/%d)\n", round,
                         t, actual[t].loaded, expected[t].loaded, actual[t].saved, expected[t].saved,
                         actual[t].reloaded, expected[t].reloaded);
        }
    }
    std::printf("%d threads x %d rounds x %d operations: %s\n", kThreads, kRounds, kOperations,
                failures == 0 ? "all outcomes equal the single-threaded ones" : "FAILED");
    return failures == 0 ? 0 : 1;
}
