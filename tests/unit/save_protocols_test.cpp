// SPDX-License-Identifier: MIT
// How a save writes its file, by what the target is: a new file, a replaced
// one, a file with several links, a symbolic link, a device, a FIFO, a file in
// a directory where no file may be created; what others can see while it
// runs; and what a save that is killed or whose text fails leaves behind.
//
// Cases that need a second user fork a child that drops to "nobody"; they
// need root for that and skip otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "platform/os/FileSystem.h"

using testing_support::exampleDocument;
using testing_support::namesIn;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace fs = std::filesystem;

namespace {

// Both ids go to the system calls as plain numbers, so these tests look up no user or group by
// name. Files are given to them with chown, and the child processes switch to them.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Follows symbolic links, as stat does. A missing file is recorded as a failure without ending the
// test; the caller then gets a zeroed struct, so its later comparisons run against zeros.
struct stat statOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) ADD_FAILURE() << "no file " << path;
    return st;
}

// Fills the caller's object and hands the same object back. A failed load is recorded, but the
// calling test goes on.
VantrelXML& loadedExample(VantrelXML& x) {
    EXPECT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    return x;
}

// Runs `body` in a child process and returns its exit status (or 128 plus
// the signal that ended it).
int inChild(const std::function<int()>& body) {
    // The child works on a copy of the memory, so nothing `body` assigns reaches the parent, and
    // neither does a gtest failure recorded there. The exit status is the one result that comes
    // back, which is why the bodies return a different number for each step that can fail.
    const pid_t pid = ::fork();
    // The child must not return into the test: _exit ends it here without running destructors,
    // exit handlers or the flushing of stdio buffers copied from the parent.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The two ranges stay apart for the small codes used here: a body returning 12 gives 12, while
    // a child ended by SIGKILL (signal 9) gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The order matters: changing the groups needs the privilege that is lost once the user id
// changes, so the user id goes last. The supplementary groups are emptied because root's own would
// still grant access. Setting the real, effective and saved ids together leaves no way back to
// root, and the first call that fails makes the result false.
bool becomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNogroup, kNogroup, kNogroup) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// --- by kind of target -----------------------------------------------------

