// SPDX-License-Identifier: MIT
// --version, validate, format and new: the commands about whole documents.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "Document.h"
#include "Failure.h"
#include "Input.h"
#include "Json.h"
#include "Latin1.h"
#include "Text.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

namespace cli {

// Handles whole documents rather than single entries or records. runValidate loads each file into
// a Verdict, prints it at once or gathers it for one JSON object, and goes on to the next file
// even when one cannot be loaded. runFormat and runNew handle a single document and throw Failure
// when they cannot go on: the first compares the library's own text with the text loaded, the
// second has the library load a generated text before it is saved.
int runVersion() {
    VantrelXML doc;
    std::cout << "vantrelxml " << VANTRELXML_TOOL_VERSION << '\n'
              << doc.sget_VantrelXML_Version() << '\n'
              << "schema version " << doc.sget_XSD_Version() << '\n';
    return kOk;
}

namespace {

struct Verdict {
    std::string file;
    LoadResult load;
    std::vector<vantrelxml::Fault> faults;
};

std::vector<std::string> reportLines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string faultLine(const std::string& name, const vantrelxml::Fault& f) {
    std::string out = name;
    if (f.line > 0) out += ":" + std::to_string(f.line) + ":" + std::to_string(f.column);
    out += ": ";
    if (!f.address.empty()) out += f.address + ": ";
    return out + f.message;
}

// The faults to show: all of them, or the first `max` (a negative `max`:
// no limit).
std::size_t shown(const Verdict& v, long max) {
    return max < 0 ? v.faults.size() : std::min(v.faults.size(), static_cast<std::size_t>(max));
}

std::string faultCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " fault" : " faults"); }

void printVerdict(const Verdict& v, const Options& o) {
    const std::string name = oneLine(displayName(v.file));
    if (v.load.code == 1) {
        std::cout << name << ": valid\n";
    } else if (v.load.loaded) {
        std::cout << name << ": not valid\n";
        if (o.report)
            for (const std::string& line : reportLines(v.load.report)) std::cout << "  " << oneLine(line) << '\n';
        const std::size_t n = shown(v, o.maxFaults);
        for (std::size_t i = 0; i < n; ++i) std::cout << oneLine(faultLine(name, v.faults[i])) << '\n';
        // Counts all the faults located, not those shown: with 10 faults and a limit of 3, three
        // fault lines are printed and then "10 faults".
        std::cout << name << ": " << faultCount(v.faults.size()) << '\n';
    } else {
        std::cerr << v.load.errorLine() << '\n';
    }
}

void writeVerdicts(const std::vector<Verdict>& verdicts, const Options& o) {
    JsonWriter json(std::cout);
    json.beginObject().key("files").beginArray();
    for (const Verdict& v : verdicts) {
        json.beginObject().field("file", displayName(v.file));
        json.field("status", v.load.code == 1 ? "valid" : v.load.loaded ? "not valid" : "error");
        if (v.load.loaded) {
            // The full number, so a reader can tell when the limit has cut the `faults` array
            // short.
            json.field("count", static_cast<long long>(v.faults.size()));
            if (o.report) {
                json.key("report").beginArray();
                for (const std::string& line : reportLines(v.load.report)) json.value(line);
                json.endArray();
            }
            json.key("faults").beginArray();
            const std::size_t n = shown(v, o.maxFaults);
            for (std::size_t i = 0; i < n; ++i) {
                const vantrelxml::Fault& f = v.faults[i];
                json.beginObject().field("address", f.address).field("element", f.element);
                json.key("attribute");
                if (f.attribute.empty()) json.null();
                else json.value(f.attribute);
                json.field("line", static_cast<long long>(f.line)).field("column", static_cast<long long>(f.column));
                json.field("message", f.message).endObject();
            }
            json.endArray();
        } else {
            json.key("error").beginObject().field("message", v.load.reason);
            json.field("line", static_cast<long long>(v.load.line))
                .field("column", static_cast<long long>(v.load.column));
            json.endObject();
        }
        json.endObject();
    }
    json.endArray().endObject();
}

}  // namespace

int runValidate(const Options& o) {
    int status = kOk;
    std::vector<Verdict> verdicts;
    for (const std::string& file : o.files) {
        VantrelXML doc;
        // The library reads the file itself, once; --quiet stops at the
        // verdict and locates nothing.
        Verdict v{file, tryLoad(doc, file, Streams::Refused, false), {}};
        // -10000 means loaded but not valid, the one case with faults to locate. It is done here
        // because `doc` ends with this pass of the loop.
        if (v.load.code == -10000 && !o.quiet) v.faults = vantrelxml::faults(doc);
        // The greatest status is kept, so a valid file cannot hide an earlier failure; this relies
        // on the numeric order of the status constants.
        status = std::max<int>(status, v.load.code == 1 ? kOk : v.load.loaded ? kNotValid : kFileError);
        if (o.json) verdicts.push_back(std::move(v));
        else if (!o.quiet) printVerdict(v, o);
    }
    if (o.json && !o.quiet) writeVerdicts(verdicts, o);
    return status;
}

int runFormat(const Options& o) {
    VantrelXML doc;
    const LoadResult source = load(doc, o.file);
    std::string formatted;
    const int code = doc.iGet_XML_String(formatted);
    // -10000 still comes with text, so a document that is not valid can be formatted; other codes
    // but 1 end the command.
    if (code != 1 && code != -10000) throw Failure(kFileError, displayName(o.file) + ": " + meaning(code));
    if (o.check) {
        // --check compares the loaded text with what the library would write and saves nothing;
        // kNotValid below means only that the two differ.
        if (formatted == source.text) return kOk;
        std::cerr << "vantrelxml: " << oneLine(displayName(o.file)) << " is not in the form the library saves\n";
        return kNotValid;
    }
    const std::string target = !o.output.empty() ? o.output : o.file;
    // A file already in the library's form is left untouched when it would be written onto itself.
    // Standard output still has to receive the text, so it goes on to the save.
    if (target == o.file && !isStandardStream(target) && formatted == source.text) return statusFor(code == 1, target);
    return saveChanged(doc, target);
}

int runNew(const Options& o) {
    const std::string& file = o.file;
    const std::string& toolType = o.toolType;
    if (toolType.empty()) throw Failure(kUsage, "the tool group type must not be empty");
    if (!isUtf8(toolType)) throw Failure(kUsage, "the tool group type is not valid UTF-8");
    // The cast matters where char is signed: the byte 0xC3 of a UTF-8 letter would be -61 there
    // and count as below 0x20.
    for (char c : toolType)
        if (static_cast<unsigned char>(c) < 0x20)
            throw Failure(kUsage, "the tool group type holds a control character");
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing and needs
    // --force; a path that cannot be examined counts as absent here.
    if (!o.force && !isStandardStream(file) && std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        throw Failure(kFileError, file + " exists (use --force to replace it)");
    const std::string text = vantrelxml::newDocumentText(toolType);
    VantrelXML doc;
    const int code = doc.iLoad_XML_String(text);
    // Only a fully valid result is accepted, unlike in runFormat, and nothing has been written yet
    // when this throws.
    if (code != 1) throw Failure(kFileError, "cannot make a new document: " + meaning(code));
    return statusFor(save(doc, file), file);
}

}  // namespace cli
