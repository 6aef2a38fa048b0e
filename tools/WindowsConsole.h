// SPDX-License-Identifier: MIT
// The tool's standard streams and arguments on Windows: standard input and
// output carry bytes as they are (binary mode, so `-` reads and writes a
// document unchanged and every line ends in LF, as on other systems), text
// to a console window goes through the console's own UTF-16 functions so
// that non-ASCII values show right whatever its code page, and the command
// line is read in UTF-16 and handed on as UTF-8.
#ifndef VANTRELXML_TOOL_WINDOWSCONSOLE_H
#define VANTRELXML_TOOL_WINDOWSCONSOLE_H

#if defined(_WIN32)

#  include <memory>
#  include <string>
#  include <vector>

namespace cli {

class WindowsConsole {
public:
    // Sets the streams up for as long as the object lives.
    WindowsConsole(int argc, char** argv);
    ~WindowsConsole();
    WindowsConsole(const WindowsConsole&) = delete;
    WindowsConsole& operator=(const WindowsConsole&) = delete;

    // The arguments in UTF-8, argv[argc] a null pointer, valid while the
    // object lives.
    char** arguments() { return m_pointers.data(); }

private:
    struct Streams;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_pointers;
    std::unique_ptr<Streams> m_streams;
};

}  // namespace cli

#endif
#endif
