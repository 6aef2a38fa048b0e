// Exceptions of the XML toolkit layer: a general failure and a parse failure.
#ifndef VANTRELXML_RWSF_EXCEPTION_H
#define VANTRELXML_RWSF_EXCEPTION_H

#include <exception>
#include <string>

namespace rwsf {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& why() const noexcept { return m_message; }

private:
    std::string m_message;
};

// Text that is not well-formed XML. Line and column are 1-based; 0 when the
// position is not known.
class XmlParseException : public Exception {
public:
    explicit XmlParseException(std::string message, long line = 0, long column = 0)
        : Exception(std::move(message)), m_line(line), m_column(column) {}
    long line() const noexcept { return m_line; }
    long column() const noexcept { return m_column; }

private:
    long m_line;
    long m_column;
};

}  // namespace rwsf

#endif
