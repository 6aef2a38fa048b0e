// SPDX-License-Identifier: MIT
// Files on Windows: how a directory text and a file name are joined, the
// read-only attribute, files other programs hold open, hidden files,
// directory names in UTF-8 and in the ANSI code page, long paths, and a
// save whose process is killed. Built for Windows only.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "platform/os/FileSystem.h"

using testing_support::exampleDocument;
using testing_support::namesIn;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// The first call, given no output buffer, returns the number of UTF-16 units needed and the second
// fills them. The length is passed explicitly, so no terminator is counted: the three bytes
// "M\xc3\xbc" give two units. An empty text makes both calls return 0, and the result is empty.
std::wstring wide(const std::string& utf8) {
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// A path for the wide functions that may be longer than MAX_PATH.
std::wstring longForm(const std::string& path) { return L"\\\\?\\" + wide(path); }

// Takes an absolute path with backslashes, since the prefix added by longForm turns off the
// normalising of paths. A failed query returns INVALID_FILE_ATTRIBUTES, which has all bits set, so
// a masked test of one attribute also holds for a missing file; the tests therefore check content
// and directory listing beside it.
DWORD attributesOf(const std::string& path) { return ::GetFileAttributesW(longForm(path).c_str()); }

// The text of a file the narrow runtime functions could not open (a long or
// non-ASCII name).
std::string readWide(const std::wstring& path) {
    // Sharing reads, writes and deletion lets this open succeed beside another handle on the file
    // that was opened for writing or deletion.
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    // A marker text instead of an empty one, so that an empty file and a file that cannot be
    // opened stay distinguishable; tests compare against this exact text.
    if (h == INVALID_HANDLE_VALUE) return "<cannot open>";
    std::string text;
    char chunk[4096];
    // ReadFile reports the end of the file as success with zero bytes, hence the double condition
    // in the loop. A read error ends the loop too and leaves the text read so far.
    DWORD n = 0;
    while (::ReadFile(h, chunk, sizeof chunk, &n, nullptr) && n > 0) text.append(chunk, n);
    ::CloseHandle(h);
    return text;
}

// --- joining -----------------------------------------------------------------

struct JoinCase {
    const char* what;
    std::string directory, fileName;
    std::string path;             // the joined path
    std::string directoryToTest;  // what a save tests for existence
};

TEST(WindowsPaths, DirectoryTextAndFileNameAreJoinedAsTheyStand) {
    // With a directory given, one backslash is put between the two texts whatever the directory
    // ends in, so "C:\\data\\" yields a doubled one. With an empty directory the name is the path
    // unchanged.
    const JoinCase cases[] = {
        {"drive and directory", "C:\\data", "a.xml", "C:\\data\\a.xml", "C:\\data"},
        {"trailing backslash gives two", "C:\\data\\", "a.xml", "C:\\data\\\\a.xml", "C:\\data\\"},
        {"empty directory: the name alone", "", "a.xml", "a.xml", ".\\"},
        {"empty directory, name with a directory part", "", "sub\\a.xml", "sub\\a.xml", "sub"},
        {"empty directory, name with a drive", "", "D:\\set-ups\\a.xml", "D:\\set-ups\\a.xml", "D:\\set-ups"},
        {"empty directory, nothing before the backslash", "", "\\a.xml", "\\a.xml", ".\\"},
        {"relative directory", "set-ups\\2027", "a.xml", "set-ups\\2027\\a.xml", "set-ups\\2027"},
        {"drive letter alone", "C:", "a.xml", "C:\\a.xml", "C:"},
        {"UNC-style text", "\\\\server\\share", "a.xml", "\\\\server\\share\\a.xml", "\\\\server\\share"},
        {"forward slash is left alone", "C:/data", "a.xml", "C:/data\\a.xml", "C:/data"},
        {"forward slash in the name is no separator", "", "sub/a.xml", "sub/a.xml", ".\\"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vx::joinPath(c.directory, c.fileName), c.path);
        // directoryPart is asked only when the directory is empty: "sub\\a.xml" gives "sub", while
        // "a.xml" and "\\a.xml" have nothing before a backslash and give ".\\", the current
        // directory.
        EXPECT_EQ(c.directory.empty() ? vx::directoryPart(c.fileName) : c.directory, c.directoryToTest);
    }
}

// The two messages differ on purpose: a failed load names the joined file path, a failed save
// names just the directory whose existence was tested, in the caller's spelling, trailing
// backslash included.
TEST(WindowsPaths, TheLibraryNamesTheJoinedPathInItsErrors) {
    TempDir dir;
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    struct Case {
        const char* what;
        std::string directory, fileName, loadError, saveError;
    };
    // Lies below a fresh temporary directory, so nothing on the machine can make it exist.
    const std::string missing = dir.path() + "\\missing";
    const Case cases[] = {
        {"missing directory", missing, "a.xml", "FILE_NOT_EXIST:" + missing + "\\a.xml", "NO_PERMISSIONS:" + missing},
        {"missing directory with a trailing backslash", missing + "\\", "a.xml",
         "FILE_NOT_EXIST:" + missing + "\\\\a.xml", "NO_PERMISSIONS:" + missing + "\\"},
        {"missing directory part of the name", "", missing + "\\a.xml", "FILE_NOT_EXIST:" + missing + "\\a.xml",
         "NO_PERMISSIONS:" + missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(x.iLoad_XML_File(c.directory, c.fileName), -1000);
        EXPECT_EQ(x.sGetLastErrormsg(), c.loadError);
        EXPECT_EQ(x.iSave_XML_File(c.directory, c.fileName), -1002);
        EXPECT_EQ(x.sGetLastErrormsg(), c.saveError);
    }
    // A refused save must not create the missing directory or leave a temporary file.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST(WindowsPaths, ExistingDirectoryReachedEveryWayLoadsAndSaves) {
    TempDir dir;
    ASSERT_TRUE(::CreateDirectoryW(wide(dir.file("sub")).c_str(), nullptr));
    writeFile(dir.file("sub") + "\\doc.xml", exampleDocument());
    const std::string forward = dir.path() + "/sub";
    struct Case {
        const char* what;
        std::string directory, fileName;
    };
    const Case cases[] = {
        {"directory and name", dir.file("sub"), "doc.xml"},
        {"directory with a trailing backslash", dir.file("sub") + "\\", "doc.xml"},
        {"whole path as the name", "", dir.file("sub") + "\\doc.xml"},
        {"forward slash in the directory text", forward, "doc.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VantrelXML x;
        EXPECT_EQ(x.iLoad_XML_File(c.directory, c.fileName), 1) << x.sGetLastErrormsg();
        EXPECT_EQ(x.iSave_XML_File(c.directory, c.fileName), 1) << x.sGetLastErrormsg();
        // The file started out as this same text, so loading and saving it has to be a
        // byte-for-byte round trip.
        EXPECT_EQ(readFile(dir.file("sub") + "\\doc.xml"), exampleDocument());
    }
    // One listing after all rounds: no spelling of the path may have produced a second file or
    // left a temporary behind.
    EXPECT_EQ(namesIn(dir.file("sub")), std::vector<std::string>{"doc.xml"});
}

// --- reading -------------------------------------------------------------------

TEST(WindowsReading, OnlyFilesOnADiskAreReadAndNothingElseBlocks) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string path;
        const char* errorStart;
    };
    const Case cases[] = {
        {"the NUL device", "NUL", "not a regular file: "},
        {"directory", dir.path(), "not a regular file: "},
        {"missing file", dir.file("missing.xml"), "cannot open "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::FileBytes text;
        std::string error;
        EXPECT_FALSE(vx::readRegularFile(c.path, text, error));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and leaves the text after the path open.
        EXPECT_EQ(error.rfind(c.errorStart + c.path, 0), 0u) << error;
        VantrelXML x;
        // Only the sign is checked here; which negative code comes back is left open.
        EXPECT_LT(x.iLoad_XML_File("", c.path), 0);
    }
}

// --- the read-only attribute -------------------------------------------------

TEST(WindowsReadOnly, FileWithTheAttributeIsRefusedAndKeepsItsContent) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so both ways of writing
        // share one table. They also share their results: 1 for written, -1002 for refused.
        int (*write)(VantrelXML& x, const TempDir& dir, const std::string& name);
    };
    const Case cases[] = {
        {"document save",
         [](VantrelXML& x, const TempDir& dir, const std::string& name) { return x.iSave_XML_File(dir.path(), name); }},
        {"result-table text",
         [](VantrelXML& x, const TempDir& dir, const std::string& name) {
             return x.iGetAllResults(1, "Pressure", 1, "Data", 1, dir.file(name));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir.file("locked.txt"), "old");
        ASSERT_TRUE(::SetFileAttributesW(wide(dir.file("locked.txt")).c_str(), FILE_ATTRIBUTE_READONLY));
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
        EXPECT_EQ(c.write(x, dir, "locked.txt"), -1002);
        // The directory exists here, so the message names the file, unlike the one for a missing
        // directory.
        EXPECT_EQ(x.sGetLastErrormsg(), "NO_PERMISSIONS:" + dir.path() + "\\locked.txt");
        EXPECT_EQ(readFile(dir.file("locked.txt")), "old");
        // Guards against a save that clears the attribute to get its way and then fails.
        EXPECT_NE(attributesOf(dir.file("locked.txt")) & FILE_ATTRIBUTE_READONLY, 0u);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"locked.txt"});
        // Without the attribute the same call writes the file.
        ASSERT_TRUE(::SetFileAttributesW(wide(dir.file("locked.txt")).c_str(), FILE_ATTRIBUTE_NORMAL));
        EXPECT_EQ(c.write(x, dir, "locked.txt"), 1);
        EXPECT_NE(readFile(dir.file("locked.txt")), "old");
    }
}

