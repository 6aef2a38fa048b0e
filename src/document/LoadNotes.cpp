// SPDX-License-Identifier: MIT
#include "LoadNotes.h"

#include <cstdio>

namespace vx {

void LoadNotes::failed(int code, const std::string& why, long long offset) {
    m_failure = LoadFailureNote();
    m_failure.code = code;
    m_failure.offset = offset;
    long line = 0, column = 0;
    int used = 0;
    if (std::sscanf(why.c_str(), "line %ld, column %ld: %n", &line, &column, &used) == 2 && used > 0) {
        m_failure.line = line;
        m_failure.column = column;
        m_failure.reason = why.substr(static_cast<std::size_t>(used));
    } else {
        m_failure.reason = why;
    }
}

void LoadNotes::loaded(const Vantrel::SourceText& text, const Vantrel::SystemTool& root, bool valid) {
    m_failure = LoadFailureNote();
    m_places.reset();
    m_text = valid ? Vantrel::SourceText() : text;
    // The lines taken before a parse where the text lies only place the
    // faults of a document that is not valid: a valid one's records keep
    // the text without them.
    if (valid && text) text->keepLines(nullptr);
    m_form = root.node().form;
}

const Vantrel::TextPlaces* LoadNotes::places() const {
    if (!m_text) return nullptr;
    if (!m_places) m_places = std::make_unique<Vantrel::TextPlaces>(m_text, m_form);
    return m_places.get();
}

}  // namespace vx
