// SPDX-License-Identifier: MIT
// vantrelxml: command-line access to tool set-up documents, built on the
// public methods of the VantrelXML library.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "CommandLine.h"
#include "Commands.h"
#include "Failure.h"
#include "Output.h"
#include "Text.h"
#include "WindowsConsole.h"

// Setting up the command line and standard output, before the try below,
// throws only on a fault in that set-up (CLI::ConstructionError) or on
// exhausted memory; both may end the program.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
#if defined(_WIN32)
    cli::WindowsConsole console(argc, argv);
    argv = console.arguments();
#endif
    cli::StandardOutputGuard output;
    int status = cli::kOk;
    {
        cli::Options options;
        cli::CommandLine commandLine(options);
        try {
            status = commandLine.run(argc, argv);
        } catch (const cli::Failure& e) {
            std::cerr << cli::errorLine(cli::oneLine(e.what()), e.located()) << '\n';
            status = e.status();
        } catch (const std::exception& e) {
            std::cerr << "vantrelxml: unexpected failure: " << cli::oneLine(e.what()) << '\n';
            status = cli::kUsage;
        }
    }
    const std::string writeError = output.finish();
    if (!writeError.empty()) {
        std::cerr << "vantrelxml: cannot write standard output: " << writeError << '\n';
        return cli::kFileError;
    }
    return status;
}