// --- files other programs hold open -----------------------------------------

// Opens a file as an editor without delete sharing does: others may read
// it, nobody may replace or remove it.
HANDLE holdOpen(const std::string& path) {
    // Without FILE_SHARE_DELETE, replacing or removing the file fails with a sharing violation
    // until this handle is closed. The caller has to check for INVALID_HANDLE_VALUE and close the
    // handle.
    return ::CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

TEST(WindowsHeldFiles, SaveOverAFileHeldOpenFailsAfterItsRetriesAndChangesNothing) {
    TempDir dir;
    writeFile(dir.file("doc.xml"), "old content");
    const HANDLE held = holdOpen(dir.file("doc.xml"));
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), -1002);
    // Taken before the handle is closed: the file is held during the whole save, so no retry can
    // succeed and the time covers all of them.
    const auto waited = std::chrono::steady_clock::now() - start;
    ::CloseHandle(held);
    EXPECT_EQ(x.sGetLastErrormsg(), "NO_PERMISSIONS:" + dir.file("doc.xml"));
    EXPECT_EQ(readFile(dir.file("doc.xml")), "old content");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.xml"}) << "no temporary file is left";
    // It tried again for a while, but not for long.
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    // The lower bound of 500 ms shows that retries took place and exceeds the 250 ms hold of the
    // next test; the upper one is wide enough for a slow machine.
    EXPECT_LT(waited, std::chrono::seconds(5));
}

