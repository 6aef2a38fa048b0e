// SPDX-License-Identifier: MIT
#include "TextPlaces.h"

#include "../platform/rwsf/DocumentEncoding.h"
#include "../platform/rwsf/Exception.h"
#include "../platform/rwsf/TextEncoding.h"

namespace Vantrel {

// Gives back an owned string whichever way the text was loaded, so the result does not depend on
// the life of `text`.
std::string utf8Form(std::string_view text, SourceForm form) {
    if (form == SourceForm::Utf8) return std::string(text);
    // The conversion the loader made; it succeeded then, so it does now.
    std::string converted;
    try {
        const std::string_view utf8 = rwsf::textInUtf8(text, converted);
        // The same data pointer means no conversion was needed and `converted` was not used, so
        // the input itself is copied.
        if (utf8.data() == text.data()) return std::string(text);
    } catch (const rwsf::Exception&) {
        converted.clear();
    }
    return converted;
}

TextPlaces::TextPlaces(SourceText loaded, SourceForm form) : m_loaded(std::move(loaded)) {
    if (!m_loaded) return;
    if (form == SourceForm::Utf8) {
        m_text = m_loaded->view();
        m_lines = m_loaded->lines();
    } else {
        m_converted = utf8Form(m_loaded->view(), form);
        m_text = m_converted;
    }
    // No kept lines, or a converted text whose offsets count in m_converted: the table is built
    // from m_text.
    if (!m_lines) m_lines = std::make_shared<const TextLines>(m_text);
}

TextPlace TextPlaces::place(std::size_t offset) const {
    std::size_t start = 0;
    const long line = m_lines ? m_lines->lineOf(offset, start) : 0;
    if (line == 0) return TextPlace();
    TextPlace p;
    p.line = line;
    // Both counts run from the start of the text, so their difference is the characters between
    // line start and offset. With ASCII before a line start at byte 10 and a two-byte character
    // there, offset 12 gives 11 - 10 + 1 = column 2.
    p.column =
        static_cast<long>(m_lines->charactersBefore(m_text, offset) - m_lines->charactersBefore(m_text, start)) + 1;
    return p;
}

}  // namespace Vantrel
