// vantrelxml_bench_memory: loads one document in a fresh process and prints
// how far the resident memory rose. A process of its own, because the peak
// (VmHWM) only ever grows: in the benchmark process it would hold the peaks
// of everything run before.
//
//   vantrelxml_bench_memory vantrel|pugixml FILE
//
// prints one line:  before_kb=N peak_kb=N after_kb=N
// (VmRSS before the load, VmHWM and VmRSS after it, the document still held).
#include <cstdio>
#include <cstring>

#include <pugixml.hpp>

#include "ProcessMemory.h"
#include "VantrelXML.h"

namespace {

int report(const bench::ResidentMemory& before) {
    bench::ResidentMemory after;
    if (!bench::readResidentMemory(after)) return 2;
    std::printf("before_kb=%ld peak_kb=%ld after_kb=%ld\n", before.currentKb, after.peakKb, after.currentKb);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "vantrel") != 0 && std::strcmp(argv[1], "pugixml") != 0)) {
        std::fprintf(stderr, "usage: %s vantrel|pugixml FILE\n", argv[0]);
        return 2;
    }
    const char* file = argv[2];
    bench::ResidentMemory before;
    if (std::strcmp(argv[1], "vantrel") == 0) {
        VantrelXML x;
        if (!bench::readResidentMemory(before)) return 2;
        const int loaded = x.iLoad_XML_File("", file);
        if (loaded != 1) {
            std::fprintf(stderr, "iLoad_XML_File: %d %s\n", loaded, x.sGetLastErrormsg().c_str());
            return 1;
        }
        return report(before);
    }
    pugi::xml_document doc;
    if (!bench::readResidentMemory(before)) return 2;
    if (!doc.load_file(file)) return 1;
    return report(before);
}
