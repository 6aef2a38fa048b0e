// SPDX-License-Identifier: MIT
// Every failure branch of a safe write, reached in this process by any user:
// the save is given a table of write calls in which one entry fails its Nth
// call (or a run of calls) with a chosen errno. Each case says what the save
// must then report and leave: the old file whole, the new text, or nothing,
// and no temporary file beside it. A case also checks that the failing call
// was made at all, so a branch that is no longer reached shows up.
//
// POSIX only, as the write calls are.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/os/PosixWriteCalls.h"

using testing_support::namesIn;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;
using vx::PosixWriteCalls;
using vx::Temporaries;

namespace {

const char* const kOldText = "old\n";
const char* const kNewText = "the new text of the file\n";

// The calls of one save: the system's, with the calls `first` to
// `first + count - 1` of one entry failing.
struct FaultPlan {
    PosixWriteCalls real = vx::systemWriteCalls();
    PosixWriteCalls calls = vx::systemWriteCalls();
    int first = 0;
    int count = 1;
    int error = 0;
    bool errorAsResult = false;  // the call returns the error number itself
    bool runsAnyway = false;     // the call is made and then reported failed (a close)
    int seen = 0;
    bool hit = false;

    bool failsNow() {
        ++seen;
        if (seen < first || seen >= first + count) return false;
        hit = true;
        errno = error;
        return true;
    }
};

template <class>
struct Call;
template <class R, class... A>
struct Call<R (*PosixWriteCalls::*)(void*, A...)> {
    template <auto member>
    static R failing(void* context, A... args) {
        FaultPlan& plan = *static_cast<FaultPlan*>(context);
        if (!plan.failsNow()) return (plan.real.*member)(plan.real.context, args...);
        if (plan.runsAnyway) (plan.real.*member)(plan.real.context, args...);
        errno = plan.error;
        return plan.errorAsResult ? R(plan.error) : R(-1);
    }
};

// Makes `member` of the plan's table fail as the plan says.
using Install = void (*)(FaultPlan&);
template <auto member>
void failing(FaultPlan& plan) {
    plan.calls.*member = &Call<decltype(member)>::template failing<member>;
}

// What is there before the save, in the test's directory.
enum class Before {
    Nothing,   // doc.xml does not exist
    OldFile,   // doc.xml holds the old text
    TwoLinks,  // doc.xml and other.xml are one file with the old text
    Link,      // link.xml names doc.xml, which holds the old text; the save goes to link.xml
};

// What doc.xml holds afterwards.
enum class After { Missing, OldText, NewText };

struct FaultCase {
    const char* name;
    Before before;
    Temporaries temporaries;
    Install install;
    int first;
    int count;
    int error;
    bool saved;
    After after;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

constexpr Temporaries kUnnamed = Temporaries::UnnamedWherePossible;
constexpr Temporaries kNamed = Temporaries::Named;

const FaultCase kFaultCases[] = {
    // finding the target
    {"LookAtPathFails", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::statLink>, 1, 1, EIO, false,
     After::OldText},
    {"ReadingTheLinkFails", Before::Link, kUnnamed, failing<&PosixWriteCalls::readLink>, 1, 1, EIO, false,
     After::OldText},
    {"LookAtTargetFails", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::statPath>, 1, 1, EIO, false,
     After::OldText},
    {"LookAtNewTargetFails", Before::Nothing, kUnnamed, failing<&PosixWriteCalls::statPath>, 1, 1, EIO, false,
     After::Missing},
    // no new file may go into the directory: written in place
    {"DirectoryNotWritableWritesInPlace", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::accessPath>, 1, 1,
     EACCES, true, After::NewText},
    {"LookAtDirectoryFailsWritesInPlace", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::statPath>, 2, 1, EIO,
     true, After::NewText},
    // the temporary file
    {"NoProcEntriesTakesANamedFile", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::accessPath>, 2, 1, ENOENT,
     true, After::NewText},
    {"NoUnnamedFilesTakesANamedFile", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::openFile>, 1, 1, EOPNOTSUPP,
     true, After::NewText},
    {"UnnamedFileRefusedWritesInPlace", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::openFile>, 1, 1, EACCES,
     true, After::NewText},
    {"UnnamedFileOnAFullDisk", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::openFile>, 1, 1, ENOSPC, false,
     After::OldText},
    {"UnnamedFileRefusedForANewFile", Before::Nothing, kUnnamed, failing<&PosixWriteCalls::openFile>, 1, 1, EACCES,
     false, After::Missing},
    {"EveryNamedFileTaken", Before::OldFile, kNamed, failing<&PosixWriteCalls::openFile>, 1, 16, EEXIST, false,
     After::OldText},
    {"NamedFileTakenOnceTakesTheNext", Before::OldFile, kNamed, failing<&PosixWriteCalls::openFile>, 1, 1, EEXIST, true,
     After::NewText},
    {"NamedFileRefusedWritesInPlace", Before::OldFile, kNamed, failing<&PosixWriteCalls::openFile>, 1, 1, EACCES, true,
     After::NewText},
    // writing, flushing and naming the temporary file
    {"WriteFailsUnnamed", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::writeFile>, 1, 1, ENOSPC, false,
     After::OldText},
    {"WriteFailsNamed", Before::OldFile, kNamed, failing<&PosixWriteCalls::writeFile>, 1, 1, ENOSPC, false,
     After::OldText},
    {"InterruptedWriteIsRepeated", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::writeFile>, 1, 3, EINTR, true,
     After::NewText},
    {"PermissionBitsOfANewFileFail", Before::Nothing, kUnnamed, failing<&PosixWriteCalls::changeMode>, 1, 1, EPERM,
     false, After::Missing},
    {"PermissionBitsOfTheOldFileFail", Before::OldFile, kNamed, failing<&PosixWriteCalls::changeMode>, 1, 1, EPERM,
     false, After::OldText},
    {"FlushFails", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::syncFile>, 1, 1, EIO, false, After::OldText},
    {"NamingTheUnnamedFileFails", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::linkPath>, 1, 1, EIO, false,
     After::OldText},
    {"EveryNameForTheUnnamedFileTaken", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::linkPath>, 1, 16, EEXIST,
     false, After::OldText},
    {"NameTakenOnceTakesTheNext", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::linkPath>, 1, 1, EEXIST, true,
     After::NewText},
    {"RenameFailsUnnamed", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::renamePath>, 1, 1, EIO, false,
     After::OldText},
    {"RenameFailsNamed", Before::OldFile, kNamed, failing<&PosixWriteCalls::renamePath>, 1, 1, EXDEV, false,
     After::OldText},
    {"RenameOfANewFileFails", Before::Nothing, kNamed, failing<&PosixWriteCalls::renamePath>, 1, 1, EIO, false,
     After::Missing},
    // after the rename the save has happened: the directory's flush is a bonus
    {"DirectoryCannotBeOpenedForItsFlush", Before::OldFile, kNamed, failing<&PosixWriteCalls::openFile>, 2, 1, EMFILE,
     true, After::NewText},
    {"DirectoryFlushFails", Before::OldFile, kUnnamed, failing<&PosixWriteCalls::syncFile>, 2, 1, EIO, true,
     After::NewText},
    // in place, over a file with two links
    {"InPlaceOpenFails", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::openFile>, 1, 1, EACCES, false,
     After::OldText},
    {"InPlaceLookFails", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::statFile>, 1, 1, EIO, false,
     After::OldText},
    {"InPlaceNoSpace", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::reserveSpace>, 1, 1, ENOSPC, false,
     After::OldText},
    {"InPlaceWriteFails", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::writeFile>, 1, 1, EIO, false,
     After::OldText},
    {"InPlaceInterruptedWriteIsRepeated", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::writeFile>, 1, 2, EINTR,
     true, After::NewText},
    // the new text is there, but the system did not confirm it
    {"InPlaceCutFails", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::truncateFile>, 1, 1, EIO, false,
     After::NewText},
    {"InPlaceFlushFails", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::syncFile>, 1, 1, EIO, false,
     After::NewText},
    {"InPlaceCloseFails", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::closeFile>, 1, 1, EIO, false,
     After::NewText},
    {"InPlaceCloseInterruptedCounts", Before::TwoLinks, kUnnamed, failing<&PosixWriteCalls::closeFile>, 1, 1, EINTR,
     true, After::NewText},
};

// Makes what the case needs; returns the name the save goes to.
std::string prepare(const TempDir& dir, Before before) {
    if (before == Before::Nothing) return dir.file("doc.xml");
    writeFile(dir.file("doc.xml"), kOldText);
    if (before == Before::TwoLinks && ::link(dir.file("doc.xml").c_str(), dir.file("other.xml").c_str()) != 0)
        ADD_FAILURE() << "cannot link: " << std::strerror(errno);
    if (before == Before::Link) {
        if (::symlink("doc.xml", dir.file("link.xml").c_str()) != 0)
            ADD_FAILURE() << "cannot make a link: " << std::strerror(errno);
        return dir.file("link.xml");
    }
    return dir.file("doc.xml");
}

std::vector<std::string> namesAfter(Before before, After after) {
    std::vector<std::string> names;
    if (after != After::Missing) names.emplace_back("doc.xml");
    if (before == Before::Link) names.emplace_back("link.xml");
    if (before == Before::TwoLinks) names.emplace_back("other.xml");
    return names;
}

// The text in two chunks, as a document writer gives it.
void produceNewText(const vx::ChunkSink& sink) {
    const std::string text = kNewText;
    sink(text.data(), 4);
    sink(text.data() + 4, text.size() - 4);
}

bool save(const std::string& path, Temporaries temporaries, FaultPlan& plan) {
    plan.calls.context = &plan;
    return vx::writeFileSafely(path, produceNewText, temporaries, plan.calls);
}

class SaveCallFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveCallFaults, Reported) {
    const FaultCase& c = GetParam();
    TempDir dir;
    const std::string path = prepare(dir, c.before);
    FaultPlan plan;
    plan.first = c.first;
    plan.count = c.count;
    plan.error = c.error;
    plan.errorAsResult = c.install == &failing<&PosixWriteCalls::reserveSpace>;
    plan.runsAnyway = c.install == &failing<&PosixWriteCalls::closeFile>;
    c.install(plan);

