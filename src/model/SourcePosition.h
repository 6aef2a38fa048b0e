// SPDX-License-Identifier: MIT
// Where a record's element starts in the text it was loaded from: a byte
// offset into the UTF-8 form of that text. Eight bytes a record; records
// made by a caller have none.
#ifndef VANTRELXML_MODEL_SOURCEPOSITION_H
#define VANTRELXML_MODEL_SOURCEPOSITION_H

#include <cstddef>
#include <cstdint>

namespace Vantrel {

class SourcePosition {
public:
    void set(std::size_t offset) { m_stored = static_cast<std::uint64_t>(offset) + 1; }
    bool known() const { return m_stored != 0; }
    // Only when known().
    std::size_t offset() const { return static_cast<std::size_t>(m_stored - 1); }

private:
    std::uint64_t m_stored = 0;  // the offset plus one; 0 when not loaded
};

// How the loaded text's bytes became the UTF-8 form the offsets count in.
enum class SourceForm : std::uint8_t {
    Utf8,      // the text itself
    Converted  // converted to UTF-8 by the loader (another encoding)
};

}  // namespace Vantrel

#endif
