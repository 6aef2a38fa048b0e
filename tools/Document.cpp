#include "Document.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "Failure.h"
#include "Text.h"
#include "VantrelXML.h"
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

std::string fileProblem(const std::string& file, int code, const std::string& reason) {
    return file + ": " + meaning(code) + " (" + std::to_string(code) + ")" + (reason.empty() ? "" : ": " + reason);
}

namespace {

// Where and why the file's text does not parse or fit the document model.
// The library's result code says only that it failed; the reason comes from
// parsing the same bytes again with the XML layer.
std::string loadFailureReason(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return Vantrel::describeLoadFailure(text.str());
}

}  // namespace

LoadResult tryLoad(VantrelXML& doc, const std::string& file) {
    LoadResult r;
    r.code = doc.iLoad_XML_File("", file);
    r.loaded = r.code == 1 || r.code == -10000;
    if (r.code == -10000) r.report = doc.sGetLastErrormsg();
    if (r.code == -10005 || r.code == -10001) r.reason = loadFailureReason(file);
    return r;
}

bool load(VantrelXML& doc, const std::string& file) {
    const LoadResult r = tryLoad(doc, file);
    if (!r.loaded) throw Failure(kFileError, fileProblem(file, r.code, r.reason));
    return r.code == 1;
}

bool save(VantrelXML& doc, const std::string& file) {
    const int code = doc.iSave_XML_File("", file);
    if (code != 1 && code != -10000) throw Failure(kFileError, "cannot save " + fileProblem(file, code));
    return code == 1;
}

int statusFor(bool valid, const std::string& file) {
    if (valid) return kOk;
    std::cerr << "vantrelxml: " << oneLine(file) << ": the document is not valid (see 'vantrelxml validate')\n";
    return kNotValid;
}

}  // namespace cli
