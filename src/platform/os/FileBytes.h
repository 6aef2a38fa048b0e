// SPDX-License-Identifier: MIT
// The bytes of a file as read into memory: a buffer of its own, left
// uninitialised where nothing has been read yet, so that reading a large
// file costs no pass that fills it with zeros first.
#ifndef VANTRELXML_OS_FILEBYTES_H
#define VANTRELXML_OS_FILEBYTES_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace vx {

class FileBytes {
public:
    FileBytes() = default;
    // The room to read a file of `size` bytes into: a sixteenth more, so
    // that a text in an 8-bit encoding can become UTF-8 where it lies.
    // Room never written costs no memory, only addresses.
    static std::size_t roomForFile(std::size_t size) { return size + size / 16 + 64; }
    // Room for `capacity` bytes, none of them set; the size is 0.
    explicit FileBytes(std::size_t capacity) : m_data(new char[capacity]), m_capacity(capacity) {}

    char* data() { return m_data.get(); }
    const char* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    std::string_view view() const { return std::string_view(m_data.get(), m_size); }

    // The first `size` bytes, at most the capacity, are the content.
    void setSize(std::size_t size) { m_size = size < m_capacity ? size : m_capacity; }
    // Room for at least `capacity` bytes; the content is kept.
    void reserve(std::size_t capacity) {
        if (capacity <= m_capacity) return;
        std::unique_ptr<char[]> larger(new char[capacity]);
        if (m_size != 0) std::memcpy(larger.get(), m_data.get(), m_size);
        m_data = std::move(larger);
        m_capacity = capacity;
    }
    // Appends `size` bytes, growing the room by half again when it is short.
    void append(const char* bytes, std::size_t size) {
        if (m_capacity - m_size < size) reserve(m_size + (size > m_size / 2 ? size : m_size / 2));
        std::memcpy(m_data.get() + m_size, bytes, size);
        m_size += size;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace vx

#endif
