// SPDX-License-Identifier: MIT
#include "Document.h"

#include <cstdio>
#include <iostream>

#include "Failure.h"
#include "Input.h"
#include "Text.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

namespace cli {

// Callers join the phrase into longer messages and add the number themselves where they want it.
// An unlisted code gives "failure", so the result is never empty.
std::string meaning(int code) {
    switch (code) {
    case -1000: return "the file does not exist";
    case -1002: return "saving is not permitted (missing directory or read-only file)";
    case -10000: return "the document is not valid";
    case -10001: return "the file could not be read into the document model";
    case -10002: return "unexpected failure";
    case -10003: return "no document is loaded";
    case -10004: return "the addressed element or entry does not exist";
    case -10005: return "the XML text does not parse";
    case -10006: return "the result has no \"Header\" group";
    case -10007: return "the result has no \"Data\" group";
    default: return "failure";
    }
}

namespace {

// Where and why the text does not parse or fit the document model, as the
// library found it.
void explainFailure(const VantrelXML& doc, LoadResult& r) {
    const vantrelxml::LoadFailure failure = vantrelxml::lastLoadFailure(doc);
    r.line = failure.line;
    r.column = failure.column;
    r.reason = failure.reason;
    // A parse failure keeps the general phrase in front of the library's detail. Since this leaves
    // the reason non-empty, the fallback below only serves -10001, as in "the file could not be
    // read into the document model (-10001)".
    if (r.code == -10005) r.reason = meaning(r.code) + (r.reason.empty() ? "" : ": " + r.reason);
    if (r.reason.empty()) r.reason = meaning(r.code) + " (" + std::to_string(r.code) + ")";
}

}  // namespace

LoadResult tryLoad(VantrelXML& doc, const std::string& file, Streams streams, bool keepText) {
    LoadResult r;
    const std::string name = displayName(file);
    std::string problem;
    // Standard input and a stream are loaded as the text the tool read (a
    // stream cannot be read twice); a file the library's way, by its path.
    const bool stream = isStandardStream(file) || (streams == Streams::Read && !isRegularFile(file));
    // A stream's text lands in `text` even without `keepText`, because the load below needs it; a
    // caller that wants the memory back must drop it.
    if (keepText || stream) {
        std::optional<std::string> text = readText(file, problem, streams);
        if (text) r.text = std::move(*text);
    } else {
        problem = unreadable(file);
    }
    // Returning here leaves `code` at 0 and `line` at 0, and `doc` has not been asked to load
    // anything.
    if (!problem.empty()) {
        r.reason = problem;
        r.problem = oneLine(name) + ": " + problem;
        return r;
    }
    // With `keepText` a regular file is read twice, once for `text` and once by the library
    // through its path.
    r.code = stream ? doc.iLoad_XML_String(r.text) : doc.iLoad_XML_File("", file);
    // -10000 counts as loaded: the document is held but breaks validity rules, so callers that
    // care must look at `code`.
    r.loaded = r.code == 1 || r.code == -10000;
    if (r.code == -10000) r.report = doc.sGetLastErrormsg();
    if (r.loaded) return r;
    if (r.code == -10005 || r.code == -10001) explainFailure(doc, r);
    else r.reason = meaning(r.code) + " (" + std::to_string(r.code) + ")";
    r.problem = oneLine(name) + (r.line > 0 ? ":" + std::to_string(r.line) + ":" + std::to_string(r.column) : "") +
                ": " + oneLine(r.reason);
    return r;
}

// The `cli::` is needed: inside the member, the plain name would find this function, which takes
// no arguments.
std::string LoadResult::errorLine() const { return cli::errorLine(problem, line > 0); }

LoadResult load(VantrelXML& doc, const std::string& file, Streams streams, bool keepText) {
    LoadResult r = tryLoad(doc, file, streams, keepText);
    if (!r.loaded) throw Failure(kFileError, r.problem, r.line > 0 ? Failure::Place::InFile : Failure::Place::None);
    return r;
}

bool save(VantrelXML& doc, const std::string& target) {
    if (isStandardStream(target)) {
        std::string text;
        const int code = doc.iGet_XML_String(text);
        // An invalid document is still written; only the return value tells the caller.
        if (code != 1 && code != -10000) throw Failure(kFileError, "cannot write the document: " + meaning(code));
        std::cout << text;
        return code == 1;
    }
    const int code = doc.iSave_XML_File("", target);
    if (code != 1 && code != -10000) {
        // The cause found by looking at the target is preferred, with the result code's phrase as
        // the fallback.
        const std::string why = writeProblem(target);
        throw Failure(kFileError, "cannot save " + oneLine(target) + ": " + (why.empty() ? meaning(code) : why));
    }
    return code == 1;
}

int saveChanged(VantrelXML& doc, const std::string& target) {
    const bool valid = save(doc, target);
    return statusFor(valid, isStandardStream(target) ? "<stdout>" : target);
}

int statusFor(bool valid, const std::string& file) {
    if (valid) return kOk;
    // The note goes to standard error so that it cannot mix with a document written to standard
    // output.
    std::cerr << "vantrelxml: " << oneLine(displayName(file))
              << ": the document is not valid (see 'vantrelxml validate')\n";
    return kNotValid;
}

}  // namespace cli
