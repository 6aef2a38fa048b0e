// SPDX-License-Identifier: MIT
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
// Whether a named FIFO or pipe (process substitution, /dev/fd/N) is read
// as a stream, as standard input is, or refused like a device.
enum class Streams { Refused, Read };

// The file's bytes, or an empty optional with `problem` set to what the
// system said ("no such file or directory", "is a directory",
// "permission denied", "not a regular file"). With Streams::Read a FIFO or
// pipe is read to its end when it has a writer, and refused at once
// ("a FIFO without a writer") when it has none, so nothing waits forever.
std::optional<std::string> readText(const std::string& file, std::string& problem, Streams streams = Streams::Refused);

// True for a path that names a regular file (symbolic links followed).
bool isRegularFile(const std::string& file);

// Why `file` cannot be written as a new or replaced file, as the system
// would say it; "" when no reason is seen.
std::string writeProblem(const std::string& file);

}  // namespace cli

#endif
