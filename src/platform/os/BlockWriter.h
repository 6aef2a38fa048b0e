// SPDX-License-Identifier: MIT
// Collects the chunks a producer hands out into blocks of about a megabyte
// for the system, so a save makes few large writes whatever the size of its
// chunks; a chunk of a block or more goes out at once. `Put` is a callable
// bool(const char*, std::size_t) that writes one block; a failure is
// remembered and the rest of the text ignored.
#ifndef VANTRELXML_OS_BLOCKWRITER_H
#define VANTRELXML_OS_BLOCKWRITER_H

#include <cstddef>
#include <string>
#include <utility>

namespace vx {

template <class Put>
class BlockWriter {
public:
    explicit BlockWriter(Put put) : m_put(std::move(put)) { m_buffer.reserve(kBlock); }

    void add(const char* p, std::size_t n) {
        if (!m_ok) return;
        if (m_buffer.empty() && n >= kBlock) {
            m_ok = m_put(p, n);
            return;
        }
        m_buffer.append(p, n);
        if (m_buffer.size() >= kBlock) flush();
    }
    // Writes what is left; whether every block was written.
    bool finish() {
        flush();
        return m_ok;
    }

private:
    static constexpr std::size_t kBlock = std::size_t(1) << 20;

    void flush() {
        if (m_ok && !m_buffer.empty()) m_ok = m_put(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
    }

    Put m_put;
    bool m_ok = true;
    std::string m_buffer;
};

}  // namespace vx

#endif
