// SPDX-License-Identifier: MIT
#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <unistd.h>

#include "Text.h"

namespace cli {

// A lead byte still held when the output ends is passed on as it is, not lost.
TerminalEscapingBuffer::~TerminalEscapingBuffer() {
    if (m_pendingC2) m_target->sputc(static_cast<char>(0xC2));
}

// A short write counts as a failure.
bool TerminalEscapingBuffer::put(const std::string& text) {
    return m_target->sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
           static_cast<std::streamsize>(text.size());
}

// No put area is ever set, so each character written arrives here one at a time.
TerminalEscapingBuffer::int_type TerminalEscapingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    char text[16];
    if (m_pendingC2) {
        m_pendingC2 = false;
        if (byte >= 0x80 && byte <= 0x9F) {
            std::snprintf(text, sizeof text, "\\u%04X", byte);
            return put(text) ? c : traits_type::eof();
        }
        if (!put(std::string(1, static_cast<char>(0xC2)))) return traits_type::eof();
    }
    if (byte == 0xC2) {
        // Reports success though nothing is written yet, since only the next byte tells whether
        // this begins a control character.
        m_pendingC2 = true;
        return c;
    }
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
        std::snprintf(text, sizeof text, "\\x%02X", byte);
        return put(text) ? c : traits_type::eof();
    }
    return traits_type::eq_int_type(m_target->sputc(static_cast<char>(byte)), traits_type::eof()) ? traits_type::eof()
                                                                                                  : c;
}

// A flush does not force out a held lead byte, which would split its character.
int TerminalEscapingBuffer::sync() { return m_target->pubsync(); }

StandardOutputGuard::StandardOutputGuard() {
    if (::isatty(STDOUT_FILENO) == 1) {
        m_original = std::cout.rdbuf();
        m_escaping = std::make_unique<TerminalEscapingBuffer>(m_original);
        std::cout.rdbuf(m_escaping.get());
    }
}

StandardOutputGuard::~StandardOutputGuard() {
    if (!m_escaping) return;
    // Flush and restore come before the members are destroyed, so std::cout is not left pointing
    // at a dead buffer.
    std::cout.flush();
    std::cout.rdbuf(m_original);
}

std::string StandardOutputGuard::finish() {
    // Cleared so that an old error is not reported. If the stream had failed earlier, errno may
    // stay 0 and the general text is used.
    errno = 0;
    std::cout.flush();
    const bool streamFailed = !std::cout;
    // std::cout shares stdout's buffer by default, so a full disk may show up only here.
    const int flushed = std::fflush(stdout);
    const int error = errno;
    if (!streamFailed && flushed == 0 && !std::ferror(stdout)) return "";
    return error ? systemSays(error) : "write failed";
}

}  // namespace cli