struct TargetCase {
    // Becomes the last part of the test's name, so it may hold just letters and digits.
    const char* name;
    // Makes what is there before the save in `dir`; returns the name to save to.
    std::function<std::string(const std::string& dir)> prepare;
    // What iSave_XML_File must return: 1 for a save that worked, -1002 for a target that is
    // refused.
    int result;
    // Compared as a whole and in order with what namesIn returns, so a leftover temporary file
    // fails the case as surely as a missing name does.
    std::vector<std::string> namesAfter;  // the directory after the save
    // Checks the file system after the save (the saved text already checked).
    std::function<void(const std::string& dir)> check;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

const std::string kLongName = std::string(251, 'n') + ".xml";  // 255 bytes, the longest name allowed

std::vector<TargetCase> targetCases() {
    return {
        {"NewFile", [](const std::string&) { return std::string("doc.xml"); }, 1, {"doc.xml"}, nullptr},
        {"ReplacedFile",
         [](const std::string& dir) {
             writeFile(dir + "/doc.xml", "old");
             return std::string("doc.xml");
         },
         1,
         {"doc.xml"},
         nullptr},
        {"NameOf255Bytes", [](const std::string&) { return kLongName; }, 1, {kLongName}, nullptr},
        {"FileWithTwoLinksStaysOneFile",
         [](const std::string& dir) {
             writeFile(dir + "/doc.xml", "old text that is longer than nothing at all");
             fs::create_hard_link(dir + "/doc.xml", dir + "/twin.xml");
             return std::string("doc.xml");
         },
         1,
         {"doc.xml", "twin.xml"},
         [](const std::string& dir) {
             EXPECT_EQ(readFile(dir + "/twin.xml"), exampleDocument()) << "the other link sees the new text";
             // The same inode under both names shows that the text went into the existing file.
             // Renaming a new file onto doc.xml would have split the pair and left the old text
             // under twin.xml.
             EXPECT_EQ(statOf(dir + "/doc.xml").st_ino, statOf(dir + "/twin.xml").st_ino);
             EXPECT_EQ(statOf(dir + "/doc.xml").st_nlink, 2u);
         }},
        {"LinkToAFileWritesThatFile",
         [](const std::string& dir) {
             writeFile(dir + "/real.xml", "old");
             // A relative link is resolved from the directory that holds the link, not from the
             // working directory of the test.
             fs::create_symlink("real.xml", dir + "/link.xml");
             return std::string("link.xml");
         },
         1,
         {"link.xml", "real.xml"},
         [](const std::string& dir) {
             // Replacing the name itself would have turned link.xml into a regular file and left
             // real.xml with its old text.
             EXPECT_TRUE(fs::is_symlink(dir + "/link.xml"));
             EXPECT_EQ(readFile(dir + "/real.xml"), exampleDocument());
         }},
        {"DanglingLinkCreatesItsFile",
         [](const std::string& dir) {
             fs::create_directory(dir + "/sub");
             // The link points to a name that does not exist yet, in another directory than the
             // link, so the new file has to appear in sub and not next to link.xml.
             fs::create_symlink("sub/new.xml", dir + "/link.xml");
             return std::string("link.xml");
         },
         1,
         {"link.xml", "sub"},
         [](const std::string& dir) {
             EXPECT_TRUE(fs::is_symlink(dir + "/link.xml"));
             EXPECT_EQ(readFile(dir + "/sub/new.xml"), exampleDocument());
             // The listing of the outer directory shows sub as one name, so a temporary file left
             // inside it has to be looked for here.
             EXPECT_EQ(namesIn(dir + "/sub"), std::vector<std::string>{"new.xml"});
         }},
        {"ChainOfLinksEndingNowhere",
         [](const std::string& dir) {
             // Two steps with both kinds of link: first.xml names middle.xml relatively, and
             // middle.xml names last.xml by its full path. The save has to follow both to a file
             // that is not there yet.
             fs::create_symlink(dir + "/last.xml", dir + "/middle.xml");
             fs::create_symlink("middle.xml", dir + "/first.xml");
             return std::string("first.xml");
         },
         1,
         {"first.xml", "last.xml", "middle.xml"},
         [](const std::string& dir) {
             EXPECT_TRUE(fs::is_symlink(dir + "/middle.xml"));
             EXPECT_EQ(readFile(dir + "/last.xml"), exampleDocument());
         }},
        {"LinkToADirectoryIsRefused",
         [](const std::string& dir) {
             // The link resolves, but to something that cannot take a text. The expected listing
             // shows that the link and the directory both stay.
             fs::create_directory(dir + "/sub");
             fs::create_symlink("sub", dir + "/link.xml");
             return std::string("link.xml");
         },
         -1002,
         {"link.xml", "sub"},
         nullptr},
        {"LinkLoopIsRefused",
         [](const std::string& dir) {
             // a.xml leads to b.xml and back again, so following the links never arrives at a
             // file.
             fs::create_symlink("b.xml", dir + "/a.xml");
             fs::create_symlink("a.xml", dir + "/b.xml");
             return std::string("a.xml");
         },
         -1002,
         {"a.xml", "b.xml"},
         nullptr},
    };
}

class SaveTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SaveTargets, FollowsTheName) {
    const TargetCase& c = GetParam();
    TempDir dir;
    const std::string name = c.prepare(dir.path());
    VantrelXML x;
    loadedExample(x);
    EXPECT_EQ(x.iSave_XML_File(dir.path(), name), c.result) << x.sGetLastErrormsg();
    if (c.result == 1) {
        // Reading follows links as well, so for the link cases this checks the file at the end of
        // the chain. Refused targets are left out, since a directory or a loop has no text to
        // read.
        EXPECT_EQ(readFile(dir.file(name)), exampleDocument());
    }
    EXPECT_EQ(namesIn(dir.path()), c.namesAfter);
    // Cases without a check of their own hold nullptr, which makes an empty std::function; calling
    // that would throw.
    if (c.check) c.check(dir.path());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveTargets, ::testing::ValuesIn(targetCases()),
                         [](const ::testing::TestParamInfo<TargetCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(SaveTargetsOtherKinds, DeviceTakesTheText) {
    VantrelXML x;
    loadedExample(x);
    EXPECT_EQ(x.iSave_XML_File("/dev", "null"), 1) << x.sGetLastErrormsg();
    // A writer that renamed a finished file onto the name would have put a regular file in place
    // of the device, which root would be permitted to do.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(SaveTargetsOtherKinds, FifoGetsTheWholeTextAndStaysAFifo) {
    TempDir dir;
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing normally waits until someone opens it for reading, so the reader
    // needs its own thread and has to start before the save. It reads until the writer closes its
    // end.
    std::thread reader([&] { received = readFile(fifo); });
    VantrelXML x;
    loadedExample(x);
    const int result = x.iSave_XML_File(dir.path(), "pipe");
    // The thread writes `received`, so it must have ended before the text is compared. The result
    // is kept in a variable so that the join comes before the checks.
    reader.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(received, exampleDocument());
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"pipe"});
}

