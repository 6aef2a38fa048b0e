// SPDX-License-Identifier: MIT
// Small text helpers for what the tool prints.
#ifndef VANTRELXML_TOOL_TEXT_H
#define VANTRELXML_TOOL_TEXT_H

#include <string>

namespace cli {

// The text with control characters written as \n, \r, \t or \xHH, so that
// it takes one line.
std::string oneLine(const std::string& text);

// The text with its first letter in lower case, for the system's error
// texts ("No such file or directory") in the tool's own voice.
std::string lowerFirst(std::string text);

// What the system says for an error number, in the tool's voice.
std::string systemSays(int error);

// Columns the UTF-8 text takes on a terminal (one per character).
std::size_t displayWidth(const std::string& text);

// The text padded with blanks to `width` columns, on the right or the left.
std::string padRight(const std::string& text, std::size_t width);
std::string padLeft(const std::string& text, std::size_t width);

}  // namespace cli

#endif
