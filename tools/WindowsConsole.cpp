// SPDX-License-Identifier: MIT
#include "WindowsConsole.h"

#if defined(_WIN32)

#  include <windows.h>

#  include <fcntl.h>
#  include <io.h>
#  include <shellapi.h>

#  include <cstdio>
#  include <iostream>
#  include <streambuf>

namespace cli {
namespace {

std::string toUtf8(const wchar_t* text) {
    // With no output buffer the call only measures. The length -1 means "up to the terminator",
    // which is then counted too.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // 0 is a failure and 1 is the terminator alone; both give an empty string.
    if (bytes <= 1) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
    // Drops the terminator: "é" measures 3 bytes and ends as 2.
    out.resize(static_cast<std::size_t>(bytes) - 1);
    return out;
}

// Writes UTF-8 to a console window as UTF-16 characters. A character cut
// between two writes is held back until its last byte comes.
class ConsoleBuffer : public std::streambuf {
public:
    // The handle is borrowed and never closed here.
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}
    // Writes what is still pending, except the bytes of an unfinished character.
    ~ConsoleBuffer() override { sync(); }

protected:
    // No put area is set, so single characters arrive here one by one. For eof there is nothing to
    // store, and a value other than eof reports success.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        m_pending += traits_type::to_char_type(c);
        if (m_pending.size() >= 4096 || traits_type::to_char_type(c) == '\n')
            return sync() == 0 ? c : traits_type::eof();
        return c;
    }
    // Unlike overflow, this looks only at the size: a line break inside the block does not cause a
    // write.
    std::streamsize xsputn(const char* p, std::streamsize n) override {
        m_pending.append(p, static_cast<std::size_t>(n));
        if (m_pending.size() >= 4096) sync();
        return n;
    }
    int sync() override {
        const std::size_t whole = completeLength();
        // Only part of a character is pending, or nothing; it waits, and that is no error.
        if (whole == 0) return 0;
        const int length = static_cast<int>(whole);
        const int units = ::MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), length, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(units), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), length, wide.data(), units);
        // Only whole characters leave the buffer; a held-back tail moves to the front, where its
        // remaining bytes will follow it.
        m_pending.erase(0, whole);
        DWORD written = 0;
        return ::WriteConsoleW(m_console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) ? 0 : -1;
    }

private:
    // The length of the pending bytes without an unfinished last character.
    std::size_t completeLength() const {
        std::size_t end = m_pending.size();
        // Steps back over at most three continuation bytes to find the byte that starts the last
        // character.
        std::size_t back = 0;
        while (back < 3 && back < end && (static_cast<unsigned char>(m_pending[end - 1 - back]) & 0xC0) == 0x80) ++back;
        if (back < end) {
            const auto lead = static_cast<unsigned char>(m_pending[end - 1 - back]);
            const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            // For 'a' E2 82, `back` is 1 and E2 needs 3 bytes but has 2, so `end` drops from 3 to
            // 1 and only 'a' is written.
            if (needed > back + 1) end -= back + 1;
        }
        return end;
    }

    HANDLE m_console;
    std::string m_pending;
};

// The console window behind a standard handle; null when the stream goes
// to a file or a pipe.
HANDLE consoleOf(DWORD which) {
    const HANDLE h = ::GetStdHandle(which);
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which is the test here; the mode itself is not
    // used.
    return h != INVALID_HANDLE_VALUE && h != nullptr && ::GetConsoleMode(h, &mode) ? h : nullptr;
}

}  // namespace

struct WindowsConsole::Streams {
    // Each stays null when its stream is not a console, and the destructor then leaves that stream
    // alone.
    std::unique_ptr<ConsoleBuffer> out, err;
    std::streambuf* originalOut = nullptr;
    std::streambuf* originalErr = nullptr;
};

// Binary mode comes first: in text mode the C runtime would turn each "\n" written into "\r\n".
WindowsConsole::WindowsConsole(int argc, char** argv) : m_streams(std::make_unique<Streams>()) {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);

    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // The UTF-16 command line is used only if it splits into as many arguments as `argv`;
    // otherwise the bytes of `argv` are taken as they are.
    if (wide && count == argc) {
        for (int i = 0; i < count; ++i) m_arguments.push_back(toUtf8(wide[i]));
    } else {
        for (int i = 0; i < argc; ++i) m_arguments.emplace_back(argv[i]);
    }
    if (wide) ::LocalFree(wide);
    // Taken only once all arguments are stored, since a growing vector moves its strings and would
    // leave earlier pointers dangling.
    for (std::string& a : m_arguments) m_pointers.push_back(a.data());
    // Ends the list with a null pointer, as `argv` does.
    m_pointers.push_back(nullptr);

    if (const HANDLE console = consoleOf(STD_OUTPUT_HANDLE)) {
        // Flushed before the swap, so text written earlier still goes out first through the old
        // buffer.
        std::cout.flush();
        m_streams->out = std::make_unique<ConsoleBuffer>(console);
        m_streams->originalOut = std::cout.rdbuf(m_streams->out.get());
    }
    if (const HANDLE console = consoleOf(STD_ERROR_HANDLE)) {
        m_streams->err = std::make_unique<ConsoleBuffer>(console);
        m_streams->originalErr = std::cerr.rdbuf(m_streams->err.get());
    }
}

// The original buffers must be back before `m_streams` is destroyed, or the streams would point to
// freed buffers.
WindowsConsole::~WindowsConsole() {
    if (m_streams->out) {
        std::cout.flush();
        std::cout.rdbuf(m_streams->originalOut);
    }
    if (m_streams->err) {
        std::cerr.flush();
        std::cerr.rdbuf(m_streams->originalErr);
    }
}

}  // namespace cli

#endif
