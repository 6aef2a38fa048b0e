// SPDX-License-Identifier: MIT
#include "TextPlaces.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "../platform/rwsf/DocumentEncoding.h"
#include "../platform/rwsf/Exception.h"
#include "../platform/rwsf/TextEncoding.h"

namespace Vantrel {
namespace {

constexpr std::size_t kBlock = 1024;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characters(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isContinuation));
}

// Eight bytes at a time: a large document's index is built on every load
// of one that is not valid.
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

std::string utf8Form(std::string_view text, SourceForm form) {
    if (form == SourceForm::Utf8) return std::string(text);
    // The conversion the loader made; it succeeded then, so it does now.
    std::string converted;
    try {
        const std::string_view utf8 = rwsf::textInUtf8(text, converted);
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
    } else {
        m_converted = utf8Form(m_loaded->view(), form);
        m_text = m_converted;
    }
    if (m_text.compare(0, 3, "\xEF\xBB\xBF") == 0) m_first = 3;
    m_lineStarts.push_back(m_first);
    for (const char *p = m_text.data(), *end = p + m_text.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr;)
        m_lineStarts.push_back(static_cast<std::size_t>(++p - m_text.data()));
    const bool ascii = allAscii(m_text);
    if (ascii) return;
    std::size_t count = 0;
    for (std::size_t b = 0; b < m_text.size(); b += kBlock) {
        m_blockCharacters.push_back(count);
        count += characters(m_text.substr(b, kBlock));
    }
}

std::size_t TextPlaces::charactersBefore(std::size_t offset) const {
    if (m_blockCharacters.empty()) return offset;
    const std::size_t block = std::min(offset / kBlock, m_blockCharacters.size() - 1);
    return m_blockCharacters[block] + characters(m_text.substr(block * kBlock, offset - block * kBlock));
}

TextPlace TextPlaces::place(std::size_t offset) const {
    if (m_lineStarts.empty() || offset > m_text.size() || offset < m_first) return TextPlace();
    const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    const std::size_t start = *(next - 1);
    TextPlace p;
    p.line = static_cast<long>(next - m_lineStarts.begin());
    p.column = static_cast<long>(charactersBefore(offset) - charactersBefore(start)) + 1;
    return p;
}

}  // namespace Vantrel
