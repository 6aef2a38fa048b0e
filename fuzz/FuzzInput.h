// SPDX-License-Identifier: MIT
// Takes typed values off the front of a fuzzer's input. Written here rather
// than taken from clang's FuzzedDataProvider so that the targets also build
// with GCC, where the regression inputs are replayed by the normal tests.
#ifndef VANTRELXML_FUZZ_FUZZINPUT_H
#define VANTRELXML_FUZZ_FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzzing {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_size == 0; }

    std::uint8_t byte() {
        if (m_size == 0) return 0;
        --m_size;
        return *m_data++;
    }

    // A fixed-size value from the next bytes (zeros once the input ends).
    template <class T>
    T value() {
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = byte();
        T v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }

    // A text: one length byte, then that many bytes (fewer at the end).
    std::string text() {
        const std::size_t wanted = byte();
        const std::size_t n = wanted < m_size ? wanted : m_size;
        std::string s(reinterpret_cast<const char*>(m_data), n);
        m_data += n;
        m_size -= n;
        return s;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

}  // namespace fuzzing

#endif
