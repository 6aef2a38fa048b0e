// SPDX-License-Identifier: MIT
#include "TextLines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Vantrel {
namespace {

// Builds an index over a text once, so that byte offsets can later be turned into lines, columns
// and character counts without scanning from the start. The constructor records where lines start
// and, when the text has non-ASCII bytes, the character count before each block. Lookups then
// binary-search the line starts or count within one block.
constexpr std::size_t kBlock = 1024;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts UTF-8 characters as the bytes that are not continuation bytes, so a character cut by a
// block edge counts once, where its lead byte lies.
std::size_t characters(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isContinuation));
}

// Eight bytes at a time: a large document's index is built on every load
// that needs it.
bool allAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        any |= word;
    }
    for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
    return (any & kHighBits) == 0;
}

}  // namespace

template <class Offset>
void TextLines::findLineStarts(std::string_view text, std::size_t first, std::vector<Offset>& starts) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    starts.reserve(1 + static_cast<std::size_t>(std::count(begin, end, '\n')));
    starts.push_back(static_cast<Offset>(first));
    // After a final newline p equals end, so memchr searches zero bytes and the loop stops,
    // leaving a last, empty line that starts at the text's size.
    for (const char* p = begin;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr;)
        starts.push_back(static_cast<Offset>(++p - begin));
}

template <class Offset>
std::size_t TextLines::lineAt(const std::vector<Offset>& starts, std::size_t offset, std::size_t& lineStart) {
    const auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    lineStart = next == starts.begin() ? 0 : static_cast<std::size_t>(*(next - 1));
    return static_cast<std::size_t>(next - starts.begin());
}

TextLines::TextLines(std::string_view text) : m_size(text.size()), m_longText(text.size() > UINT32_MAX) {
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) m_first = 3;
    if (m_longText) findLineStarts(text, m_first, m_longStarts);
    else findLineStarts(text, m_first, m_starts);
    if (allAscii(text)) return;
    std::size_t count = 0;
    for (std::size_t b = 0; b < text.size(); b += kBlock) {
        m_blockCharacters.push_back(count);
        count += characters(text.substr(b, kBlock));
    }
}

void TextLines::byteLineAndColumn(std::size_t offset, long& line, long& column) const {
    offset = std::min(offset, m_size);
    // Line 1 starts at the first byte here, byte order mark or not.
    std::size_t start = 0;
    const std::size_t index = lineAt(offset, start);
    if (index <= 1) start = 0;
    line = static_cast<long>(index == 0 ? 1 : index);
    column = static_cast<long>(offset - start) + 1;
}

long TextLines::lineOf(std::size_t offset, std::size_t& lineStart) const {
    // On a return of 0, lineStart is left unset.
    if (offset > m_size || offset < m_first) return 0;
    return static_cast<long>(lineAt(offset, lineStart));
}

std::size_t TextLines::charactersBefore(std::string_view text, std::size_t offset) const {
    // No block counts means pure ASCII, where bytes and characters agree.
    if (m_blockCharacters.empty()) return offset;
    // The cap matters at the end of a text that fills its blocks: for size and offset 2048, block
    // 2 does not exist, so all of block 1 is counted.
    const std::size_t block = std::min(offset / kBlock, m_blockCharacters.size() - 1);
    return m_blockCharacters[block] + characters(text.substr(block * kBlock, offset - block * kBlock));
}

}  // namespace Vantrel
