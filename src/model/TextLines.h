// SPDX-License-Identifier: MIT
// Where the lines of a text start, and (for a text with characters beyond
// ASCII) how many characters come before each block of it: what places an
// offset at a line and column. Made from the text as given, so that it
// still places offsets after the general loader has parsed the text where
// it lies (which writes into it).
#ifndef VANTRELXML_MODEL_TEXTLINES_H
#define VANTRELXML_MODEL_TEXTLINES_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantrel {

class TextLines {
public:
    explicit TextLines(std::string_view text);

    // The line (from 1) and the column in bytes (from 1) of `offset`,
    // counted from the first byte of the text: the place the loader's
    // errors name.
    void byteLineAndColumn(std::size_t offset, long& line, long& column) const;

    // Whether the text is ASCII only: its characters are its bytes.
    bool isAscii() const { return m_blockCharacters.empty(); }

    // The line (from 1) of `offset` and where that line starts; 0 when the
    // offset lies before line 1 (inside a byte order mark) or past the end.
    long lineOf(std::size_t offset, std::size_t& lineStart) const;
    // Characters before `offset`. `text`: bytes whose continuation bytes of
    // UTF-8 stand where the text's own stood (the text itself, or the text
    // after a parse where it lies, which writes only bytes below 0x80).
    std::size_t charactersBefore(std::string_view text, std::size_t offset) const;

private:
    // The offsets of the line starts, four bytes each in a text below
    // 4 GiB, else eight; the first is m_first.
    template <class Offset>
    static void findLineStarts(std::string_view text, std::size_t first, std::vector<Offset>& starts);
    template <class Offset>
    static std::size_t lineAt(const std::vector<Offset>& starts, std::size_t offset, std::size_t& lineStart);
    // The line of `offset` (from 1) and where it starts, counting line 1
    // from m_first.
    std::size_t lineAt(std::size_t offset, std::size_t& lineStart) const {
        return m_longText ? lineAt(m_longStarts, offset, lineStart) : lineAt(m_starts, offset, lineStart);
    }

    std::size_t m_size = 0;
    std::size_t m_first = 0;  // where line 1 starts: after a byte order mark
    bool m_longText = false;
    std::vector<std::uint32_t> m_starts;
    std::vector<std::size_t> m_longStarts;
    // Characters before each block of kBlock bytes; empty for ASCII text,
    // whose characters are its bytes.
    std::vector<std::size_t> m_blockCharacters;
};

}  // namespace Vantrel

#endif
