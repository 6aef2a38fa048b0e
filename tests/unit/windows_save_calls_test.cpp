// SPDX-License-Identifier: MIT
// Every failure branch of a safe write on Windows, reached in this process:
// the save is given a table of Win32 calls in which one entry fails its Nth
// call (or a run of calls) with a chosen error code. Each case says what the
// save must then report and leave: the old file whole, the new text, or
// nothing, and no temporary file beside it. A case also checks that the
// failing call was made at all, so a branch that is no longer reached shows
// up, and how often the save paused before trying again (the pause itself
// is replaced, so the retries cost no time). Built for Windows only.
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "TestSupport.h"
#include "platform/os/Win32WriteCalls.h"

using testing_support::namesIn;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;
using vx::Temporaries;
using vx::Win32WriteCalls;

namespace {

const char* const kOldText = "old\n";
const char* const kNewText = "the new text of the file\n";
const std::string kLongOldText = "the old text, longer than the new text of the file\n";

std::wstring wide(const std::string& utf8) {
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& text) {
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The calls of one save: the system's, with the calls `first` to
// `first + count - 1` of one entry failing, and pauses that are counted
// instead of waited.
struct FaultPlan {
    Win32WriteCalls real = vx::systemWriteCalls();
    Win32WriteCalls calls = vx::systemWriteCalls();
    int first = 0;
    int count = 1;
    DWORD error = 0;
    bool runsAnyway = false;  // the call is made and then reported failed (a close)
    int seen = 0;
    bool hit = false;
    int pauses = 0;
    std::wstring lastTemporary;  // the last ".tmp" file the save created

    FaultPlan() {
        calls.sleep = [](void* context, DWORD) { ++static_cast<FaultPlan*>(context)->pauses; };
    }

    bool failsNow() {
        ++seen;
        if (seen < first || seen >= first + count) return false;
        hit = true;
        return true;
    }
};

template <class>
struct Call;
template <class R, class... A>
struct Call<R (*Win32WriteCalls::*)(void*, A...)> {
    template <auto member>
    static R failed() {
        if constexpr (std::is_same_v<R, HANDLE>) {
            return INVALID_HANDLE_VALUE;
        } else if constexpr (std::is_same_v<decltype(member), decltype(&Win32WriteCalls::getAttributes)>) {
            return INVALID_FILE_ATTRIBUTES;
        } else {
            return R(0);  // FALSE, FILE_TYPE_UNKNOWN
        }
    }
    template <auto member>
    static R failing(void* context, A... args) {
        FaultPlan& plan = *static_cast<FaultPlan*>(context);
        if (!plan.failsNow()) return (plan.real.*member)(plan.real.context, args...);
        if (plan.runsAnyway) (plan.real.*member)(plan.real.context, args...);
        ::SetLastError(plan.error);
        return failed<member>();
    }
};

// Makes `member` of the plan's table fail as the plan says.
using Install = void (*)(FaultPlan&);
template <auto member>
void failing(FaultPlan& plan) {
    plan.calls.*member = &Call<decltype(member)>::template failing<member>;
}

// The table of the system's calls, but for the pauses and a record of the
// temporary files made.
void recording(FaultPlan& plan) {
    plan.calls.createFile = [](void* context, const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                               DWORD flags) {
        FaultPlan& plan = *static_cast<FaultPlan*>(context);
        const std::wstring name = path;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, L".tmp") == 0) plan.lastTemporary = name;
        return plan.real.createFile(plan.real.context, path, access, share, disposition, flags);
    };
}

// What is there before the save, in the test's directory.
enum class Before {
    Nothing,         // doc.xml does not exist
    OldFile,         // doc.xml holds the old text
    Hidden,          // doc.xml holds the old text and is hidden
    TwoLinks,        // doc.xml and other.xml are one file with the old text
    TwoLinksLonger,  // the same with an old text longer than the new one
    Stale,           // doc.xml holds the old text; a killed save's temporary lies beside it
    Device,          // the save goes to the NUL device; the directory stays empty
};

