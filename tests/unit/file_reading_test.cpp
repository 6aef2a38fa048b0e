// SPDX-License-Identifier: MIT
// Reading a document file: only a regular file is read, and nothing else is
// opened in a way that could wait for a writer or never end (a FIFO without
// a writer, /dev/zero); a regular file is read whole, whatever its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#if !defined(_WIN32)
#  include <sys/stat.h>
#endif

#include "TestSupport.h"
#include "VantrelXML.h"
#include "platform/os/FileSystem.h"

using testing_support::exampleDocument;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// FIFOs and /dev/zero are POSIX things; the Windows forms are in
// windows_files_test.cpp.
#if !defined(_WIN32)
TEST(FileReading, OnlyRegularFilesAreReadAndNothingElseBlocks) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
        const char* errorStart;
    };
    const Case cases[] = {
        {"FIFO without a writer", dir.file("pipe"), "not a regular file: "},
        {"endless device", "/dev/zero", "not a regular file: "},
        {"directory", dir.path(), "not a regular file: "},
        {"missing file", dir.file("missing"), "cannot open "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vx::FileBytes text;
        std::string error;
        EXPECT_FALSE(vx::readRegularFile(c.path, text, error));
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        VantrelXML x;
        EXPECT_LT(x.iLoad_XML_File("", c.path), 0);
        EXPECT_LT(x.iIsValid_XML_File("", c.path), 0);
    }
}
#endif

TEST(FileReading, RegularFileIsReadWhole) {
    TempDir dir;
    // Large files are read in parts at once: every byte must land where it
    // stood, whatever the number of parts (one below 8 MiB, two just above,
    // more for larger files).
    const std::size_t mib = std::size_t(1) << 20;
    for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(65536), 3 * mib + 7, 8 * mib - 1,
                                   8 * mib + 1, 16 * mib + 1, 41 * mib + 3}) {
        SCOPED_TRACE(size);
        std::string content(size, 'x');
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>('a' + i % 251 % 26);
        writeFile(dir.file("f"), content);
        vx::FileBytes text;
        std::string error;
        ASSERT_TRUE(vx::readRegularFile(dir.file("f"), text, error)) << error;
        ASSERT_EQ(text.size(), content.size());
        const auto differ = std::mismatch(content.begin(), content.end(), text.data());
        EXPECT_EQ(differ.first, content.end()) << "first difference at " << (differ.first - content.begin());
    }
    writeFile(dir.file("doc.xml"), exampleDocument());
    VantrelXML x;
    EXPECT_EQ(x.iLoad_XML_File(dir.path(), "doc.xml"), 1);
}

// The buffer a file is read into grows when the file turned out longer
// than its size said: what was read stays, in order, whatever the room.
TEST(FileReading, BufferKeepsItsBytesInOrderAsItGrows) {
    struct Case {
        std::size_t room;
        std::vector<std::size_t> chunks;
    };
    const Case cases[] = {
        {0, {1, 1, 1}}, {0, {65536, 3}}, {5, {5, 1}}, {5, {2, 2, 2, 2}}, {100, {40, 61, 0, 300, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        vx::FileBytes bytes(c.room);
        std::string expected;
        for (const std::size_t n : c.chunks) {
            std::string chunk(n, 'a');
            for (std::size_t i = 0; i < n; ++i) chunk[i] = static_cast<char>('a' + (expected.size() + i) % 26);
            bytes.append(chunk.data(), chunk.size());
            expected += chunk;
            ASSERT_GE(bytes.capacity(), bytes.size());
            EXPECT_EQ(bytes.view(), expected);
        }
        // A size is never set past the room.
        bytes.setSize(bytes.capacity() + 10);
        EXPECT_EQ(bytes.size(), bytes.capacity());
        EXPECT_EQ(bytes.view().substr(0, expected.size()), expected);
    }
}

}  // namespace
