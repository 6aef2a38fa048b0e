// SPDX-License-Identifier: MIT
// The file system on Windows, through the wide (UTF-16) Win32 functions.
//
// Paths arrive as char texts: valid UTF-8 is read as UTF-8, anything else in
// the process's ANSI code page, which is what older Windows programs pass.
// A path too long for the classic limit is handed to the system in its
// \\?\ form, so long paths work without the caller's help.
//
// The file, in order:
//   1. Paths: UTF-8 / ANSI to UTF-16 and back, the \\?\ form of long
//      paths, the text of a system error.
//   2. Handles and writing: Handle, writeAll, inspect (what stands at a
//      path). Every call of a save goes through the Win32WriteCalls table
//      it is given (section 7); the read path calls the system directly.
//   3. Temporary files: their names and the removal of stale ones.
//   4. Putting the new file in place: holds by other programs, the wait
//      for them, ReplaceFileW / MoveFileExW (putInPlace), and the temporary
//      file itself.
//   5. A save in place (writeInPlace) for what cannot be replaced.
//   6. The interface: pathExists, isReadOnlyFile, readRegularFile,
//      writeFileSafely.
//   7. The system's write calls (kSystemWriteCalls, the table a test
//      replaces entries of) and writeFileSafely with a table.
#include "BlockWriter.h"
#include "FileSystem.h"
#include "Win32WriteCalls.h"

#include <windows.h>

#include <cstdint>
#include <random>
#include <string_view>

namespace vx {
namespace {

// The classic MAX_PATH less room for a file name inside a directory: from
// this length on a path goes to the system in its \\?\ form.
constexpr std::size_t kLongPathFrom = 248;

std::wstring toWide(std::string_view text, UINT codePage, DWORD flags) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int wide = ::MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    if (wide <= 0) return {};
    std::wstring out(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(codePage, flags, text.data(), length, out.data(), wide);
    return out;
}

std::string toUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), bytes, nullptr, nullptr);
    return out;
}

// A caller's text as UTF-16: UTF-8 when it is valid UTF-8, else the ANSI
// code page (which reads every byte).
std::wstring widen(const std::string& text) {
    std::wstring wide = toWide(text, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (wide.empty() && !text.empty()) wide = toWide(text, CP_ACP, 0);
    return wide;
}

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The form of `path` to give the wide functions: as it stands while it is
// short (or, with `full`, its full form: ReplaceFileW wants one); a long one
// in its full form with the \\?\ (or \\?\UNC\) prefix, which lifts the length
// limit but takes no relative parts, so the full form is made first.
std::wstring systemPath(const std::string& path, bool full = false) {
    std::wstring wide = widen(path);
    if ((!full && wide.size() < kLongPathFrom) || wide.empty() || wide.compare(0, 4, L"\\\\?\\") == 0) return wide;
    const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return wide;
    std::wstring whole(needed, L'\0');
    const DWORD got = ::GetFullPathNameW(wide.c_str(), needed, whole.data(), nullptr);
    if (got == 0 || got >= needed) return wide;
    whole.resize(got);
    if (whole.size() < kLongPathFrom) return whole;
    if (whole.size() > 2 && isSeparator(whole[0]) && isSeparator(whole[1]))
        return L"\\\\?\\UNC\\" + whole.substr(2);  // \\server\share\...
    return L"\\\\?\\" + whole;
}

std::string lastErrorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD n =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n > 0 && buffer ? std::wstring(buffer, n) : std::wstring();
    if (buffer) ::LocalFree(buffer);
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return "system error " + std::to_string(code);
    return toUtf8(text);
}

// A handle that is closed, through the table of calls it came from, when it
// goes.
class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE, const Win32WriteCalls& os = systemWriteCalls())
        : m_os(os), m_h(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return m_h; }
    void reset(HANDLE h) {
        close();
        m_h = h;
    }
    bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
    bool close() {
        const HANDLE h = m_h;
        m_h = INVALID_HANDLE_VALUE;
        return h == INVALID_HANDLE_VALUE || m_os.closeHandle(m_os.context, h) != 0;
    }

