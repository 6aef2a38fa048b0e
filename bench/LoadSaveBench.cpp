// SPDX-License-Identifier: MIT
// Loading and saving a whole document: the library against pugixml's own
// load_file and save_file of the same file.
#include <fcntl.h>
#if defined(_WIN32)
#  include <io.h>
#else
#  include <unistd.h>
#endif

#include "Registrations.h"

namespace bench {
namespace {

// Times loads and saves of one large document through the library and through pugixml, and returns
// comparisons that refer to the benchmarks by name. The load bodies keep one object across
// iterations, so from the second iteration on a load replaces a document already held. The save
// bodies fetch a loaded document from the Workload and overwrite their output file on each
// iteration.
void loadWithLibrary(benchmark::State& state, const GeneratedDocument& document) {
    VantrelXML x;
    for (auto _ : state) {
        if (x.iLoad_XML_File("", document.path) != 1) state.SkipWithError("iLoad_XML_File failed");
    }
    // Ten iterations on a 200 MB file report 2 GB, which the framework turns into a rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.bytes));
}

// The document object lives outside the loop here too, so both loaders pay for dropping the
// previous tree.
void loadWithPugixml(benchmark::State& state, const GeneratedDocument& document) {
    pugi::xml_document doc;
    for (auto _ : state) {
        if (!doc.load_file(document.path.c_str())) state.SkipWithError("load_file failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.bytes));
}

// Flushes a written file to the disk, as the library's save does before it
// puts the new file in place of the old one.
bool syncFile(const std::string& path) {
#if defined(_WIN32)
    // Flushing needs write access on Windows. With neither create nor truncate asked for, the
    // saved bytes stay as they are and a missing file is a failure.
    const int fd = ::_open(path.c_str(), _O_WRONLY | _O_BINARY);
    if (fd < 0) return false;
    const bool synced = ::_commit(fd) == 0;  // FlushFileBuffers
    // The close stands first because && would skip it after a failed flush and leak the
    // descriptor.
    return ::_close(fd) == 0 && synced;
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#endif
}

}  // namespace

std::vector<Comparison> registerLoadSave(Workload& w) {
    // The lambdas refer to this document and to w and run after this function has returned, so the
    // Workload must outlive the benchmark run. The two output paths are locals and are therefore
    // captured by value.
    const GeneratedDocument& large = w.large();
    const std::string savedByLibrary = w.directory() + "/saved-vantrel.xml";
    const std::string savedByPugixml = w.directory() + "/saved-pugixml.xml";
    const double kMinTime = w.sizes().wholeDocumentMinTime;  // a few iterations of a large document

    benchmark::RegisterBenchmark("load/vantrel", [&large](benchmark::State& s) { loadWithLibrary(s, large); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    benchmark::RegisterBenchmark("load/pugixml", [&large](benchmark::State& s) { loadWithPugixml(s, large); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);

    benchmark::RegisterBenchmark("save/vantrel",
                                 [&w, &large, savedByLibrary](benchmark::State& s) {
                                     // Fetched ahead of the loop, so that getting the document
                                     // ready is not part of the measured time.
                                     VantrelXML& x = w.vantrel(large);
                                     for (auto _ : s) {
                                         if (x.iSave_XML_File("", savedByLibrary) != 1)
                                             s.SkipWithError("iSave_XML_File failed");
                                     }
                                     s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * large.bytes));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    benchmark::RegisterBenchmark("save/pugixml",
                                 [&w, &large, savedByPugixml](benchmark::State& s) {
                                     const pugi::xml_document& doc = w.pugixml(large);
                                     for (auto _ : s) {
                                         if (!doc.save_file(savedByPugixml.c_str(), kPugixmlIndent))
                                             s.SkipWithError("save_file failed");
                                     }
                                     s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * large.bytes));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    // The same pugixml save with the flush inside the timed loop, since the library's save flushes
    // as well.
    benchmark::RegisterBenchmark(
        "save/pugixml+fsync",
        [&w, &large, savedByPugixml](benchmark::State& s) {
            const pugi::xml_document& doc = w.pugixml(large);
            for (auto _ : s) {
                // A failed save skips the flush, and either failure is reported under the same
                // message.
                if (!doc.save_file(savedByPugixml.c_str(), kPugixmlIndent) || !syncFile(savedByPugixml))
                    s.SkipWithError("save_file failed");
            }
            s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * large.bytes));
        })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);

    const std::string size = formatMegabytes(static_cast<double>(large.bytes));
    // The names must repeat the registered ones letter for letter. The library's save is measured
    // once but compared twice, with the plain pugixml save and with the flushed one.
    return {
        {"load " + size + " (iLoad_XML_File), loading again and again",
         "load/vantrel",
         {"load/pugixml"},
         1.0,
         "pugixml load_file",
         0.8},
        {"save " + size + " (iSave_XML_File)", "save/vantrel", {"save/pugixml"}, 1.0, "pugixml save_file", 0.6},
        {"save " + size + ", like for like",
         "save/vantrel",
         {"save/pugixml+fsync"},
         1.0,
         "pugixml save_file + fsync",
         0.6},
    };
}

}  // namespace bench
