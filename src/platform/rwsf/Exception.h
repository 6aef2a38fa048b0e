// SPDX-License-Identifier: MIT
// Exceptions of the XML toolkit layer: a general failure and a parse failure.
#ifndef VANTRELXML_RWSF_EXCEPTION_H
#define VANTRELXML_RWSF_EXCEPTION_H

#include <cstddef>
#include <exception>
#include <string>

namespace rwsf {

class Exception : public std::exception {
public:
    // `offset`: where in the (UTF-8 form of the) parsed text the failure
    // lies, -1 when not known.
    explicit Exception(std::string message, std::ptrdiff_t offset = -1)
        : m_message(std::move(message)), m_offset(offset) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& why() const noexcept { return m_message; }
    std::ptrdiff_t offset() const noexcept { return m_offset; }

private:
    std::string m_message;
    std::ptrdiff_t m_offset;
};

// Text that is not well-formed XML. Line and column are 1-based; 0 when the
// position is not known.
class XmlParseException : public Exception {
public:
    explicit XmlParseException(std::string message, long line = 0, long column = 0, std::ptrdiff_t offset = -1)
        : Exception(std::move(message), offset), m_line(line), m_column(column) {}
    long line() const noexcept { return m_line; }
    long column() const noexcept { return m_column; }

private:
    long m_line;
    long m_column;
};

}  // namespace rwsf

#endif