// What doc.xml holds afterwards, and whether the stale temporary is left.
// NewTextOldTail: the new text, then what lay beyond it in the longer old one.
enum class After { Missing, OldText, NewText, NewTextStaleKept, NewTextOldTail };

struct FaultCase {
    const char* name;
    Before before;
    Install install;
    int first;
    int count;
    DWORD error;
    bool saved;
    After after;
    int pauses;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

// The calls of a save, in order, by what stands at the target:
// - a new file: getAttributes (not found), [stale search], createFile 1 (the
//   temporary), writeFile, flushFile, closeHandle 1, moveFile;
// - an old file: getAttributes, createFile 1 (to look at it), getFileType,
//   getFileInformation, closeHandle 1, [stale search], createFile 2 (the
//   temporary), writeFile, flushFile, closeHandle 2, [setAttributes], then
//   per try createFile 3, 4, ... (is it held?) and replaceFile;
// - in place (two links, a device): the look as above, createFile 2 (the
//   target), then on a disk: a growing file setFilePointer 1 (the new size),
//   setEndOfFile 1, setFilePointer 2 (back to the start), writeFile; a
//   shrinking one setFilePointer 1 (the start), writeFile, setEndOfFile 1;
//   then flushFile and closeHandle 2.
const FaultCase kFaultCases[] = {
    // looking at the target
    {"AttributesUnreadableStillSaves", Before::OldFile, failing<&Win32WriteCalls::getAttributes>, 1, 1,
     ERROR_ACCESS_DENIED, true, After::NewText, 0},
    {"OpenToLookFailsStillSaves", Before::OldFile, failing<&Win32WriteCalls::createFile>, 1, 1, ERROR_ACCESS_DENIED,
     true, After::NewText, 0},
    {"FileTypeUnknownFails", Before::OldFile, failing<&Win32WriteCalls::getFileType>, 1, 1, ERROR_INVALID_HANDLE, false,
     After::OldText, 0},
    {"LinkCountUnknownFails", Before::TwoLinks, failing<&Win32WriteCalls::getFileInformation>, 1, 1, ERROR_IO_DEVICE,
     false, After::OldText, 0},
    // stale temporaries: their removal is a bonus, never a reason to fail
    {"StaleSearchFails", Before::Stale, failing<&Win32WriteCalls::findFirstFile>, 1, 1, ERROR_ACCESS_DENIED, true,
     After::NewTextStaleKept, 0},
    {"StaleTemporaryHeld", Before::Stale, failing<&Win32WriteCalls::deleteFile>, 1, 1, ERROR_SHARING_VIOLATION, true,
     After::NewTextStaleKept, 0},
    {"StaleSearchEndsWithAnError", Before::Stale, failing<&Win32WriteCalls::findNextFile>, 1, 1, ERROR_ACCESS_DENIED,
     true, After::NewText, 0},
    {"StaleSearchCloseFails", Before::Stale, failing<&Win32WriteCalls::findClose>, 1, 1, ERROR_INVALID_HANDLE, true,
     After::NewText, 0},
    // the temporary file
    {"TemporaryRefusedForANewFile", Before::Nothing, failing<&Win32WriteCalls::createFile>, 1, 1, ERROR_ACCESS_DENIED,
     false, After::Missing, 0},
    {"TemporaryRefusedWritesInPlace", Before::OldFile, failing<&Win32WriteCalls::createFile>, 2, 1, ERROR_ACCESS_DENIED,
     true, After::NewText, 0},
    {"TemporaryOnAFullDisk", Before::OldFile, failing<&Win32WriteCalls::createFile>, 2, 1, ERROR_DISK_FULL, false,
     After::OldText, 0},
    {"TemporaryNameTakenOnceTakesTheNext", Before::OldFile, failing<&Win32WriteCalls::createFile>, 2, 1,
     ERROR_FILE_EXISTS, true, After::NewText, 0},
    {"EveryTemporaryNameTaken", Before::OldFile, failing<&Win32WriteCalls::createFile>, 2, 16, ERROR_FILE_EXISTS, false,
     After::OldText, 0},
    {"WriteOnAFullDisk", Before::OldFile, failing<&Win32WriteCalls::writeFile>, 1, 1, ERROR_DISK_FULL, false,
     After::OldText, 0},
    {"WriteOfANewFileOnAFullDisk", Before::Nothing, failing<&Win32WriteCalls::writeFile>, 1, 1, ERROR_DISK_FULL, false,
     After::Missing, 0},
    {"FlushFails", Before::OldFile, failing<&Win32WriteCalls::flushFile>, 1, 1, ERROR_IO_DEVICE, false, After::OldText,
     0},
    {"CloseOfTheTemporaryFails", Before::OldFile, failing<&Win32WriteCalls::closeHandle>, 2, 1, ERROR_IO_DEVICE, false,
     After::OldText, 0},
    {"HiddenAttributeNotSetStillSaves", Before::Hidden, failing<&Win32WriteCalls::setAttributes>, 1, 1,
     ERROR_ACCESS_DENIED, true, After::NewText, 0},
    // putting a new file in place
    {"MoveOfANewFileDeniedEveryTry", Before::Nothing, failing<&Win32WriteCalls::moveFile>, 1, 10, ERROR_ACCESS_DENIED,
     false, After::Missing, 9},
    {"MoveOfANewFileHeldOnce", Before::Nothing, failing<&Win32WriteCalls::moveFile>, 1, 1, ERROR_SHARING_VIOLATION,
     true, After::NewText, 1},
    {"MoveOfANewFileOnAFullDisk", Before::Nothing, failing<&Win32WriteCalls::moveFile>, 1, 1, ERROR_DISK_FULL, false,
     After::Missing, 0},
    {"NewFileMadeMeanwhileIsReplaced", Before::Nothing, failing<&Win32WriteCalls::moveFile>, 1, 1, ERROR_FILE_EXISTS,
     true, After::NewText, 1},
    // replacing an old file
    {"TargetHeldAgainstRemovalEveryTry", Before::OldFile, failing<&Win32WriteCalls::createFile>, 3, 10,
     ERROR_SHARING_VIOLATION, false, After::OldText, 9},
    {"ReplaceHeldEveryTry", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 10, ERROR_SHARING_VIOLATION,
     false, After::OldText, 9},
    {"ReplaceDeniedEveryTry", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 10, ERROR_ACCESS_DENIED,
     false, After::OldText, 9},
    {"ReplaceDeniedOnce", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 1, ERROR_ACCESS_DENIED, true,
     After::NewText, 1},
    {"ReplaceHeldFiveTimes", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 5, ERROR_SHARING_VIOLATION,
     true, After::NewText, 5},
    {"ReplaceOnAFullDisk", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 1, ERROR_DISK_FULL, false,
     After::OldText, 0},
    {"TargetRemovedMeanwhileIsMovedOver", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 1,
     ERROR_FILE_NOT_FOUND, true, After::NewText, 1},
    {"NameTheReplaceRefusesIsMovedOver", Before::OldFile, failing<&Win32WriteCalls::replaceFile>, 1, 1,
     ERROR_INVALID_NAME, true, After::NewText, 0},
    // in place, over a file with two links
    {"InPlaceOpenFails", Before::TwoLinks, failing<&Win32WriteCalls::createFile>, 2, 1, ERROR_SHARING_VIOLATION, false,
     After::OldText, 0},
    {"InPlaceSizeFails", Before::TwoLinks, failing<&Win32WriteCalls::setFilePointer>, 1, 1, ERROR_INVALID_PARAMETER,
     false, After::OldText, 0},
    {"InPlaceNoSpace", Before::TwoLinks, failing<&Win32WriteCalls::setEndOfFile>, 1, 1, ERROR_DISK_FULL, false,
     After::OldText, 0},
    {"InPlaceRewindFails", Before::TwoLinks, failing<&Win32WriteCalls::setFilePointer>, 2, 1, ERROR_INVALID_PARAMETER,
     false, After::OldText, 0},
    {"InPlaceWriteFails", Before::TwoLinks, failing<&Win32WriteCalls::writeFile>, 1, 1, ERROR_IO_DEVICE, false,
     After::OldText, 0},
    // in place, over a longer file: cut only after the write
    {"InPlaceShorterWriteFails", Before::TwoLinksLonger, failing<&Win32WriteCalls::writeFile>, 1, 1, ERROR_IO_DEVICE,
     false, After::OldText, 0},
    {"InPlaceShorterRewindFails", Before::TwoLinksLonger, failing<&Win32WriteCalls::setFilePointer>, 1, 1,
     ERROR_INVALID_PARAMETER, false, After::OldText, 0},
    // the new text is there, but the system did not confirm it
    {"InPlaceShorterCutFails", Before::TwoLinksLonger, failing<&Win32WriteCalls::setEndOfFile>, 1, 1, ERROR_IO_DEVICE,
     false, After::NewTextOldTail, 0},
    {"InPlaceFlushFails", Before::TwoLinks, failing<&Win32WriteCalls::flushFile>, 1, 1, ERROR_IO_DEVICE, false,
     After::NewText, 0},
    {"InPlaceCloseFails", Before::TwoLinks, failing<&Win32WriteCalls::closeHandle>, 2, 1, ERROR_IO_DEVICE, false,
     After::NewText, 0},
    // in place, onto a device
    {"DeviceOpenFails", Before::Device, failing<&Win32WriteCalls::createFile>, 2, 1, ERROR_ACCESS_DENIED, false,
     After::Missing, 0},
    {"DeviceWriteFails", Before::Device, failing<&Win32WriteCalls::writeFile>, 1, 1, ERROR_IO_DEVICE, false,
     After::Missing, 0},
    {"DeviceCloseFails", Before::Device, failing<&Win32WriteCalls::closeHandle>, 2, 1, ERROR_IO_DEVICE, false,
     After::Missing, 0},
};

// The text in two chunks, as a document writer gives it.
void produceNewText(const vx::ChunkSink& sink) {
    const std::string text = kNewText;
    sink(text.data(), 4);
    sink(text.data() + 4, text.size() - 4);
}

const char* const kStaleSuffix = "0badcafe.tmp";

// The name a killed save of doc.xml would have left: a save is watched for
// the temporary it makes, and the random part of its name is changed.
std::string staleTemporaryName(const TempDir& dir) {
    FaultPlan plan;
    recording(plan);
    plan.calls.context = &plan;
    EXPECT_TRUE(vx::writeFileSafely(dir.file("doc.xml"), produceNewText, Temporaries::Named, plan.calls));
    const std::wstring& made = plan.lastTemporary;
    const std::wstring name = made.substr(made.find_last_of(L"\\/") + 1);
    EXPECT_EQ(name.size(), 3 + 12 + 1 + std::string(kStaleSuffix).size()) << narrow(name);
    return narrow(name.substr(0, name.size() - 12)) + kStaleSuffix;
}

struct Prepared {
    std::string path;   // where the save goes
    std::string stale;  // the stale temporary's name, if any
};

// Makes what the case needs.
Prepared prepare(const TempDir& dir, Before before) {
    Prepared made{dir.file("doc.xml"), ""};
    if (before == Before::Device) made.path = "NUL";
    if (before == Before::Nothing || before == Before::Device) return made;
    if (before == Before::Stale) made.stale = staleTemporaryName(dir);
    writeFile(dir.file("doc.xml"), before == Before::TwoLinksLonger ? kLongOldText : kOldText);
    if (before == Before::Stale) writeFile(dir.file(made.stale), "part of an old save");
    if (before == Before::Hidden && !::SetFileAttributesW(wide(made.path).c_str(), FILE_ATTRIBUTE_HIDDEN))
        ADD_FAILURE() << "cannot hide the file: " << ::GetLastError();
    if ((before == Before::TwoLinks || before == Before::TwoLinksLonger) &&
        !::CreateHardLinkW(wide(dir.file("other.xml")).c_str(), wide(made.path).c_str(), nullptr))
        ADD_FAILURE() << "cannot link: " << ::GetLastError();
    return made;
}

std::vector<std::string> namesAfter(const Prepared& made, Before before, After after) {
    std::vector<std::string> names;
    if (after == After::NewTextStaleKept) names.push_back(made.stale);  // ".vx..." sorts first
    if (before != Before::Device && after != After::Missing) names.emplace_back("doc.xml");
    if (before == Before::TwoLinks || before == Before::TwoLinksLonger) names.emplace_back("other.xml");
    return names;
}

DWORD linksOf(const std::string& path) {
    const HANDLE h = ::CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                   nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD links = ::GetFileInformationByHandle(h, &info) ? info.nNumberOfLinks : 0;
    ::CloseHandle(h);
    return links;
}

void expectLeft(const TempDir& dir, const Prepared& made, Before before, After after) {
    EXPECT_EQ(namesIn(dir.path()), namesAfter(made, before, after));
    const std::string oldText = before == Before::TwoLinksLonger ? kLongOldText : kOldText;
    if (before != Before::Device && after != After::Missing) {
        const std::string newText = kNewText;
        const std::string expected = after == After::OldText          ? oldText
                                     : after == After::NewTextOldTail ? newText + oldText.substr(newText.size())
                                                                      : newText;
        EXPECT_EQ(readFile(dir.file("doc.xml")), expected);
    }
    if (before == Before::TwoLinks || before == Before::TwoLinksLonger) {
        EXPECT_EQ(readFile(dir.file("other.xml")), readFile(dir.file("doc.xml")));
        EXPECT_EQ(linksOf(dir.file("doc.xml")), 2u);
    }
}

class WindowsSaveCallFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WindowsSaveCallFaults, Reported) {
    const FaultCase& c = GetParam();
    TempDir dir;
    const Prepared made = prepare(dir, c.before);
    FaultPlan plan;
    plan.first = c.first;
    plan.count = c.count;
    plan.error = c.error;
    plan.runsAnyway = c.install == &failing<&Win32WriteCalls::closeHandle>;
    c.install(plan);
    plan.calls.context = &plan;

