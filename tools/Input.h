// Reading a document's text: "-" is standard input, anything else a path
// read by the library's own guarded reader, which takes regular files only,
// so a FIFO or a device is refused at once instead of blocking or filling
// memory.
#ifndef VANTRELXML_TOOL_INPUT_H
#define VANTRELXML_TOOL_INPUT_H

#include <optional>
#include <string>

namespace cli {

// True for the name that means standard input or output.
inline bool isStandardStream(const std::string& file) { return file == "-"; }

// The name to show for a file in messages.
std::string displayName(const std::string& file);

// Why `file` (not "-") is not a regular file this process may read, as the
// system would say it; "" when it is one.
std::string unreadable(const std::string& file);

// The file's bytes, or an empty optional with `problem` set to what the
// system said ("no such file or directory", "is a directory",
// "permission denied", "not a regular file").
std::optional<std::string> readText(const std::string& file, std::string& problem);

// Why `file` cannot be written as a new or replaced file, as the system
// would say it; "" when no reason is seen.
std::string writeProblem(const std::string& file);

}  // namespace cli

#endif
