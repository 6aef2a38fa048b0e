// SPDX-License-Identifier: MIT
// A batch of changes: one change a line, its words as on a command line.
#ifndef VANTRELXML_TOOL_BATCH_H
#define VANTRELXML_TOOL_BATCH_H

#include <string>
#include <vector>

namespace cli {

struct BatchLine {
    std::size_t number;  // 1-based line number in the batch
    std::vector<std::string> words;
};

// Splits a line into words at blanks. '...' takes everything up to the next
// ' as it stands, "..." the same with \ escaping the next character, and a
// \ outside quotes takes the next character. Throws Failure(kUsage) for a
// quote left open.
std::vector<std::string> splitWords(const std::string& line);

// The lines of the batch file ("-": standard input) that hold a change:
// blank lines and lines whose first word begins with # are left out.
// Throws Failure for a file that cannot be read and for a bad line, naming
// the line as BATCH:LINE.
std::vector<BatchLine> readBatch(const std::string& file);

}  // namespace cli

#endif
