// SPDX-License-Identifier: MIT
// The subcommands of the tool. Each returns the exit status, or throws
// Failure for a one-line message.
#ifndef VANTRELXML_TOOL_COMMANDS_H
#define VANTRELXML_TOOL_COMMANDS_H

#include <string>
#include <vector>

class VantrelXML;

namespace cli {

struct Address;

// Everything the command line gave; each subcommand reads its own fields.
struct Options {
    std::vector<std::string> files;  // validate, show, diff
    std::string file;
    std::string address;
    std::string selector;    // get, set, delete
    std::string attributes;  // add
    std::string value;       // set, add
    std::string output;      // where to save or write (default: file; "-": standard output)
    std::string batch;       // set, add, delete: a file of changes, one a line ("-": standard input)
    std::string from, to;    // copy-structure
    std::string toolType = "ToolSetup";
    bool withAttributes = false;  // get
    bool json = false;
    bool quiet = false;       // validate
    bool report = false;      // validate: the library's report too
    long maxFaults = -1;      // validate: the faults to locate per file; -1 all
    bool entries = false;     // show
    bool csv = false;         // table
    bool check = false;       // format
    bool force = false;       // new
    bool changeFile = false;  // diff --batch: write the differences as a change file
};

int runVersion();
int runValidate(const Options& o);
int runShow(const Options& o);
int runGet(const Options& o);
int runSet(const Options& o);
int runAdd(const Options& o);
int runDelete(const Options& o);
int runTable(const Options& o);
int runNew(const Options& o);
int runCreate(const Options& o);
int runRemove(const Options& o);
int runCopyStructure(const Options& o);
int runFormat(const Options& o);
int runDiff(const Options& o);
int runApply(const Options& o);

// What create and remove do to a loaded document, for change files; throw
// Failure as the subcommands do.
void createRecord(VantrelXML& doc, const Address& a);
void removeRecord(VantrelXML& doc, const Address& a);

// One line of a change file, its words split: "set|add|delete|create|remove
// ..."; made on `doc` or refused with a Failure that says why.
void applyChange(VantrelXML& doc, const std::vector<std::string>& words);

}  // namespace cli

#endif