TEST(WindowsHeldFiles, FileHeldOnlyForAMomentIsSaved) {
    TempDir dir;
    writeFile(dir.file("doc.xml"), "old content");
    const HANDLE held = holdOpen(dir.file("doc.xml"));
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The handle is copied into the thread, which alone closes it. The save below runs meanwhile
    // on the test's own thread, so its first tries meet the held file.
    std::thread release([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));  // a virus scanner's look
        ::CloseHandle(held);
    });
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    const int saved = x.iSave_XML_File(dir.path(), "doc.xml");
    // Joined before the checks, so the handle is closed by the time the file is read and the
    // directory is cleaned up.
    release.join();
    EXPECT_EQ(saved, 1) << x.sGetLastErrormsg();
    EXPECT_EQ(readFile(dir.file("doc.xml")), exampleDocument());
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.xml"});
}

TEST(WindowsAttributes, HiddenFileStaysHiddenAndGetsTheNewText) {
    TempDir dir;
    struct Case {
        const char* what;
        DWORD attributes;
    };
    const Case cases[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN},
        {"hidden and archive", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round ends by setting the attributes back to normal, so this rewrite meets an
        // ordinary file; Windows denies recreating a hidden file through an open that does not
        // name that attribute.
        writeFile(dir.file("doc.xml"), "old");
        ASSERT_TRUE(::SetFileAttributesW(wide(dir.file("doc.xml")).c_str(), c.attributes));
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
        EXPECT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), 1) << x.sGetLastErrormsg();
        EXPECT_EQ(readFile(dir.file("doc.xml")), exampleDocument());
        // Masked, because the system may set further bits, such as the archive bit, when a file is
        // written.
        EXPECT_EQ(attributesOf(dir.file("doc.xml")) & c.attributes, c.attributes);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.xml"});
        ::SetFileAttributesW(wide(dir.file("doc.xml")).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// --- names ---------------------------------------------------------------------

// The same directory name in UTF-8 and in the process's ANSI code page.
TEST(WindowsNames, NonAsciiDirectoryNameInUtf8AndInTheAnsiCodePage) {
    TempDir dir;
    const std::wstring name = L"M\u00fcller \u00c5r";  // Müller År
    char ansi[64];
    BOOL lost = FALSE;
    const int n = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), static_cast<int>(name.size()), ansi,
                                        sizeof ansi, nullptr, &lost);
    ASSERT_GT(n, 0);
    const std::string utf8 = "M\xc3\xbcller \xc3\x85r";
    ASSERT_TRUE(::CreateDirectoryW((wide(dir.path()) + L"\\" + name).c_str(), nullptr));
    struct Case {
        const char* what;
        std::string directory;
    };
    std::vector<Case> cases = {{"UTF-8", dir.path() + "\\" + utf8}};
    // Without the letters in the ANSI code page (a Windows set to a code
    // page without them) that form cannot be passed at all.
    if (!lost) cases.push_back({"ANSI code page", dir.path() + "\\" + std::string(ansi, static_cast<std::size_t>(n))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built from the wide name, not from the case's text, so a save into a wrongly decoded
        // directory is noticed. An earlier round's file is deleted first, or the second form could
        // pass on the first one's output.
        const std::wstring file = wide(dir.path()) + L"\\" + name + L"\\doc.xml";
        ::DeleteFileW(file.c_str());
        VantrelXML x;
        ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
        EXPECT_EQ(x.iSave_XML_File(c.directory, "doc.xml"), 1) << x.sGetLastErrormsg();
        EXPECT_EQ(readWide(file), exampleDocument()) << "written into the directory of that name";
        VantrelXML back;
        EXPECT_EQ(back.iLoad_XML_File(c.directory, "doc.xml"), 1) << back.sGetLastErrormsg();
        EXPECT_EQ(back.iIsValid_XML_File("", c.directory + "\\doc.xml"), 1);
        EXPECT_EQ(back.iGetAllResults(1, "Pressure", 1, "Data", 1, c.directory + "\\table.txt"), 1);
        EXPECT_NE(readWide(wide(dir.path()) + L"\\" + name + L"\\table.txt"), "<cannot open>");
    }
    EXPECT_EQ(cases.size(), lost ? 1u : 2u);
}

