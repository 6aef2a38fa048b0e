// SPDX-License-Identifier: MIT
// Loading and saving the document a command works on. "-" reads standard
// input and, as a target, writes standard output.
#ifndef VANTRELXML_TOOL_DOCUMENT_H
#define VANTRELXML_TOOL_DOCUMENT_H

#include <string>

#include "Input.h"

class VantrelXML;

namespace cli {

// What a result code of the library means, in a few words.
std::string meaning(int resultCode);

struct LoadResult {
    int code = 0;         // the library's result (1, or a negative result code); 0: not read
    bool loaded = false;  // true for 1 and for "not valid" (-10000)
    std::string report;   // the validity report of a document that is not valid
    std::string text;     // the document's text as read
    // For a document that did not load: where (0 when not known) and why,
    // and the whole message, "FILE:LINE:COLUMN: why" or "FILE: why".
    long line = 0;
    long column = 0;
    std::string reason;
    std::string problem;
    // The line to print on standard error for `problem`.
    std::string errorLine() const;
};

// Reads and loads `file` into `doc`; never throws for a bad file. With
// Streams::Read a FIFO or pipe is read as standard input is (Input.h).
// Without `keepText` the library reads a file itself (once) and `text`
// stays empty.
LoadResult tryLoad(VantrelXML& doc, const std::string& file, Streams streams = Streams::Refused, bool keepText = true);

// Loads `file`; throws Failure(kFileError) when it does not load.
// Without `keepText` the text of a file is not kept (as for tryLoad).
LoadResult load(VantrelXML& doc, const std::string& file, Streams streams = Streams::Refused, bool keepText = true);

// Saves `doc` to `target`, replacing a file in one step, or writes it to
// standard output for "-"; throws Failure when it cannot be written.
// Returns whether the saved document is valid.
bool save(VantrelXML& doc, const std::string& target);

// Saves a document that a command changed (with the comments and
// processing instructions it was loaded with). Returns the command's status.
int saveChanged(VantrelXML& doc, const std::string& target);

// Status of a command that did its work: 0, or 1 with a one-line note on
// standard error when the document is not valid.
int statusFor(bool valid, const std::string& file);

}  // namespace cli

#endif
