// The subcommands of the tool. Each returns the exit status, or throws
// Failure for a one-line message.
#ifndef VANTRELXML_TOOL_COMMANDS_H
#define VANTRELXML_TOOL_COMMANDS_H

#include <string>
#include <vector>

namespace cli {

struct EntryCommand {
    std::string file;
    std::string address;
    std::string selector;         // get, set, delete
    std::string attributes;       // add
    std::string value;            // set, add
    std::string output;           // set, add, delete: where to save (default: file)
    bool withAttributes = false;  // get: print the entry's attributes too
};

int runVersion();
int runValidate(const std::vector<std::string>& files);
int runShow(const std::string& file, bool entries);
int runGet(const EntryCommand& c);
int runSet(const EntryCommand& c);
int runAdd(const EntryCommand& c);
int runDelete(const EntryCommand& c);
int runTable(const std::string& file, const std::string& address, bool csv);
int runNew(const std::string& file, bool force, const std::string& toolType);

}  // namespace cli

#endif
