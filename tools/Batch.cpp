// SPDX-License-Identifier: MIT
#include "Batch.h"

#include <optional>
#include <sstream>

#include "Failure.h"
#include "Input.h"
#include "Text.h"

namespace cli {

// Reads a batch of changes into numbered lists of words. readBatch loads the whole text, passes
// each line to splitWords and keeps those that hold a change; a failure in any line abandons the
// batch, so callers never get part of it. Quotes and escapes are resolved while splitting, so the
// words come out as plain text.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word, so that '' yields an empty word instead of nothing.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else if (c == '\'' || c == '"') {
            const std::size_t open = i;
            for (++i; i < line.size() && line[i] != c; ++i) {
                if (c == '"' && line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i];
            }
            if (i == line.size())
                throw Failure(kUsage, "the quote at column " + std::to_string(open + 1) + " is not closed");
        } else {
            word += c;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::vector<BatchLine> readBatch(const std::string& file) {
    std::string problem;
    const std::optional<std::string> text = readText(file, problem);
    const std::string name = displayName(file);
    if (!text) throw Failure(kFileError, oneLine(name) + ": " + problem);
    std::vector<BatchLine> lines;
    std::istringstream in(*text);
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        try {
            std::vector<std::string> words = splitWords(line);
            // An empty first word is safe to index: it gives the null character, not '#'.
            if (words.empty() || words[0][0] == '#') continue;
            lines.push_back({number, std::move(words)});
        } catch (const Failure& e) {
            // Keeps the status of the original failure and adds the file name and line number.
            throw Failure(e.status(), name + ":" + std::to_string(number) + ": " + e.what(), Failure::Place::InFile);
        }
    }
    return lines;
}

}  // namespace cli