TEST(WindowsNames, PathLongerThanMaxPathLoadsSavesAndWritesATable) {
    TempDir dir;
    std::string deep = dir.path();
    // Directories are made one level at a time, since CreateDirectoryW creates just the last one.
    // Each step adds 40 characters: from 60 the path grows to 100, 140 and so on, and stops at 300
    // after six steps.
    while (deep.size() < 300) {
        deep += "\\a-directory-name-of-forty-characters-xx";
        ASSERT_TRUE(::CreateDirectoryW(longForm(deep).c_str(), nullptr)) << deep.size();
    }
    // The 8 is the length of "\\doc.xml".
    ASSERT_GT(deep.size() + 8, static_cast<std::size_t>(MAX_PATH));
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    EXPECT_EQ(x.iSave_XML_File(deep, "doc.xml"), 1) << x.sGetLastErrormsg();
    EXPECT_EQ(readWide(longForm(deep + "\\doc.xml")), exampleDocument());
    // The first save created the file; this one has to replace an existing file, which is a
    // different route.
    EXPECT_EQ(x.iSave_XML_File(deep, "doc.xml"), 1) << "replacing it works too";
    VantrelXML back;
    EXPECT_EQ(back.iLoad_XML_File(deep, "doc.xml"), 1) << back.sGetLastErrormsg();
    EXPECT_EQ(back.iLoad_XML_File("", deep + "\\doc.xml"), 1);
    EXPECT_EQ(back.iGetAllResults(1, "Pressure", 1, "Data", 1, deep + "\\table.txt"), 1);
    EXPECT_NE(readWide(longForm(deep + "\\table.txt")), "<cannot open>");
    EXPECT_EQ(back.iLoad_XML_File(deep, "missing.xml"), -1000);
    // The message carries the path as the caller gave it, without the prefix for long paths.
    EXPECT_EQ(back.sGetLastErrormsg(), "FILE_NOT_EXIST:" + deep + "\\missing.xml");
}

