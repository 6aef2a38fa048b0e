// SPDX-License-Identifier: MIT
#include "Text.h"

#include <cstdio>
#include <cstring>

namespace cli {

std::string oneLine(const std::string& text) {
    std::string out;
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the < 0x20
        // test below, so they would be escaped.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            // Byte 0x1B becomes the four characters \x1B.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string lowerFirst(std::string text) {
    // "I/O error" and other texts that begin with an abbreviation keep it.
    const bool abbreviation = text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z';
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !abbreviation)
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// strerror may reuse its buffer on the next call; the text is copied into a string at once.
std::string systemSays(int error) { return lowerFirst(std::strerror(error)); }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" has two bytes and counts
// as 1.
std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    for (char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++width;
    return width;
}

// Never cuts: text already `width` columns or wider comes back unchanged.
std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t w = displayWidth(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t w = displayWidth(text);
    return w >= width ? text : std::string(width - w, ' ') + text;
}

}  // namespace cli