    EXPECT_EQ(save(path, c.temporaries, plan), c.saved);
    EXPECT_TRUE(plan.hit) << "the failing call was never made";
    EXPECT_EQ(namesIn(dir.path()), namesAfter(c.before, c.after));
    if (c.after != After::Missing) {
        EXPECT_EQ(readFile(dir.file("doc.xml")), c.after == After::OldText ? kOldText : kNewText);
    }
    if (c.before == Before::TwoLinks) {
        EXPECT_EQ(readFile(dir.file("other.xml")), readFile(dir.file("doc.xml")));
        struct stat st {};
        ASSERT_EQ(::stat(dir.file("doc.xml").c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, SaveCallFaults, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a fault the table of the system's calls saves as the plain call
// does, for both kinds of temporary file.
TEST(SaveSystemCalls, SystemTableSavesNewAndOldFiles) {
    for (const Temporaries temporaries : {kUnnamed, kNamed}) {
        for (const Before before : {Before::Nothing, Before::OldFile, Before::TwoLinks, Before::Link}) {
            TempDir dir;
            const std::string path = prepare(dir, before);
            EXPECT_TRUE(vx::writeFileSafely(path, produceNewText, temporaries, vx::systemWriteCalls()));
            EXPECT_EQ(readFile(dir.file("doc.xml")), kNewText);
            EXPECT_EQ(namesIn(dir.path()), namesAfter(before, After::NewText));
        }
    }
}

// A file of another owner (the effective user is made to differ): its owner
// and group are given to the new file where the system allows, and where
// the group cannot be kept, the group gets no more than everyone else.
struct OwnerCase {
    const char* name;
    int failingChowns;  // of the two tries: owner and group, then group alone
    int tries;
    mode_t modeAfter;
};

std::ostream& operator<<(std::ostream& out, const OwnerCase& c) { return out << c.name; }

const OwnerCase kOwnerCases[] = {
    {"OwnerAndGroupKept", 0, 1, 0664},
    {"GroupKeptAlone", 1, 2, 0664},
    {"GroupLostGetsOthers", 2, 2, 0644},
};

class SaveOwnerFaults : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(SaveOwnerFaults, GroupBitsFollowKept) {
    const OwnerCase& c = GetParam();
    TempDir dir;
    const std::string path = prepare(dir, Before::OldFile);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    FaultPlan plan;
    plan.first = 1;
    plan.count = c.failingChowns;
    plan.error = EPERM;
    failing<&PosixWriteCalls::changeOwner>(plan);
    plan.calls.effectiveUser = [](void*) { return ::geteuid() + 1; };

    EXPECT_TRUE(save(path, kNamed, plan));
    EXPECT_EQ(plan.seen, c.tries) << "owner changes tried";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.modeAfter);
    EXPECT_EQ(readFile(path), kNewText);
}

INSTANTIATE_TEST_SUITE_P(Tries, SaveOwnerFaults, ::testing::ValuesIn(kOwnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