// The table overload writes through the same writer: a hard-linked file
// stays one file.
TEST(SaveTargetsOtherKinds, TableFileWithTwoLinksStaysOneFile) {
    TempDir dir;
    writeFile(dir.file("table.txt"), "old");
    fs::create_hard_link(dir.file("table.txt"), dir.file("twin.txt"));
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_File(VANTRELXML_SOURCE_DIR "/examples", "pump-station.xml"), 1);
    ASSERT_EQ(x.iGetAllResults(2, "StartUp", 1, "Data", 1, dir.file("table.txt")), 1) << x.sGetLastErrormsg();
    const std::string text = readFile(dir.file("table.txt"));
    // The table's text is not compared with a fixed one: it must differ from the old content and
    // read the same through both names.
    EXPECT_NE(text, "old");
    EXPECT_EQ(readFile(dir.file("twin.txt")), text);
    EXPECT_EQ(statOf(dir.file("table.txt")).st_ino, statOf(dir.file("twin.txt")).st_ino);
}

// --- what others see and keep ----------------------------------------------

// Every open descriptor of this process on a file in `dir` other than
// `except`: the temporary file of a running save.
std::vector<struct stat> temporaryFilesIn(const std::string& dir, const std::string& except) {
    std::vector<struct stat> found;
    // Entries of /proc/self/fd are links to the open files. This also finds a file that was
    // created without a name, which a listing of `dir` would not show.
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string where = fs::read_symlink(e.path(), ec).string();
        // The slash is part of the comparison: for "/tmp/a" the first 7 characters must be
        // "/tmp/a/", so "/tmp/a/x" counts and "/tmp/ab/x" does not. The kernel reports resolved
        // paths, so `dir` must not itself lead through a symbolic link.
        if (ec || where.compare(0, dir.size() + 1, dir + "/") != 0 || where == except) continue;
        struct stat st {};
        // Asking through the /proc entry and not through `where` works for a file without a name
        // too. Directories and other kinds that happen to be open are left out.
        if (::stat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(st);
    }
    return found;
}

struct PrivacyCase {
    const char* name;
    vx::Temporaries temporaries;
    mode_t targetBits;  // 0 for a new file
};

void PrintTo(const PrivacyCase& c, std::ostream* os) { *os << c.name; }

class SavePrivacy : public ::testing::TestWithParam<PrivacyCase> {};

