// SPDX-License-Identifier: MIT
// Standard output as the tool writes it: control characters from a document
// escaped when a terminal reads them (pipes and files get the bytes as they
// are), and a write error reported instead of lost.
#ifndef VANTRELXML_TOOL_OUTPUT_H
#define VANTRELXML_TOOL_OUTPUT_H

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace cli {

// Writes through to another buffer, showing C0 control characters other
// than line feed and tab as \xHH, DEL as \x7F and the UTF-8 C1 controls as
// \u0080..\u009F, so that a document cannot send escape sequences to the
// terminal.
class TerminalEscapingBuffer : public std::streambuf {
public:
    explicit TerminalEscapingBuffer(std::streambuf* target) : m_target(target) {}
    ~TerminalEscapingBuffer() override;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool put(const std::string& text);
    std::streambuf* m_target;
    bool m_pendingC2 = false;  // a 0xC2 lead byte waits for the next byte
};

// Escapes standard output for as long as it lives, when it is a terminal.
class StandardOutputGuard {
public:
    StandardOutputGuard();
    ~StandardOutputGuard();
    StandardOutputGuard(const StandardOutputGuard&) = delete;
    StandardOutputGuard& operator=(const StandardOutputGuard&) = delete;

    // Flushes standard output; "" when everything written got out, else what
    // the system said ("no space left on device").
    std::string finish();

private:
    std::streambuf* m_original = nullptr;
    std::unique_ptr<TerminalEscapingBuffer> m_escaping;
};

}  // namespace cli

#endif
