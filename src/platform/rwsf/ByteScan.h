// SPDX-License-Identifier: MIT
// Byte scanning for the quick reader: finding the next byte that markup or
// escaping cares about many bytes at a time, and comparing short fixed
// names without a library call. SSE2 where the compiler has it (always on
// x86-64); a table-driven loop elsewhere (the 32-bit Windows build), which
// answers the same.
#ifndef VANTRELXML_RWSF_BYTESCAN_H
#define VANTRELXML_RWSF_BYTESCAN_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#  include <emmintrin.h>
#endif

namespace rwsf {

namespace detail {
// The bytes nextMarkupByte stops at: below 0x20, at or above 0x80, and
// the quotes, '&', '<', '>'.
constexpr std::array<bool, 256> makeMarkupBytes() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = true;
    for (int c = 0x80; c < 0x100; ++c) t[c] = true;
    t['"'] = t['\''] = t['&'] = t['<'] = t['>'] = true;
    return t;
}
inline constexpr std::array<bool, 256> kMarkupBytes = makeMarkupBytes();

inline std::size_t nextMarkupByteByByte(const char* text, std::size_t from, std::size_t size) {
    while (from < size && !kMarkupBytes[static_cast<unsigned char>(text[from])]) ++from;
    return from;
}
}  // namespace detail

// The position of the first byte at or after `from` that is a control
// character, not ASCII, or one of '"', '\'', '&', '<', '>'; text.size() when there
// is none. Inside entry values and content every other byte is taken as it
// stands, so a reader jumps from one such byte to the next.
inline std::size_t nextMarkupByte(std::string_view text, std::size_t from) {
    const char* const data = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    const __m128i below = _mm_set1_epi8(0x20);  // signed: catches 0x00-0x1F and 0x80-0xFF alike
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i apostrophe = _mm_set1_epi8('\'');
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i gt = _mm_set1_epi8('>');
    while (from + 16 <= size) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const __m128i quotes = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, apostrophe));
        const __m128i tags = _mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, gt));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, below), _mm_cmpeq_epi8(v, amp)), _mm_or_si128(quotes, tags));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(mask));
        from += 16;
    }
#endif
    return detail::nextMarkupByteByByte(data, from, size);
}

// The position of the first `byte` at or after `from`, or text.size(): for
// the short distances inside one element, without a library call.
inline std::size_t nextByte(std::string_view text, std::size_t from, char byte) {
    const char* const data = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    while (from + 16 <= size) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted)));
        if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(mask));
        from += 16;
    }
#endif
    while (from < size && data[from] != byte) ++from;
    return from;
}

// Replaces every `from` in the `n` bytes at `p` with `to`.
inline void replaceBytes(char* p, std::size_t n, char from, char to) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(from), b = _mm_set1_epi8(to);
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_cmpeq_epi8(v, a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                         _mm_or_si128(_mm_andnot_si128(hit, v), _mm_and_si128(hit, b)));
    }
#endif
    for (; i < n; ++i)
        if (p[i] == from) p[i] = to;
}

// Whether the `n` bytes at `a` and `b` are equal; for the short names of
// the document, without a call.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    std::uint64_t x = 0, y = 0;
    while (n >= 8) {
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
        a += 8, b += 8, n -= 8;
    }
    for (; n != 0; --n)
        if (*a++ != *b++) return false;
    return true;
}

// Whether `text` holds `s` at `pos`.
inline bool holdsAt(std::string_view text, std::size_t pos, std::string_view s) {
    return pos <= text.size() && text.size() - pos >= s.size() && sameBytes(text.data() + pos, s.data(), s.size());
}

inline bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

}  // namespace rwsf

#endif