TEST_P(SavePrivacy, TemporaryNoWiderThanTarget) {
    const PrivacyCase& c = GetParam();
    TempDir dir;
    const std::string target = dir.file("doc.xml");
    if (c.targetBits) {
        writeFile(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), c.targetBits), 0);
    }
    std::vector<struct stat> seen;
    // The look at the open files happens between two chunks, while the save is under way in this
    // same process. The sink takes a pointer and a byte count, so the numbers must match the
    // literals: 8 for the first, 9 for the second.
    const vx::TextProducer produce = [&](const vx::ChunkSink& sink) {
        sink("<first/>", 8);
        seen = temporaryFilesIn(dir.path(), target);
        sink("<second/>", 9);
    };
    // Called directly and not through VantrelXML, since this lets the test choose the kind of
    // temporary file and run code in the middle of the write.
    ASSERT_TRUE(vx::writeFileSafely(target, produce, c.temporaries));
    ASSERT_EQ(seen.size(), 1u) << "one temporary file is open while the text is made";
    // Keeps the permission bits with setuid, setgid and sticky, and drops the file type.
    const mode_t bits = seen[0].st_mode & 07777;
    // Nothing may remain outside the owner's read and write bits. A temporary file of 0640 would
    // leave 0040 here and fail, even where the target is 0640 itself.
    EXPECT_EQ(bits & ~static_cast<mode_t>(0600), 0u) << std::oct << bits;
    if (c.targetBits) {
        // This is stricter where the target gives its owner less: with a target of 0200, a
        // temporary file of 0600 leaves 0400 and fails.
        EXPECT_EQ(bits & ~c.targetBits, 0u) << std::oct << bits;
        EXPECT_EQ(statOf(target).st_mode & 07777, c.targetBits) << "the target's bits come back";
        ::chmod(target.c_str(), 0600);  // a write-only file must become readable to be checked
    }
    EXPECT_EQ(readFile(target), "<first/><second/>");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.xml"});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SavePrivacy,
    ::testing::Values(PrivacyCase{"NewFileUnnamed", vx::Temporaries::UnnamedWherePossible, 0},
                      PrivacyCase{"NewFileNamed", vx::Temporaries::Named, 0},
                      PrivacyCase{"GroupReadableUnnamed", vx::Temporaries::UnnamedWherePossible, 0640},
                      PrivacyCase{"GroupReadableNamed", vx::Temporaries::Named, 0640},
                      PrivacyCase{"OwnerWriteOnlyNamed", vx::Temporaries::Named, 0200}),
    [](const ::testing::TestParamInfo<PrivacyCase>& param) { return std::string(param.param.name); });

// A file created by root would belong to root, so a save that replaces the old file has to pass on
// its owner, group and mode for these checks to hold.
TEST(SaveOwnership, OwnerAndGroupOfAnotherUsersFileStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    const std::string target = dir.file("doc.xml");
    writeFile(target, "old");
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    VantrelXML x;
    loadedExample(x);
    ASSERT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), 1);
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(target), exampleDocument());
}