// --- a save whose process is killed -----------------------------------------

// This test program started as the saving child of the test below: it
// writes the first part of a long text to the file named in the variable,
// says so through a marker file, and waits to be killed.
const char* const kChildVariable = "VANTRELXML_TEST_SAVE_UNTIL_KILLED";

// In an ordinary run the variable is unset and this returns false at once. In the child it does
// not return: the callback sleeps forever, so the save is stopped after its data went out and
// before the new file could be put in place.
bool runAsSavingChildWhenAsked() {
    const char* target = std::getenv(kChildVariable);
    if (!target) return false;
    const std::string path = target;
    vx::writeFileSafely(path, [&](const vx::ChunkSink& sink) {
        const std::string part(3 << 20, 'x');  // more than one block: some of it is on disk
        sink(part.data(), part.size());
        // Written after the sink has returned, so the parent kills the child no earlier than that.
        writeFile(path + ".started", "");
        ::Sleep(INFINITE);
    });
    // Should the save return early, this ends the process before it can run any tests.
    std::_Exit(3);  // not reached
}
// Initialised at namespace scope, hence before main: the child enters its save without reaching
// the test runner.
const bool kIsSavingChild = runAsSavingChildWhenAsked();

TEST(WindowsKilledSave, OldFileStaysWholeAndTheNextSaveLeavesOnlyTheFile) {
    ASSERT_FALSE(kIsSavingChild);
    TempDir dir;
    const std::string target = dir.file("doc.xml");
    writeFile(target, exampleDocument());

    wchar_t self[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    // The child inherits this process's environment, so the variable is set just around its start.
    // The parent is unaffected, having evaluated kIsSavingChild long before.
    ASSERT_TRUE(::SetEnvironmentVariableW(wide(kChildVariable).c_str(), wide(target).c_str()));
    // Quoted for a program path with spaces. The filter excludes all tests, a second barrier
    // against the child running them. CreateProcessW may write into this buffer, so it must not be
    // const.
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_filter=-*";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    // Kept in a variable so that the environment is restored before a failed assertion can leave
    // the test.
    const BOOL started =
        ::CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child);
    ::SetEnvironmentVariableW(wide(kChildVariable).c_str(), nullptr);
    ASSERT_TRUE(started);
    bool writing = false;
    // Up to 300 looks 50 ms apart, about 15 seconds, for the marker file.
    for (int i = 0; i < 300 && !writing; ++i) {
        writing = ::GetFileAttributesW(wide(target + ".started").c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!writing) ::Sleep(50);
    }
    ::TerminateProcess(child.hProcess, 9);
    ::WaitForSingleObject(child.hProcess, 10000);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    // Asserted after the kill, so a child that never wrote its marker is not left running. The
    // wait before it matters because termination is asynchronous, and the child's open files are
    // released only when it has ended.
    ASSERT_TRUE(writing) << "the child never began to save";
    ::DeleteFileW(wide(target + ".started").c_str());

    EXPECT_EQ(readFile(target), exampleDocument()) << "the old file is whole";
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_File(dir.path(), "doc.xml"), 1);
    // The edit makes the new text differ from the old, so finding it later proves the save wrote.
    // Success is 0 here, but 1 for loading and saving.
    ASSERT_EQ(x.iEdit_SystemToolGroup_Parameter("Project", "Name=Project", "after the kill"), 0);
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), 1);
    EXPECT_NE(readFile(target).find("after the kill"), std::string::npos);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.xml"}) << "the killed save's temporary is gone";
}

}  // namespace
