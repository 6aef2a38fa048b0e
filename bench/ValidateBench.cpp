// SPDX-License-Identifier: MIT
// What `vantrelxml validate` costs on a broken document against a valid
// one of the same size: the load and the verdict, then every fault located
// and written as the tool writes it (FILE:LINE:COLUMN: address: message);
// --quiet stops at the verdict. pugixml's load_file of the broken document
// runs beside them for reference.
#include <fstream>
#include <memory>
#include <stdexcept>

#include "Registrations.h"
#include "VantrelXMLDiagnosis.h"

namespace bench {
namespace {

// Prepares a valid and a broken file, then times how long it takes to load and judge them.
// makeDocuments writes both and confirms the library's verdict on each, and registerValidate calls
// it while registering, so none of that work is timed. validate is the body of the three library
// benchmarks and has writeFaults build the fault lines in memory. The benchmarks open the files by
// path, so these must stay in place until the run is over.
struct ValidateDocuments {
    GeneratedDocument valid, broken;
};

void writeText(const std::string& path, const std::string& text) {
    // Binary mode prevents newline translation, so the file holds exactly the text.size() bytes
    // recorded for it.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The stream buffers its output, so a failed write may show only at the flush; the destructor
    // would not report it.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// The valid document at the size asked for, and a copy in which `faults`
// group types, spread evenly over the document, are emptied (one fault
// each).
ValidateDocuments makeDocuments(const std::string& directory, std::size_t bytes, int faults) {
    ValidateDocuments d;
    const DocumentShape shape = scaledToSize(DocumentShape(), bytes);
    const std::string text = generateDocument(shape);
    d.valid = {directory + "/validate-valid.xml", shape, text.size()};
    writeText(d.valid.path, text);

    const std::string attribute = "TypeOfGroup=\"";
    std::size_t occurrences = 0;
    for (std::size_t at = text.find(attribute); at != std::string::npos; at = text.find(attribute, at + 1))
        ++occurrences;
    // With fewer groups than faults the step below would be 0, and the remainder taken in the loop
    // would divide by zero.
    if (occurrences < static_cast<std::size_t>(faults)) throw std::runtime_error("too few groups to break");
    // The step between emptied groups; faults must be at least 1. With 10 groups and 3 faults it
    // is 3, so groups 0, 3 and 6 are emptied, and the limit on made stops the loop before group 9.
    const std::size_t every = occurrences / static_cast<std::size_t>(faults);
    std::string broken;
    broken.reserve(text.size());
    // copied is the offset in text up to which everything has been either appended to broken or
    // left out on purpose.
    std::size_t copied = 0, seen = 0;
    int made = 0;
    for (std::size_t at = text.find(attribute); at != std::string::npos && made < faults;
         at = text.find(attribute, at + 1)) {
        if (seen++ % every != 0) continue;
        const std::size_t value = at + attribute.size();
        // Copies up to and including the opening quote, then resumes at the closing one, so
        // TypeOfGroup="Header" becomes TypeOfGroup="" and the XML stays well formed.
        broken.append(text, copied, value - copied);
        copied = text.find('"', value);
        ++made;
    }
    // Adds the rest after the last emptied value; without it the document would be cut off there.
    broken.append(text, copied, std::string::npos);
    // The size is that of the shortened text, while the shape is still the one the valid document
    // was generated from.
    d.broken = {directory + "/validate-broken.xml", shape, broken.size()};
    writeText(d.broken.path, broken);

    VantrelXML check;
    if (check.iLoad_XML_File("", d.valid.path) != 1) throw std::runtime_error("the valid document is not valid");
    // The same object is loaded again, so the faults are asked for after this second load. An
    // exact count ensures that the benchmark measures as many faults as its label claims.
    if (check.iLoad_XML_File("", d.broken.path) != -10000 ||
        vantrelxml::faults(check).size() != static_cast<std::size_t>(faults))
        throw std::runtime_error("the broken document does not hold the faults it was made with");
    return d;
}

// The tool's output for the faults, written to a text as to a pipe.
std::size_t writeFaults(const std::string& name, const std::vector<vantrelxml::Fault>& faults, std::string& out) {
    // Clearing usually keeps the capacity, so later iterations reuse the buffer instead of growing
    // it again.
    out.clear();
    for (const vantrelxml::Fault& f : faults) {
        out += name;
        out += ':';
        out += std::to_string(f.line);
        out += ':';
        out += std::to_string(f.column);
        out += ": ";
        out += f.address;
        out += ": ";
        out += f.message;
        out += '\n';
    }
    return faults.size();
}

// expected is the load code that counts as success; locate chooses between writing out the faults
// and stopping at the verdict.
void validate(benchmark::State& state, const GeneratedDocument& document, int expected, bool locate) {
    std::string out;
    for (auto _ : state) {
        // A new object per iteration, so its construction and destruction are part of the measured
        // time.
        VantrelXML x;
        const int code = x.iLoad_XML_File("", document.path);
        if (code != expected) state.SkipWithError("unexpected verdict");
        // For the valid document the code is 1, so locate has no effect there and the time is that
        // of the load alone.
        if (locate && code == -10000) benchmark::DoNotOptimize(writeFaults(document.path, vantrelxml::faults(x), out));
    }
    // Total bytes over all iterations, from which the library derives the throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.bytes));
}

}  // namespace

std::vector<Comparison> registerValidate(Workload& w) {
    // Each lambda copies the shared_ptr, which keeps the paths and sizes alive after this function
    // returns.
    auto documents = std::make_shared<ValidateDocuments>(
        makeDocuments(w.directory(), w.sizes().validateBytes, w.sizes().validateFaults));
    // Setting a minimum time adds a suffix to the displayed name. The comparisons below can still
    // use the bare names, because TimingReporter records without it.
    const double kMinTime = w.sizes().wholeDocumentMinTime;
    benchmark::RegisterBenchmark("validate/valid",
                                 [documents](benchmark::State& s) { validate(s, documents->valid, 1, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    benchmark::RegisterBenchmark("validate/broken",
                                 [documents](benchmark::State& s) { validate(s, documents->broken, -10000, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    benchmark::RegisterBenchmark("validate/broken-quiet",
                                 [documents](benchmark::State& s) { validate(s, documents->broken, -10000, false); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);
    benchmark::RegisterBenchmark(
        "validate/pugixml-broken",
        [documents](benchmark::State& s) {
            // One document serves all iterations; each load_file discards the previous content
            // first. The load succeeds because emptied attribute values are still well-formed XML.
            pugi::xml_document doc;
            for (auto _ : s)
                if (!doc.load_file(documents->broken.path.c_str())) s.SkipWithError("load_file failed");
            s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * documents->broken.bytes));
        })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kMinTime);

    const std::string size = formatMegabytes(static_cast<double>(documents->broken.bytes));
    const std::string faults = std::to_string(w.sizes().validateFaults) + " faults";
    // With the valid document at 100 ms and the broken one at 350 ms, the first ratio is 3.5,
    // within its goal of 4.0. The third entry has the same label and subject as the first but is
    // set against pugixml and has no goal.
    return {
        {"validate " + size + " with " + faults + ", every fault located",
         "validate/broken",
         {"validate/valid"},
         1.0,
         "validate of the valid document",
         4.0},
        {"validate --quiet " + size + " with " + faults,
         "validate/broken-quiet",
         {"validate/valid"},
         1.0,
         "validate of the valid document",
         2.0},
        {"validate " + size + " with " + faults + ", every fault located",
         "validate/broken",
         {"validate/pugixml-broken"},
         1.0,
         "pugixml load_file",
         0.0},
    };
}

}  // namespace bench
