// SPDX-License-Identifier: MIT
// The quick reader's byte scanning: the many-bytes-at-a-time search must
// stop exactly where the byte-by-byte one does, for every byte value at
// every place in texts around its block size, and never read past the text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rwsf/ByteScan.h"

namespace {

std::size_t byteByByte(std::string_view text, std::size_t from) {
    return rwsf::detail::nextMarkupByteByByte(text.data(), from, text.size());
}

bool isMarkupByte(unsigned char c) {
    return c < 0x20 || c >= 0x80 || c == '"' || c == '\'' || c == '&' || c == '<' || c == '>';
}

TEST(ByteScan, NextMarkupByteStopsWhereTheByteLoopStops) {
    for (std::size_t size = 0; size <= 40; ++size) {
        // A buffer of exactly `size` bytes, so that a read past it is one
        // AddressSanitizer sees.
        const std::unique_ptr<char[]> buffer(new char[size == 0 ? 1 : size]);
        for (std::size_t i = 0; i < size; ++i) buffer[i] = 'a';
        const std::string_view text(buffer.get(), size);
        ASSERT_EQ(rwsf::nextMarkupByte(text, 0), size) << "plain text of " << size;
        for (std::size_t place = 0; place < size; ++place) {
            for (int value = 0; value < 256; ++value) {
                buffer[place] = static_cast<char>(value);
                const std::size_t expected = isMarkupByte(static_cast<unsigned char>(value)) ? place : size;
                for (std::size_t from : {std::size_t(0), place, place + 1 > size ? size : place + 1}) {
                    const std::size_t want = from > place ? size : expected;
                    ASSERT_EQ(byteByByte(text, from), want) << size << " " << place << " " << value << " " << from;
                    ASSERT_EQ(rwsf::nextMarkupByte(text, from), want) << size << " " << place << " " << value;
                }
            }
            buffer[place] = 'a';
        }
    }
}

TEST(ByteScan, ShortComparisonsSeeEveryByte) {
    const std::string name = "SystemInformationGroup";
    for (std::size_t length = 0; length <= name.size(); ++length) {
        const std::string_view a(name.data(), length);
        EXPECT_TRUE(rwsf::sameName(a, std::string(a)));
        for (std::size_t i = 0; i < length; ++i) {
            std::string other(a);
            other[i] = static_cast<char>(other[i] ^ 0x20);
            EXPECT_FALSE(rwsf::sameName(a, other)) << length << " " << i;
        }
    }
    EXPECT_TRUE(rwsf::holdsAt("<Vantrel:Parameter", 1, "Vantrel:"));
    EXPECT_FALSE(rwsf::holdsAt("<Vantrel", 1, "Vantrel:"));  // runs past the end
    EXPECT_FALSE(rwsf::holdsAt("ab", 3, ""));                // a place past the end
}

}  // namespace
