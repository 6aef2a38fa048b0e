// Loading and saving the document a command works on.
#ifndef VANTRELXML_TOOL_DOCUMENT_H
#define VANTRELXML_TOOL_DOCUMENT_H

#include <string>

class VantrelXML;

namespace cli {

// What a result code of the library means, in a few words.
std::string meaning(int resultCode);

// "FILE: <meaning> (<code>)" for a file that did not load or save, with
// ": <reason>" after it when there is one.
std::string fileProblem(const std::string& file, int resultCode, const std::string& reason = "");

struct LoadResult {
    int code = 0;         // the library's result: 1, or a negative result code
    bool loaded = false;  // true for 1 and for "not valid" (-10000)
    std::string report;   // the validity report of a document that is not valid
    std::string reason;   // for a file that does not parse or fit the model: where and why
};

// Loads `file` into `doc` and reports; never throws for a bad file.
LoadResult tryLoad(VantrelXML& doc, const std::string& file);

// Loads `file`; throws Failure(kFileError) when it does not load. Returns
// whether the document is valid.
bool load(VantrelXML& doc, const std::string& file);

// Saves `doc` to `file` (replacing it in one step); throws Failure when the
// file cannot be written. Returns whether the saved document is valid.
bool save(VantrelXML& doc, const std::string& file);

// Status of a command that did its work: 0, or 1 with a one-line note on
// standard error when the document is not valid.
int statusFor(bool valid, const std::string& file);

}  // namespace cli

#endif
