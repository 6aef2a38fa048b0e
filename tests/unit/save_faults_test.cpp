// SPDX-License-Identifier: MIT
// Saves that cannot succeed: a full file system (also for a file written in
// place, one with two links), a read-only directory and a read-only file. Each must report -1002 with "NO_PERMISSIONS:"
// and the path, keep the old file exactly as it was, and leave nothing else behind (no temporary file).
//
// A full file system and a read-only mount need a small file system of the
// test's own: a tmpfs, which only root may mount. A permission bit does not
// stop root from writing into a directory, so root gets a read-only mount
// for that case and everyone else a directory without write permission.
// For a developer who is not root, the test unit.save_faults_own_mounts
// (tests/own_mounts.cmake) runs these cases as root of a user and mount
// namespace of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "VantrelXML.h"

using testing_support::exampleDocument;
using testing_support::namesIn;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace fs = std::filesystem;

namespace {

const char* const kOldText = "old content\n";

// A directory where saving must fail, and what undoes that when the test
// ends (an unmount, or the write permission given back).
class FaultyPlace {
public:
    explicit FaultyPlace(const std::string& path) : m_path(path) { fs::create_directory(path); }
    ~FaultyPlace() {
        if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
        if (m_chmodded) ::chmod(m_path.c_str(), 0755);
    }
    FaultyPlace(const FaultyPlace&) = delete;
    FaultyPlace& operator=(const FaultyPlace&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Mounts a tmpfs of `size` here; "" on success, else why it could not.
    std::string mountTmpfs(const char* size) {
        if (::geteuid() != 0) return "mounting a small tmpfs needs root";
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        m_mounted = true;
        return std::string();
    }
    std::string remountReadOnly() {
        if (::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("cannot make the tmpfs read-only: ") + std::strerror(errno);
        return std::string();
    }
    void removeWritePermission() {
        ::chmod(m_path.c_str(), 0555);
        m_chmodded = true;
    }

private:
    std::string m_path;
    bool m_mounted = false;
    bool m_chmodded = false;
};

enum class Fault { FullFileSystem, FullFileSystemTwoLinks, ReadOnlyDirectory, ReadOnlyFile };

struct SaveFaultCase {
    const char* name;
    Fault fault;
    bool oldFile;  // a file is there already and is to be replaced
};

void PrintTo(const SaveFaultCase& c, std::ostream* os) { *os << c.name; }

// A document far bigger than the 64 KiB file system.
void loadBigDocument(VantrelXML& x) {
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    const std::string value(100, 'v');
    for (int i = 0; i < 1500; ++i)
        ASSERT_GT(x.iAdd_SystemToolGroup_Parameter("ToolSetup", "Name=P" + std::to_string(i), value), 0);
}

// Makes `place` fail the save in the way the case names; "" when done, or
// the reason the test cannot make that fault here.
std::string prepare(const SaveFaultCase& c, FaultyPlace& place) {
    switch (c.fault) {
    case Fault::FullFileSystem: {
        std::string why = place.mountTmpfs("64k");
        if (!why.empty()) return why;
        if (c.oldFile) writeFile(place.file("doc.xml"), kOldText);
        return std::string();
    }
    case Fault::FullFileSystemTwoLinks: {
        std::string why = place.mountTmpfs("64k");
        if (!why.empty()) return why;
        writeFile(place.file("doc.xml"), kOldText);
        fs::create_hard_link(place.file("doc.xml"), place.file("twin.xml"));
        return std::string();
    }
    case Fault::ReadOnlyDirectory:
        if (::geteuid() == 0) {
            std::string why = place.mountTmpfs("1m");
            if (!why.empty()) return why;
            if (c.oldFile) writeFile(place.file("doc.xml"), kOldText);
            return place.remountReadOnly();
        }
        // A writable file there is written in place (a test of its own).
        if (c.oldFile) return "without root, a read-only mount cannot be made";
        place.removeWritePermission();
        return std::string();
    case Fault::ReadOnlyFile:
        writeFile(place.file("doc.xml"), kOldText);
        ::chmod(place.file("doc.xml").c_str(), 0444);
        return std::string();
    }
    return "unknown fault";
}

class SaveFaults : public ::testing::TestWithParam<SaveFaultCase> {};

TEST_P(SaveFaults, KeepsOldFile) {
    const SaveFaultCase& c = GetParam();
    TempDir dir;
    FaultyPlace place(dir.file("place"));
    const std::string why = prepare(c, place);
    if (!why.empty()) GTEST_SKIP() << why;

    VantrelXML x;
    loadBigDocument(x);
    if (HasFatalFailure()) return;
    const std::string before = x.sGetLastErrormsg();

    EXPECT_EQ(x.iSave_XML_File(place.path(), "doc.xml"), -1002);
    EXPECT_EQ(x.sGetLastErrormsg(), "NO_PERMISSIONS:" + place.file("doc.xml")) << "error text before: " << before;
    if (c.fault == Fault::FullFileSystemTwoLinks) {
        EXPECT_EQ(readFile(place.file("doc.xml")), kOldText);
        EXPECT_EQ(readFile(place.file("twin.xml")), kOldText);
        EXPECT_EQ(namesIn(place.path()), (std::vector<std::string>{"doc.xml", "twin.xml"}));
    } else if (c.oldFile) {
        EXPECT_EQ(readFile(place.file("doc.xml")), kOldText);
        EXPECT_EQ(namesIn(place.path()), std::vector<std::string>{"doc.xml"});
    } else {
        EXPECT_EQ(namesIn(place.path()), std::vector<std::string>{});
    }
    // The document itself is untouched by the failure and saves elsewhere.
    std::string text;
    EXPECT_EQ(x.iGet_XML_String(text), 1);
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "elsewhere.xml"), 1);
    EXPECT_EQ(readFile(dir.file("elsewhere.xml")), text);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaults,
    ::testing::Values(SaveFaultCase{"FullFileSystemReplacingAFile", Fault::FullFileSystem, true},
                      SaveFaultCase{"FullFileSystemNewFile", Fault::FullFileSystem, false},
                      SaveFaultCase{"FullFileSystemFileWithTwoLinks", Fault::FullFileSystemTwoLinks, true},
                      SaveFaultCase{"ReadOnlyDirectoryReplacingAFile", Fault::ReadOnlyDirectory, true},
                      SaveFaultCase{"ReadOnlyDirectoryNewFile", Fault::ReadOnlyDirectory, false},
                      SaveFaultCase{"ReadOnlyFile", Fault::ReadOnlyFile, true}),
    [](const ::testing::TestParamInfo<SaveFaultCase>& info) { return std::string(info.param.name); });

// A save that fits exactly after a failed one works: the failure left no
// space taken by a half-written file.
TEST(SaveFaultsRecovery, SpaceIsFreedAfterAFailedSave) {
    TempDir dir;
    FaultyPlace place(dir.file("place"));
    const std::string why = place.mountTmpfs("64k");
    if (!why.empty()) GTEST_SKIP() << why;

    VantrelXML big;
    loadBigDocument(big);
    if (HasFatalFailure()) return;
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(big.iSave_XML_File(place.path(), "doc.xml"), -1002);

    VantrelXML small;
    ASSERT_EQ(small.iLoad_XML_String(exampleDocument()), 1);
    EXPECT_EQ(small.iSave_XML_File(place.path(), "doc.xml"), 1);
    EXPECT_EQ(readFile(place.file("doc.xml")), exampleDocument());
    EXPECT_EQ(namesIn(place.path()), std::vector<std::string>{"doc.xml"});
}

}  // namespace