// A user who may not give the new file the old file's group: the saver's
// own group then gets no more than the old file gave everyone.
TEST(SaveOwnership, GroupThatCannotBeKeptGetsNoMoreThanOthers) {
    if (::geteuid() != 0) GTEST_SKIP() << "saving as a second user needs root";
    TempDir dir;
    // The second user has to pass through this directory to reach `place`, which then belongs to
    // that user so that files can be created there.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string place = dir.file("place");
    fs::create_directory(place);
    ASSERT_EQ(::chown(place.c_str(), kNobody, kNogroup), 0);
    const std::string target = place + "/doc.xml";
    writeFile(target, "old");
    ASSERT_EQ(::chown(target.c_str(), kNobody, 0), 0);  // group root, which nobody is not in
    ASSERT_EQ(::chmod(target.c_str(), 0664), 0);

    // The exit code tells which step failed: 10 for the change of user, 11 for the load, 12 for
    // the save.
    const int status = inChild([&] {
        if (!becomeNobody()) return 10;
        VantrelXML x;
        if (x.iLoad_XML_String(exampleDocument()) != 1) return 11;
        return x.iSave_XML_File(place, "doc.xml") == 1 ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    // The old 0664 gave its group read and write and others read. The new file carries a different
    // group, which therefore gets just the read bit that others had: 0644.
    EXPECT_EQ(st.st_mode & 07777, 0644u) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(readFile(target), exampleDocument());
}

// --- in place, where no file may be created ----------------------------------

struct InPlaceCase {
    const char* name;
    // With 0555 the second user can create no file here. With 01777 creating is allowed, but the
    // sticky bit forbids replacing or removing a file that belongs to someone else, so a new file
    // could not be renamed onto the target.
    mode_t directoryBits;  // the directory belongs to root
    uid_t fileOwner;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class SaveInPlace : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(SaveInPlace, WritableFileWritten) {
    const InPlaceCase& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "saving as a second user needs root";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string place = dir.file("place");
    fs::create_directory(place);
    const std::string target = place + "/doc.xml";
    writeFile(target, std::string(5000, 'o'));  // longer than the new text: the rest must go
    // The one number serves as user and as group: 0 for root, or 65534, which kNobody and kNogroup
    // share.
    ASSERT_EQ(::chown(target.c_str(), c.fileOwner, c.fileOwner), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(place.c_str(), c.directoryBits), 0);
    // Noted before the save, because an unchanged inode afterwards is what proves that the file
    // was written in place and not replaced.
    const ino_t inode = statOf(target).st_ino;

    const int status = inChild([&] {
        if (!becomeNobody()) return 10;
        VantrelXML x;
        if (x.iLoad_XML_String(exampleDocument()) != 1) return 11;
        return x.iSave_XML_File(place, "doc.xml") == 1 ? 0 : 12;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(target), exampleDocument());
    const struct stat st = statOf(target);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_uid, c.fileOwner);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(namesIn(place), std::vector<std::string>{"doc.xml"});
}

INSTANTIATE_TEST_SUITE_P(Dirs, SaveInPlace,
                         ::testing::Values(InPlaceCase{"ReadOnlyDirectory", 0555, 0},
                                           InPlaceCase{"StickyDirectoryOfAnotherUser", 01777, 0},
                                           InPlaceCase{"ReadOnlyDirectoryOwnFile", 0555, kNobody}),
                         [](const ::testing::TestParamInfo<InPlaceCase>& param) {
                             return std::string(param.param.name);
                         });

// --- failures part-way ------------------------------------------------------

struct InterruptCase {
    const char* name;
    vx::Temporaries temporaries;
    // A second link makes the save keep the existing inode, so this selects the in-place way
    // whatever `temporaries` says.
    bool twoLinks;  // the in-place way
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

const InterruptCase kInterruptCases[] = {
    {"Unnamed", vx::Temporaries::UnnamedWherePossible, false},
    {"Named", vx::Temporaries::Named, false},
    {"InPlace", vx::Temporaries::UnnamedWherePossible, true},
};

std::vector<std::string> oldNames(const InterruptCase& c) {
    return c.twoLinks ? std::vector<std::string>{"doc.xml", "twin.xml"} : std::vector<std::string>{"doc.xml"};
}

void prepareOld(const InterruptCase& c, const TempDir& dir) {
    writeFile(dir.file("doc.xml"), "old");
    if (c.twoLinks) fs::create_hard_link(dir.file("doc.xml"), dir.file("twin.xml"));
}

class SaveInterrupted : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(SaveInterrupted, TextExceptionPropagates) {
    const InterruptCase& c = GetParam();
    TempDir dir;
    prepareOld(c, dir);
    const vx::TextProducer produce = [](const vx::ChunkSink& sink) {
        const std::string half(3 << 20, 'x');  // past the first block, so some of it is on disk
        sink(half.data(), half.size());
        throw std::runtime_error("text failed");
    };
    // The producer's exception has to reach the caller unchanged. The old text must survive in the
    // in-place case too, so the target may not be touched before the whole text has been made.
    EXPECT_THROW(vx::writeFileSafely(dir.file("doc.xml"), produce, c.temporaries), std::runtime_error);
    EXPECT_EQ(readFile(dir.file("doc.xml")), "old");
    EXPECT_EQ(namesIn(dir.path()), oldNames(c));
}

TEST_P(SaveInterrupted, KilledSaveKeepsOldFile) {
    const InterruptCase& c = GetParam();
    TempDir dir;
    prepareOld(c, dir);
    // SIGKILL cannot be caught, so no cleanup code of the writer runs. What remains is just what
    // the kernel itself tidies up when a process ends.
    const int status = inChild([&] {
        const vx::TextProducer produce = [](const vx::ChunkSink& sink) {
            const std::string half(3 << 20, 'x');
            sink(half.data(), half.size());
            ::raise(SIGKILL);
        };
        vx::writeFileSafely(dir.file("doc.xml"), produce, c.temporaries);
        return 0;
    });
    // A status of 0 would mean that the save ran to its end and the kill did not happen, which
    // would make the checks below meaningless.
    ASSERT_EQ(status, 128 + SIGKILL);
    EXPECT_EQ(readFile(dir.file("doc.xml")), "old");
    const std::vector<std::string> left = namesIn(dir.path());
    // An unnamed temporary file vanishes with the process that held it, so a leftover is expected
    // just where the file had a name and the in-place way was not taken.
    if (c.temporaries == vx::Temporaries::Named && !c.twoLinks) {
        // Has to stop the test on a mismatch, since the next line indexes the list. That line
        // takes the first entry as the temporary file, so its name must be listed before doc.xml.
        ASSERT_EQ(left.size(), 2u) << "a named temporary file is left by the kill";
        EXPECT_LE(left[0].size(), 24u) << "temporary names are short: " << left[0];
        // Where temporary files have names, the next save of any file in the
        // directory removes it.
        EXPECT_TRUE(vx::writeFileSafely(
            dir.file("other.xml"), [](const vx::ChunkSink& sink) { sink("other", 5); }, vx::Temporaries::Named));
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"doc.xml", "other.xml"}));
        // Removed again so that the listing at the end can be compared with the names from before
        // the kill.
        fs::remove(dir.file("other.xml"));
    } else {
        EXPECT_EQ(left, oldNames(c));
    }

    VantrelXML x;
    loadedExample(x);
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), 1);
    EXPECT_EQ(readFile(dir.file("doc.xml")), exampleDocument());
    EXPECT_EQ(namesIn(dir.path()), oldNames(c)) << "the next save removed what the killed one left";
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveInterrupted, ::testing::ValuesIn(kInterruptCases),
                         [](const ::testing::TestParamInfo<InterruptCase>& param) {
                             return std::string(param.param.name);
                         });

// A temporary file that a running save holds is not taken for a stale one.
TEST(SaveInterruptedConcurrent, RunningSaveKeepsItsTemporary) {
    TempDir dir;
    writeFile(dir.file("doc.xml"), "old");
    bool innerOk = false;
    // The saves are nested in one thread, which fixes the order without any timing: the outer
    // temporary file exists, the inner save runs completely, then the outer one finishes. Cleaning
    // up leftovers, as a save with named files does, must pass over the file still in use.
    const vx::TextProducer outer = [&](const vx::ChunkSink& sink) {
        sink("outer", 5);
        // A second save of the same file starts and ends while this one runs.
        innerOk = vx::writeFileSafely(
            dir.file("doc.xml"), [](const vx::ChunkSink& s) { s("inner", 5); }, vx::Temporaries::Named);
    };
    EXPECT_TRUE(vx::writeFileSafely(dir.file("doc.xml"), outer, vx::Temporaries::Named));
    EXPECT_TRUE(innerOk);
    // The outer save puts its file in place last, so its text replaces "inner".
    EXPECT_EQ(readFile(dir.file("doc.xml")), "outer");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.xml"});
}

}  // namespace