private:
    const Win32WriteCalls& m_os;
    HANDLE m_h;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool writeAll(const Win32WriteCalls& os, HANDLE h, const char* p, std::size_t left) {
    while (left > 0) {
        const DWORD chunk = left > (DWORD(1) << 30) ? (DWORD(1) << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!os.writeFile(os.context, h, p, chunk, &written) || written == 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

// What stands at a path, looked at through a handle that asks for nothing
// but its attributes, so a file that another program holds open is seen too.
struct Target {
    bool exists = false;
    bool directory = false;
    bool disk = true;  // a file on a disk, not a device or a pipe
    DWORD attributes = 0;
    DWORD links = 1;
    LONGLONG size = -1;  // of a file on a disk; -1 while unknown
};

bool inspect(const Win32WriteCalls& os, const std::wstring& path, Target& target) {
    const DWORD attributes = os.getAttributes(os.context, path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = ::GetLastError();
        if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND) return true;  // a new file
        // A device name such as NUL has no attributes but opens.
    } else {
        target.exists = true;
        target.attributes = attributes;
        target.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (target.directory) return true;
    }
    Handle h(os.createFile(os.context, path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, 0), os);
    if (!h.valid()) return target.exists;
    target.exists = true;
    ::SetLastError(NO_ERROR);
    const DWORD type = os.getFileType(os.context, h.get());
    // An unknown type is a failure only when the system says so.
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) return false;
    target.disk = type == FILE_TYPE_DISK;
    if (!target.disk) return true;
    // Without the number of links a replace could split a file's links.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!os.getFileInformation(os.context, h.get(), &info)) return false;
    target.links = info.nNumberOfLinks;
    target.size = static_cast<LONGLONG>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    return true;
}

// --- temporary files -------------------------------------------------------
//
// A save writes a temporary file beside the target: ".vx", 12 hex digits
// made from the target's name, "-", 8 random hex digits, ".tmp". The save
// holds it open without delete sharing while it writes, so another save
// cannot remove it; one that a killed save left nobody holds, and the next
// save of the same target removes it.

std::wstring hex(std::uint64_t value, int digits) {
    std::wstring text(static_cast<std::size_t>(digits), L'0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = L"0123456789abcdef"[value & 15];
    return text;
}

std::uint64_t nameHash(std::wstring_view text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the UTF-16 units
    for (const wchar_t c : text) h = (h ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    return h;
}

std::wstring directoryOf(const std::wstring& path) {
    const auto last = path.find_last_of(L"\\/");
    if (last == std::wstring::npos) return L".";
    return path.substr(0, last);
}

std::wstring temporaryPrefix(const std::wstring& target) {
    const auto last = target.find_last_of(L"\\/");
    const std::wstring base = last == std::wstring::npos ? target : target.substr(last + 1);
    return directoryOf(target) + L"\\.vx" + hex(nameHash(base), 12) + L"-";
}

void removeStaleTemporaries(const Win32WriteCalls& os, const std::wstring& prefix) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = prefix + L"????????.tmp";
    const HANDLE search = os.findFirstFile(os.context, pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const std::wstring directory = directoryOf(prefix);
    do {
        // Fails while a running save holds the file: only stale ones go.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            os.deleteFile(os.context, (directory + L"\\" + found.cFileName).c_str());
    } while (os.findNextFile(os.context, search, &found));
    os.findClose(os.context, search);
}

// Whether a failed replace may succeed when tried again a moment later:
// another program (an editor, a virus scanner) holds the target open.
bool isPassingHold(DWORD why) {
    return why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION || why == ERROR_ACCESS_DENIED ||
           why == ERROR_UNABLE_TO_REMOVE_REPLACED || why == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

// Whether another program holds the file open in a way that forbids its
// removal (no delete sharing). Asked before each replace: a replace that
// fails on such a file may leave a stray file of its own behind (Wine's
// ReplaceFileW leaves its backup).
bool isHeldAgainstRemoval(const Win32WriteCalls& os, const std::wstring& path) {
    Handle h(os.createFile(os.context, path.c_str(), DELETE, kShareAll, OPEN_EXISTING, 0), os);
    return !h.valid() && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// About a second in all before a held target counts as refused.
constexpr int kReplaceTries = 10;
constexpr DWORD kReplacePauseMs = 100;

// Puts the complete temporary file in the target's place. ReplaceFileW
// keeps the old file's attributes, security descriptor and creation time.
bool putInPlace(const Win32WriteCalls& os, const std::wstring& temporary, const std::wstring& target, bool exists) {
    for (int attempt = 0; attempt < kReplaceTries; ++attempt) {
        if (attempt > 0) os.sleep(os.context, kReplacePauseMs);
        if (!exists) {
            if (os.moveFile(os.context, temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
            const DWORD why = ::GetLastError();
            if (why != ERROR_ALREADY_EXISTS && why != ERROR_FILE_EXISTS) {
                if (!isPassingHold(why)) return false;
                continue;
            }
            exists = true;  // made by someone else meanwhile: replace it
        }
        if (isHeldAgainstRemoval(os, target)) continue;
        if (os.replaceFile(os.context, target.c_str(), temporary.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS)) return true;
        const DWORD why = ::GetLastError();
        if (why == ERROR_FILE_NOT_FOUND) {
            exists = false;  // removed meanwhile: a plain move does
            continue;
        }
        // A name the replace cannot take (Wine's ReplaceFileW copies the
        // directory of a long path into a MAX_PATH buffer and can fail so):
        // a move over the old file, which keeps the attributes set on the
        // temporary but not the old file's security descriptor.
        if (why == ERROR_INVALID_NAME)
            return os.moveFile(os.context, temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        if (!isPassingHold(why)) return false;
    }
    return false;
}

enum class Replaced { Done, Failed, NoTemporary };

// `why` receives the system's reason when no temporary file could be made.
Replaced replaceThroughTemporary(const Win32WriteCalls& os, const std::wstring& target, const Target& old,
                                 const TextProducer& produce, DWORD& why) {
    const std::wstring prefix = temporaryPrefix(target);
    removeStaleTemporaries(os, prefix);
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::wstring name;
    Handle h(INVALID_HANDLE_VALUE, os);
    for (int variant = 0; variant < 16 && !h.valid(); ++variant) {
        name = prefix + hex(random(), 8) + L".tmp";
        // Readers may look; nobody may remove it while it is written.
        h.reset(
            os.createFile(os.context, name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
        if (!h.valid()) why = ::GetLastError();
        if (!h.valid() && why != ERROR_FILE_EXISTS) return Replaced::NoTemporary;
    }
    if (!h.valid()) return Replaced::NoTemporary;

    struct RemoveOnFailure {
        const Win32WriteCalls& os;
        const std::wstring& name;
        Handle& h;
        bool keep = false;
        ~RemoveOnFailure() {
            if (keep) return;
            h.close();
            os.deleteFile(os.context, name.c_str());
        }
    } guard{os, name, h};

    const HANDLE file = h.get();
    BlockWriter writer([&os, file](const char* p, std::size_t n) { return writeAll(os, file, p, n); });
    produce([&](const char* p, std::size_t n) { writer.add(p, n); });
    bool ok = writer.finish();
    if (ok) ok = os.flushFile(os.context, h.get()) != 0;
    if (ok) ok = h.close();
    // A hidden or system file keeps those attributes even where the system
    // would not carry them over.
    const DWORD kept = old.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (ok && old.exists && kept != 0) os.setAttributes(os.context, name.c_str(), kept);
    if (ok) ok = putInPlace(os, name, target, old.exists);
    if (!ok) return Replaced::Failed;
    guard.keep = true;
    return Replaced::Done;
}

// The whole text first, then over the old content: for a device, a pipe, a
// file with several links (a rename would split them) and a directory where
// no new file may be made.
bool writeInPlace(const Win32WriteCalls& os, const std::wstring& target, const Target& old,
                  const TextProducer& produce) {
    std::string text;
    produce([&](const char* p, std::size_t n) { text.append(p, n); });
    Handle h(
        os.createFile(os.context, target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL),
        os);
    if (!h.valid()) return false;
    if (!old.disk) return writeAll(os, h.get(), text.data(), text.size()) && h.close();
    LARGE_INTEGER size{};
    size.QuadPart = static_cast<LONGLONG>(text.size());
    // A file that grows gets its space first, so a full disk fails before
    // the old content changes; one that shrinks is cut only once the new
    // text is in.
    const bool grows = old.size < 0 || size.QuadPart > old.size;
    bool ok = !grows ||
              (os.setFilePointer(os.context, h.get(), size, FILE_BEGIN) && os.setEndOfFile(os.context, h.get()));
    LARGE_INTEGER start{};
    if (ok) ok = os.setFilePointer(os.context, h.get(), start, FILE_BEGIN) != 0;
    if (ok) ok = writeAll(os, h.get(), text.data(), text.size());
    if (!ok && grows && old.size >= 0) {
        // The old length again, so a write that failed before changing the
        // old content leaves it as it was, not followed by zeros.
        LARGE_INTEGER oldSize{};
        oldSize.QuadPart = old.size;
        if (os.setFilePointer(os.context, h.get(), oldSize, FILE_BEGIN)) os.setEndOfFile(os.context, h.get());
    }
    if (ok && !grows) ok = os.setEndOfFile(os.context, h.get()) != 0;  // just past the text
    if (ok) ok = os.flushFile(os.context, h.get()) != 0;
    return h.close() && ok;
}

}  // namespace

bool pathExists(const std::string& path) {
    return ::GetFileAttributesW(systemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isReadOnlyFile(const std::string& path) {
    // The runtime's test: a file that opens for reading and carries the
    // read-only attribute. A directory is never a read-only file.
    const std::wstring wide = systemPath(path);
    Handle h(::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!h.valid()) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.get(), &info)) return false;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool readRegularFile(const std::string& path, FileBytes& bytes, std::string& error) {
    const std::wstring wide = systemPath(path);
    // Without backup semantics a directory does not open; other programs
    // may go on reading, writing and renaming while this reads.
    Handle h(::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                           nullptr));
    if (!h.valid()) {
        const DWORD why = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            error = "not a regular file: " + path;
        } else {
            error = "cannot open " + path + ": " + lastErrorText(why);
        }
        return false;
    }
    if (::GetFileType(h.get()) != FILE_TYPE_DISK) {
        error = "not a regular file: " + path;
        return false;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h.get(), &size)) size.QuadPart = 0;
    FileBytes text(FileBytes::roomForFile(static_cast<std::size_t>(size.QuadPart)));  // not filled first
    std::size_t got = 0;
    char chunk[65536];
    for (;;) {
        const bool full = got == text.capacity();  // past the size seen: a chunk at a time
        char* into = full ? chunk : text.data() + got;
        const std::size_t room = full ? sizeof chunk : text.capacity() - got;
        const DWORD ask = room > (DWORD(1) << 30) ? (DWORD(1) << 30) : static_cast<DWORD>(room);
        DWORD n = 0;
        if (!::ReadFile(h.get(), into, ask, &n, nullptr)) {
            error = "cannot read " + path + ": " + lastErrorText(::GetLastError());
            return false;
        }
        if (n == 0) break;
        if (full) text.append(chunk, n);
        got += n;
        text.setSize(got);
    }
    bytes = std::move(text);
    return true;
}

bool writeFileSafely(const std::string& path, const TextProducer& produce, Temporaries temporaries) {
    return writeFileSafely(path, produce, temporaries, systemWriteCalls());
}

// --- the system's write calls ------------------------------------------------

namespace {

const Win32WriteCalls kSystemWriteCalls = {
    nullptr,
    [](void*, const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
        return ::CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
    },
    [](void*, HANDLE file, const void* data, DWORD size, DWORD* written) {
        return ::WriteFile(file, data, size, written, nullptr);
    },
    [](void*, HANDLE file) { return ::FlushFileBuffers(file); },
    [](void*, HANDLE handle) { return ::CloseHandle(handle); },
    [](void*, const wchar_t* path) { return ::GetFileAttributesW(path); },
    [](void*, const wchar_t* path, DWORD attributes) { return ::SetFileAttributesW(path, attributes); },
    [](void*, HANDLE file) { return ::GetFileType(file); },
    [](void*, HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
        return ::GetFileInformationByHandle(file, information);
    },
    [](void*, HANDLE file, LARGE_INTEGER distance, DWORD method) {
        return ::SetFilePointerEx(file, distance, nullptr, method);
    },
    [](void*, HANDLE file) { return ::SetEndOfFile(file); },
    [](void*, const wchar_t* replaced, const wchar_t* replacement, DWORD flags) {
        return ::ReplaceFileW(replaced, replacement, nullptr, flags, nullptr, nullptr);
    },
    [](void*, const wchar_t* from, const wchar_t* to, DWORD flags) { return ::MoveFileExW(from, to, flags); },
    [](void*, const wchar_t* path) { return ::DeleteFileW(path); },
    [](void*, const wchar_t* pattern, WIN32_FIND_DATAW* found) { return ::FindFirstFileW(pattern, found); },
    [](void*, HANDLE search, WIN32_FIND_DATAW* found) { return ::FindNextFileW(search, found); },
    [](void*, HANDLE search) { return ::FindClose(search); },
    [](void*, DWORD milliseconds) { ::Sleep(milliseconds); },
};

}  // namespace

const Win32WriteCalls& systemWriteCalls() { return kSystemWriteCalls; }

bool writeFileSafely(const std::string& path, const TextProducer& produce, Temporaries /*temporaries*/,
                     const Win32WriteCalls& os) {
    const std::wstring target = systemPath(path, true);
    Target old;
    if (target.empty() || !inspect(os, target, old) || old.directory) return false;
    if (old.exists && (!old.disk || old.links > 1)) return writeInPlace(os, target, old, produce);
    DWORD why = 0;
    const Replaced replaced = replaceThroughTemporary(os, target, old, produce, why);
    if (replaced == Replaced::NoTemporary && old.exists && why == ERROR_ACCESS_DENIED)
        return writeInPlace(os, target, old, produce);
    return replaced == Replaced::Done;
}

}  // namespace vx
