// SPDX-License-Identifier: MIT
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
// on standard error and exits with the status. A message about a place in
// a file begins "FILE:LINE[:COLUMN]: ", the form editors and build tools
// jump to, and is printed as it is; any other gets "vantrelxml: " before it.
class Failure : public std::runtime_error {
public:
    enum class Place { None, InFile };
    Failure(int status, const std::string& message, Place place = Place::None)
        : std::runtime_error(message), m_status(status), m_place(place) {}
    int status() const noexcept { return m_status; }
    bool located() const noexcept { return m_place == Place::InFile; }

private:
    int m_status;
    Place m_place;
};

// The line to print on standard error for a message: as it is when it names
// a place in a file, else after "vantrelxml: ".
inline std::string errorLine(const std::string& message, bool located) {
    return (located ? "" : "vantrelxml: ") + message;
}

}  // namespace cli

#endif