    EXPECT_EQ(vx::writeFileSafely(made.path, produceNewText, Temporaries::Named, plan.calls), c.saved);
    EXPECT_TRUE(plan.hit) << "the failing call was never made";
    EXPECT_EQ(plan.pauses, c.pauses) << "pauses before a new try";
    expectLeft(dir, made, c.before, c.after);
    if (c.before == Before::Hidden) ::SetFileAttributesW(wide(made.path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Calls, WindowsSaveCallFaults, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a fault the table of the system's calls saves as the plain call
// does, removes a stale temporary and keeps a file's links.
TEST(WindowsSaveSystemCalls, SystemTableSavesEveryKindOfTarget) {
    for (const Before before : {Before::Nothing, Before::OldFile, Before::Hidden, Before::TwoLinks,
                                Before::TwoLinksLonger, Before::Stale, Before::Device}) {
        SCOPED_TRACE(static_cast<int>(before));
        TempDir dir;
        const Prepared made = prepare(dir, before);
        EXPECT_TRUE(vx::writeFileSafely(made.path, produceNewText, Temporaries::Named, vx::systemWriteCalls()));
        expectLeft(dir, made, before, before == Before::Device ? After::Missing : After::NewText);
        if (before == Before::Hidden) ::SetFileAttributesW(wide(made.path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

}  // namespace
