#include "Document.h"

#include <cstdio>
#include <iostream>

#include "Failure.h"
#include "Input.h"
#include "Text.h"
#include "VantrelXML.h"
#include "vantrel/DocumentMap.h"
#include "vantrel/LoadDiagnosis.h"

namespace cli {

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

// Where and why the text does not parse or fit the document model, from
// the XML layer's own reading of it: "line L, column C: why".
void explainFailure(LoadResult& r) {
    const std::string why = Vantrel::describeLoadFailure(r.text);
    long line = 0, column = 0;
    int used = 0;
    if (std::sscanf(why.c_str(), "line %ld, column %ld: %n", &line, &column, &used) == 2 && used > 0) {
        r.line = line;
        r.column = column;
        r.reason = why.substr(static_cast<std::size_t>(used));
    } else {
        r.reason = why;
    }
    if (r.code == -10001) {
        const std::string foreign = Vantrel::DocumentMap(r.text).rootNamespaceProblem();
        if (!foreign.empty()) r.reason = "not a tool set-up document: root element in " + foreign;
    }
    if (r.code == -10005) r.reason = meaning(r.code) + (r.reason.empty() ? "" : ": " + r.reason);
    if (r.reason.empty()) r.reason = meaning(r.code) + " (" + std::to_string(r.code) + ")";
}

}  // namespace

LoadResult tryLoad(VantrelXML& doc, const std::string& file, Streams streams) {
    LoadResult r;
    const std::string name = displayName(file);
    std::string problem;
    std::optional<std::string> text = readText(file, problem, streams);
    if (!text) {
        r.reason = problem;
        r.problem = oneLine(name) + ": " + problem;
        return r;
    }
    r.text = std::move(*text);
    // A file is loaded the library's way, by its path; standard input and a
    // stream as the text the tool read (a stream cannot be read twice).
    const bool read = isStandardStream(file) || (streams == Streams::Read && !isRegularFile(file));
    r.code = read ? doc.iLoad_XML_String(r.text) : doc.iLoad_XML_File("", file);
    r.loaded = r.code == 1 || r.code == -10000;
    if (r.code == -10000) r.report = doc.sGetLastErrormsg();
    if (r.loaded) return r;
    if (r.code == -10005 || r.code == -10001) explainFailure(r);
    else r.reason = meaning(r.code) + " (" + std::to_string(r.code) + ")";
    r.problem = oneLine(name) + (r.line > 0 ? ":" + std::to_string(r.line) + ":" + std::to_string(r.column) : "") +
                ": " + oneLine(r.reason);
    return r;
}

std::string LoadResult::errorLine() const { return cli::errorLine(problem, line > 0); }

LoadResult load(VantrelXML& doc, const std::string& file, Streams streams) {
    LoadResult r = tryLoad(doc, file, streams);
    if (!r.loaded) throw Failure(kFileError, r.problem, r.line > 0 ? Failure::Place::InFile : Failure::Place::None);
    return r;
}

bool save(VantrelXML& doc, const std::string& target) {
    if (isStandardStream(target)) {
        std::string text;
        const int code = doc.iGet_XML_String(text);
        if (code != 1 && code != -10000) throw Failure(kFileError, "cannot write the document: " + meaning(code));
        std::cout << text;
        return code == 1;
    }
    const int code = doc.iSave_XML_File("", target);
    if (code != 1 && code != -10000) {
        const std::string why = writeProblem(target);
        throw Failure(kFileError, "cannot save " + oneLine(target) + ": " + (why.empty() ? meaning(code) : why));
    }
    return code == 1;
}

int saveChanged(VantrelXML& doc, const LoadResult& source, const std::string& file, const std::string& target) {
    const bool valid = save(doc, target);
    // Only a text that holds "<!--" or a "<?" after its declaration can
    // hold either (or one in UTF-16, which holds zero bytes); the XML layer
    // then tells whether one is really there (and not inside a value or a
    // CDATA section).
    const std::size_t declarationEnd = source.text.compare(0, 5, "<?xml") == 0 ? source.text.find("?>") : 0;
    const bool mayHold = source.text.find("<!--") != std::string::npos || source.text.find('\0') != std::string::npos ||
                         source.text.find("<?", declarationEnd == std::string::npos ? 0 : declarationEnd) !=
                             std::string::npos;
    if (mayHold && Vantrel::DocumentMap(source.text).holdsCommentsOrInstructions())
        std::cerr << "vantrelxml: note: " << oneLine(displayName(file))
                  << " held comments or processing instructions, which the saved document does not keep\n";
    return statusFor(valid, isStandardStream(target) ? "<stdout>" : target);
}

int statusFor(bool valid, const std::string& file) {
    if (valid) return kOk;
    std::cerr << "vantrelxml: " << oneLine(displayName(file))
              << ": the document is not valid (see 'vantrelxml validate')\n";
    return kNotValid;
}

}  // namespace cli
