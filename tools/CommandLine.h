// SPDX-License-Identifier: MIT
// The tool's command line: the subcommands and their options, parsed with
// CLI11, and every parse error said in the tool's own words.
#ifndef VANTRELXML_TOOL_COMMANDLINE_H
#define VANTRELXML_TOOL_COMMANDLINE_H

#include <CLI/CLI.hpp>
#include <string>

#include "Commands.h"

namespace cli {

class CommandLine {
public:
    explicit CommandLine(Options& options);
    // Parses and runs the subcommand; returns the exit status. Throws
    // Failure for a usage error or a failed command.
    int run(int argc, char** argv);
    // The help text of the whole tool or of one subcommand ("" for all).
    std::string help(const std::string& subcommand);

private:
    CLI::App* subcommand(const char* name, const char* about, const char* footer);
    void rejectUnknownOptions(int argc, char** argv) const;
    int dispatch();
    Options& m_o;
    CLI::App m_app;
    bool m_version = false;
    std::string m_helpTopic;
};

}  // namespace cli

#endif
