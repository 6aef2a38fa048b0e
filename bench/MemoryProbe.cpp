// SPDX-License-Identifier: MIT
// vantrelxml_bench_memory: loads one document in a fresh process, then loads
// it again into the same object, and prints how far the resident memory
// rose and how long each load took. A process of its own, because the peak
// (VmHWM) only ever grows: in the benchmark process it would hold the peaks
// of everything run before, and a heap left warm by the other side.
//
//   vantrelxml_bench_memory vantrel|pugixml FILE [once|refused]
//
// prints one line:
//   before_kb=N peak_kb=N after_kb=N heap_kb=N load_ms=X reload_peak_kb=N reload_ms=X
// (VmRSS before the first load, VmHWM and VmRSS after it, the growth of the
// heap in use with the document held, the wall-clock time of this first
// load in a fresh process; then VmHWM after the second load, which replaced
// the first document while it was held, and that load's time on the heap
// the first one left warm). With `once` the library loads the file only
// once (a document too large to be held twice); the reload fields then
// repeat the first load's peak, with a time of 0. With `refused` the same,
// for a document the library refuses (a document type declaration): what
// the load cost before it failed.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <pugixml.hpp>

#include "ProcessMemory.h"
#include "VantrelXML.h"

namespace {

using Clock = std::chrono::steady_clock;

// Heap bytes in use, in kB. Resident memory also keeps pages that were freed
// but not given back; the growth of the heap in use is what the loaded
// document itself holds.
long heapInUseKb() {
#if defined(_WIN32)
    return 0;  // the Windows C runtime keeps no such count: resident memory only
#else
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

struct Start {
    bench::ResidentMemory memory;
    long heapKb = 0;
    Clock::time_point time;
};

struct FirstLoad {
    bench::ResidentMemory after;
    long heapKb = 0;
    double ms = 0;
};

bool begin(Start& start) {
    if (!bench::readResidentMemory(start.memory)) return false;
    start.heapKb = heapInUseKb();
    start.time = Clock::now();
    return true;
}

bool endFirst(const Start& start, FirstLoad& first) {
    const std::chrono::duration<double, std::milli> took = Clock::now() - start.time;
    first.ms = took.count();
    first.heapKb = heapInUseKb() - start.heapKb;
    return bench::readResidentMemory(first.after);
}

int report(const Start& start, const FirstLoad& first, Clock::time_point reloadStart) {
    const std::chrono::duration<double, std::milli> took = Clock::now() - reloadStart;
    bench::ResidentMemory after;
    if (!bench::readResidentMemory(after)) return 2;
    std::printf("before_kb=%ld peak_kb=%ld after_kb=%ld heap_kb=%ld load_ms=%.1f reload_peak_kb=%ld reload_ms=%.1f\n",
                start.memory.currentKb, first.after.peakKb, first.after.currentKb, first.heapKb, first.ms, after.peakKb,
                took.count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool refused = argc == 4 && std::strcmp(argv[3], "refused") == 0;
    const bool once = refused || (argc == 4 && std::strcmp(argv[3], "once") == 0);
    if ((argc != 3 && !once) || (std::strcmp(argv[1], "vantrel") != 0 && std::strcmp(argv[1], "pugixml") != 0)) {
        std::fprintf(stderr, "usage: %s vantrel|pugixml FILE [once]\n", argv[0]);
        return 2;
    }
    const char* file = argv[2];
    Start start;
    FirstLoad first;
    if (std::strcmp(argv[1], "vantrel") == 0) {
        VantrelXML x;
        if (!begin(start)) return 2;
        for (int round = 0; round < 2; ++round) {
            if (round == 1 && !endFirst(start, first)) return 2;
            const Clock::time_point reloadStart = Clock::now();
            const int loaded = x.iLoad_XML_File("", file);
            if (loaded != 1 && !refused) {
                std::fprintf(stderr, "iLoad_XML_File: %d %s\n", loaded, x.sGetLastErrormsg().c_str());
                return 1;
            }
            if (round == 1) return report(start, first, reloadStart);
            if (once) return endFirst(start, first) ? report(start, first, Clock::now()) : 2;
        }
    }
    pugi::xml_document doc;
    if (!begin(start)) return 2;
    if (!doc.load_file(file)) return 1;
    if (!endFirst(start, first)) return 2;
    const Clock::time_point reloadStart = Clock::now();
    if (!doc.load_file(file)) return 1;
    return report(start, first, reloadStart);
}
