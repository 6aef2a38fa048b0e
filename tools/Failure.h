// Exit statuses of the tool and the one way a command gives up.
#ifndef VANTRELXML_TOOL_FAILURE_H
#define VANTRELXML_TOOL_FAILURE_H

#include <stdexcept>
#include <string>

namespace cli {

// 0 success; 1 a document that is not valid or an element or entry that does
// not exist; 2 a usage error or a file that cannot be loaded or written.
enum Status : int { kOk = 0, kNotFound = 1, kNotValid = 1, kUsage = 2, kFileError = 2 };

// Thrown by a command that cannot go on; main prints the message as one line
// on standard error and exits with the status.
class Failure : public std::runtime_error {
public:
    Failure(int status, const std::string& message) : std::runtime_error(message), m_status(status) {}
    int status() const noexcept { return m_status; }

private:
    int m_status;
};

}  // namespace cli

#endif
