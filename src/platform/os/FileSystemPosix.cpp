// SPDX-License-Identifier: MIT
// The file system on POSIX systems; Linux-only calls are used where the
// system has them and skipped otherwise.
//
// The file, in order:
//   1. Tests on a path: pathExists, isReadOnlyFile.
//   2. Helpers of a save: FileDescriptor, writeAll, directoryOf,
//      resolveLinks (the file a path reaches), newFileMode.
//   3. Temporary files: their names, stale ones and their removal, the
//      lock, unnamed files (O_TMPFILE) and their link, named ones.
//   4. The old file's owner, group and mode on the new one.
//   5. A save through a temporary file renamed over the target
//      (replaceThroughTemporary).
//   6. A save in place (cutBackTo, writeInPlace) and whether the directory
//      lets a new file replace the old one (mayReplaceIn).
//   7. Reading a whole file (readRegularFile, with huge-page advice).
//   8. The system's write calls (kSystemWriteCalls, the table a test
//      replaces) and writeFileSafely, which chooses between 5 and 6.
#include "BlockWriter.h"
#include "FileSystem.h"
#include "PosixWriteCalls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isReadOnlyFile(const std::string& path) {
    if (::access(path.c_str(), R_OK) != 0) return false;  // cannot be opened for reading: not tested
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// A file descriptor that is closed when it goes, through the write calls
// when it was given them (a save's descriptors), else directly.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1, const PosixWriteCalls* calls = nullptr) : m_fd(fd), m_calls(calls) {}
    ~FileDescriptor() {
        if (m_fd >= 0) closeNow(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    void reset(int fd) {
        if (m_fd >= 0) closeNow(m_fd);
        m_fd = fd;
    }
    // Closes now and tells whether the system reported an error (a
    // delayed write error of a network file system shows up here).
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || closeNow(fd) == 0 || errno == EINTR;
    }

private:
    int closeNow(int fd) const { return m_calls ? m_calls->closeFile(m_calls->context, fd) : ::close(fd); }

    int m_fd;
    const PosixWriteCalls* m_calls;
};

bool writeAll(const PosixWriteCalls& os, int fd, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = os.writeFile(os.context, fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that writing to `path` reaches: symbolic links are followed one
// by one, the last one also when the file it names does not exist yet.
bool resolveLinks(const PosixWriteCalls& os, const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (os.statLink(os.context, target.c_str(), &st) != 0) return errno == ENOENT;  // nothing there: a new file
        if (!S_ISLNK(st.st_mode)) return true;
        char link[PATH_MAX];
        const ssize_t n = os.readLink(os.context, target.c_str(), link, sizeof link);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link) return false;
        const std::string named(link, static_cast<std::size_t>(n));
        if (named[0] == '/') {
            target = named;
        } else {
            target = directoryOf(target);
            target += '/';
            target += named;
        }
    }
    errno = ELOOP;
    return false;
}

// The bits a new file gets from the process's file-creation mask. The mask
// is read, never set: setting it to learn it would race with other threads.
// Where it cannot be read, a new file is for its owner only.
mode_t newFileMode() {
    mode_t mask = 077;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value & 0777);
                break;
            }
        }
        std::fclose(status);
    }
    return 0666 & ~mask;
}

// --- temporary files -------------------------------------------------------
//
// A temporary file gets a name only when it is complete (unnamed files) or
// for the whole save (named ones). The name is short, so that a target whose
// name is as long as the file system allows can still be saved, and the same
// for every save of one target, so that the next save finds what a killed one
// left. A save holds a lock on its temporary file; the lock goes with the
// process, so a temporary file nobody holds is stale and is removed.

std::string hex(std::uint64_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return text;
}

std::uint64_t nameHash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

std::string temporaryName(const std::string& target, int variant, std::mt19937_64& random) {
    const auto slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string name = directoryOf(target) + "/.vx" + hex(nameHash(base), 12);
    if (variant > 0) name += "-" + hex(random(), 8);  // another save of the same target is running
    return name + ".tmp";
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void removeIfStale(const PosixWriteCalls& os, const std::string& name) {
    FileDescriptor fd(os.openFile(os.context, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0), &os);
    struct stat held {};
    if (fd.get() < 0 || os.statFile(os.context, fd.get(), &held) != 0 || !S_ISREG(held.st_mode)) return;
    if (os.lockFile(os.context, fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a save is writing it
    struct stat now {};
    if (os.statLink(os.context, name.c_str(), &now) == 0 && sameFile(now, held))
        os.unlinkPath(os.context, name.c_str());
}

bool isHexRun(std::string_view text, std::size_t at, std::size_t length) {
    if (at + length > text.size()) return false;
    for (std::size_t i = at; i < at + length; ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f'))) return false;
    return true;
}

// A name temporaryName gives: ".vx", 12 hex digits, maybe "-" and 8 more, ".tmp".
bool isTemporaryName(std::string_view name) {
    if (name.compare(0, 3, ".vx") != 0 || !isHexRun(name, 3, 12)) return false;
    std::string_view rest = name.substr(15);
    if (!rest.empty() && rest[0] == '-') {
        if (!isHexRun(rest, 1, 8)) return false;
        rest = rest.substr(9);
    }
    return rest == ".tmp";
}

// Every stale temporary file in the directory: named temporary files are
// the way of file systems without unnamed ones, where every save of any file
// there passes this way.
void removeStaleTemporaries(const PosixWriteCalls& os, const std::string& directory) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir.get()))
        if (isTemporaryName(entry->d_name)) removeIfStale(os, directory + "/" + entry->d_name);
}

// Takes the lock and checks that `name` still is the file `fd` holds (a
// stale-file removal of another save may have come between).
bool lockAndConfirm(const PosixWriteCalls& os, int fd, const std::string& name) {
    struct stat held {
    }, now{};
    return os.lockFile(os.context, fd, LOCK_EX | LOCK_NB) == 0 && os.statFile(os.context, fd, &held) == 0 &&
           os.statLink(os.context, name.c_str(), &now) == 0 && sameFile(held, now);
}

struct Temporary {
    explicit Temporary(const PosixWriteCalls& os) : fd(-1, &os) {}
    FileDescriptor fd;
    std::string name;  // empty while the file has no name
};

bool unnamedFilesUsable(const PosixWriteCalls& os) {
#if defined(O_TMPFILE)
    return os.accessPath(os.context, "/proc/self/fd", X_OK) == 0;  // linking one goes through its /proc entry
#else
    return false;
#endif
}

// 0 when the directory gave an unnamed file, else the reason (errno).
int openUnnamed(const PosixWriteCalls& os, const std::string& directory, mode_t mode, Temporary& t) {
#if defined(O_TMPFILE)
    t.fd.reset(os.openFile(os.context, directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (t.fd.get() < 0) return errno;
    os.lockFile(os.context, t.fd.get(), LOCK_EX | LOCK_NB);  // held from before it has a name
    return 0;
#else
    (void)os;
    (void)directory;
    (void)mode;
    (void)t;
    return EOPNOTSUPP;
#endif
}

// 0 when a named temporary file was made, else the reason (errno).
int openNamed(const PosixWriteCalls& os, const std::string& target, mode_t mode, Temporary& t,
              std::mt19937_64& random) {
    removeStaleTemporaries(os, directoryOf(target));
    for (int variant = 0; variant < 16; ++variant) {
        const std::string name = temporaryName(target, variant, random);
        t.fd.reset(os.openFile(os.context, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (t.fd.get() < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        if (lockAndConfirm(os, t.fd.get(), name)) {
            t.name = name;
            return 0;
        }
        t.fd.reset(-1);
    }
    return EEXIST;
}

// Gives a complete unnamed file its temporary name.
bool linkUnnamed(const PosixWriteCalls& os, const std::string& target, Temporary& t, std::mt19937_64& random) {
    const std::string self = "/proc/self/fd/" + std::to_string(t.fd.get());
    for (int variant = 0; variant < 16; ++variant) {
        const std::string name = temporaryName(target, variant, random);
        if (variant == 0) removeIfStale(os, name);
        if (os.linkPath(os.context, AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            t.name = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Owner, group and permission bits of the old file on the new one, where
// the process may. When the group cannot be kept, the new file's group (the
// saver's) gets no more than the old file gave to everyone else.
bool takeOverOwnership(const PosixWriteCalls& os, int fd, const struct stat* old) {
    if (!old) return os.changeMode(os.context, fd, newFileMode()) == 0;
    mode_t mode = old->st_mode & 07777;
    if (old->st_uid != os.effectiveUser(os.context) || old->st_gid != os.effectiveGroup(os.context)) {
        if (os.changeOwner(os.context, fd, old->st_uid, old->st_gid) != 0 &&
            os.changeOwner(os.context, fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
            const mode_t group = (mode >> 3) & 7, others = mode & 7;
            mode = (mode & ~static_cast<mode_t>(070)) | ((group & others) << 3);
        }
    }
    return os.changeMode(os.context, fd, mode) == 0;
}

enum class Replaced { Done, Failed, NoTemporary };

// The text into a temporary file beside the target, then renamed over it.
Replaced replaceThroughTemporary(const PosixWriteCalls& os, const std::string& target, const struct stat* old,
                                 const TextProducer& produce, Temporaries kind) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::string directory = directoryOf(target);
    // Nobody but the owner may read the text while it is written, and not
    // even the owner where the old file did not let them.
    const mode_t mode = old ? (old->st_mode & 0600) : 0600;
    Temporary t(os);
    int why = EOPNOTSUPP;
    const bool unnamed = kind == Temporaries::UnnamedWherePossible && unnamedFilesUsable(os);
    if (unnamed) why = openUnnamed(os, directory, mode, t);
    if (why != 0 && why != EACCES && why != EPERM && why != EROFS && why != ENOSPC && why != EDQUOT)
        why = openNamed(os, target, mode, t, random);  // no unnamed files here
    if (why != 0) {
        errno = why;
        return Replaced::NoTemporary;
    }
    // Only a named file can be left behind by an exception; an unnamed one
    // goes when its descriptor is closed.
    struct RemoveOnFailure {
        const PosixWriteCalls& os;
        Temporary& t;
        bool keep = false;
        ~RemoveOnFailure() {
            if (!keep && !t.name.empty()) os.unlinkPath(os.context, t.name.c_str());
        }
    } guard{os, t};

    // Each block's write-back starts at once, so the final flush has little
    // left to do and a large save does not fill the page cache first.
    const int fd = t.fd.get();
    off_t offset = 0;
    BlockWriter writer([&os, fd, &offset](const char* p, std::size_t n) {
        const bool written = writeAll(os, fd, p, n);
#if defined(__linux__) && defined(SYNC_FILE_RANGE_WRITE)
        // only a hint to start the write-back: its result changes nothing
        if (written) ::sync_file_range(fd, offset, static_cast<off_t>(n), SYNC_FILE_RANGE_WRITE);
#endif
        offset += static_cast<off_t>(n);
        return written;
    });
    produce([&](const char* p, std::size_t n) { writer.add(p, n); });
    bool ok = writer.finish();
    if (ok) ok = takeOverOwnership(os, t.fd.get(), old);
    if (ok) ok = os.syncFile(os.context, t.fd.get()) == 0;
    if (ok && t.name.empty()) ok = linkUnnamed(os, target, t, random);
    if (ok) ok = os.renamePath(os.context, t.name.c_str(), target.c_str()) == 0;
    if (!ok) return Replaced::Failed;
    guard.keep = true;
    FileDescriptor dir(os.openFile(os.context, directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), &os);
    if (dir.get() >= 0) os.syncFile(os.context, dir.get());  // the new name itself is durable
    return Replaced::Done;
}

// Gives a file written in place its old length back after a failure; the
// errno of the failure is kept.
void cutBackTo(const PosixWriteCalls& os, int fd, off_t length) {
    const int why = errno;
    struct stat now {};
    if (os.statFile(os.context, fd, &now) == 0 && now.st_size > length) os.truncateFile(os.context, fd, length);
    errno = why;
}

// The whole text first; then, over the old content, so that nothing is
// touched before the text exists and the space for it is reserved.
bool writeInPlace(const PosixWriteCalls& os, const std::string& target, bool regular, const TextProducer& produce) {
    std::string text;
    produce([&](const char* p, std::size_t n) { text.append(p, n); });
    // A FIFO without a reader waits for one, as a shell's redirection does.
    FileDescriptor fd(os.openFile(os.context, target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0), &os);
    if (fd.get() < 0) return false;
    if (!regular) return writeAll(os, fd.get(), text.data(), text.size()) && fd.close();
    struct stat st {};
    if (os.statFile(os.context, fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!text.empty()) {
        const int reserved = os.reserveSpace(os.context, fd.get(), 0, static_cast<off_t>(text.size()));
        if (reserved != 0) {
            cutBackTo(os, fd.get(), st.st_size);  // a reservation may have grown the file part-way
            errno = reserved;
            return false;
        }
    }
    bool ok = writeAll(os, fd.get(), text.data(), text.size());
    // Reserving grew a file shorter than the text: a write that failed gives
    // the file its old length back, so a failure before the first byte
    // leaves the old file as it was instead of followed by zero bytes.
    if (!ok) cutBackTo(os, fd.get(), st.st_size);
    if (ok) ok = os.truncateFile(os.context, fd.get(), static_cast<off_t>(text.size())) == 0;
    if (ok) ok = os.syncFile(os.context, fd.get()) == 0;
    return fd.close() && ok;
}

// Whether the process may put a new file in place of `old` in `directory`:
// it must be allowed to create files there and, in a directory with the
// sticky bit (such as /tmp), to replace a file that is not its own.
bool mayReplaceIn(const PosixWriteCalls& os, const std::string& directory, const struct stat& old) {
    if (os.accessPath(os.context, directory.c_str(), W_OK | X_OK) != 0) return false;
    struct stat dir {};
    if (os.statPath(os.context, directory.c_str(), &dir) != 0) return false;
    const uid_t me = os.effectiveUser(os.context);
    return !(dir.st_mode & S_ISVTX) || me == 0 || me == old.st_uid || me == dir.st_uid;
}

}  // namespace

namespace {

// Asks for transparent huge pages under the 2 MiB-aligned inside of a large
// buffer that nothing has touched yet: a large file then costs a few page
// faults per 2 MiB instead of one per 4 KiB. Only advice; where the system
// has no such pages it changes nothing.
void adviseHugePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHugePage - 1);
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // NOLINT: an address
#else
    (void)data, (void)size;
#endif
}

// Reads `length` bytes of `fd` from `from` into `data + from`: 0, the errno
// of a failed read, or -1 when the file ends first.
int readPart(int fd, char* data, std::size_t from, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, data + from + got, length - got, static_cast<off_t>(from + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return -1;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

// Reads the first `size` bytes of `fd` into `data`, a large file in up to
// eight parts of whole 2 MiB steps, each read by a thread of its own: most of a large
// read is the kernel's work (clearing the fresh pages, copying from the
// page cache), and so it runs on several cores. A part whose thread cannot
// be started is read here. The result as readPart's.
int readInParts(int fd, char* data, std::size_t size) {
    constexpr std::size_t kHugePage = std::size_t(2) << 20, kLeastPart = std::size_t(4) << 20, kMostParts = 8;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t parts = std::min({kMostParts, cores, size / kLeastPart});
    if (parts < 2) return readPart(fd, data, 0, size);
    // Part i is [start(i), start(i + 1)); the last one runs to the end.
    const std::size_t step = (size / parts + kHugePage - 1) & ~(kHugePage - 1);
    const auto start = [&](std::size_t i) { return i == parts ? size : std::min(size, i * step); };
    std::vector<int> results(parts, 0);
    std::vector<std::thread> threads;
    threads.reserve(parts);  // nothing may throw once a thread runs
    for (std::size_t i = 1; i < parts; ++i) {
        const std::size_t from = start(i), length = start(i + 1) - from;
        try {
            threads.emplace_back(
                [fd, data, from, length, &results, i] { results[i] = readPart(fd, data, from, length); });
        } catch (const std::exception&) {
            results[i] = readPart(fd, data, from, length);
        }
    }
    results[0] = readPart(fd, data, 0, start(1));
    for (std::thread& t : threads) t.join();
    for (const int result : results)
        if (result != 0) return result;
    return 0;
}

}  // namespace

bool readRegularFile(const std::string& path, FileBytes& bytes, std::string& error) {
    // Opened without waiting (a FIFO would block an ordinary open) and
    // judged by what was opened, not by an earlier look at the path.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path;
        return false;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    // Straight into the text, at the size seen, then on to the end, which
    // may lie further if the file grew (each read says where it reads, so
    // the parts below need no common position).
    // The buffer is not filled first: each page is touched once, by the
    // read.
    FileBytes text(FileBytes::roomForFile(static_cast<std::size_t>(st.st_size)));
    // Not the room beyond: untouched, it stays unbacked, and a huge page
    // would back it.
    adviseHugePages(text.data(), static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // The size seen, in parts at once; a file that came out shorter (it
    // shrank meanwhile) is read again from the start, as it now is.
    const int parts = readInParts(fd.get(), text.data(), static_cast<std::size_t>(st.st_size));
    if (parts > 0) {
        error = "cannot read " + path + ": " + std::strerror(parts);
        return false;
    }
    if (parts == 0) got = static_cast<std::size_t>(st.st_size);
    text.setSize(got);
    char chunk[65536];
    for (;;) {
        const bool full = got == text.capacity();  // past the size seen: a chunk at a time
        const ssize_t n = full ? ::pread(fd.get(), chunk, sizeof chunk, static_cast<off_t>(got))
                               : ::pread(fd.get(), text.data() + got, text.capacity() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + path + ": " + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        if (full) text.append(chunk, static_cast<std::size_t>(n));
        got += static_cast<std::size_t>(n);
        text.setSize(got);
    }
    bytes = std::move(text);
    return true;
}

namespace {

// The system's own write calls.
const PosixWriteCalls kSystemWriteCalls = {
    nullptr,
    [](void*, const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    [](void*, int fd) { return ::close(fd); },
    [](void*, int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
    [](void*, int fd) { return ::fsync(fd); },
    [](void*, int fd, struct stat* st) { return ::fstat(fd, st); },
    [](void*, const char* path, struct stat* st) { return ::stat(path, st); },
    [](void*, const char* path, struct stat* st) { return ::lstat(path, st); },
    [](void*, const char* path, char* buffer, std::size_t size) { return ::readlink(path, buffer, size); },
    [](void*, const char* path, int mode) { return ::access(path, mode); },
    [](void*, int fd, int operation) { return ::flock(fd, operation); },
    [](void*, int fromDir, const char* from, int toDir, const char* to, int flags) {
        return ::linkat(fromDir, from, toDir, to, flags);
    },
    [](void*, const char* from, const char* to) { return ::rename(from, to); },
    [](void*, const char* path) { return ::unlink(path); },
    [](void*, int fd, uid_t user, gid_t group) { return ::fchown(fd, user, group); },
    [](void*, int fd, mode_t mode) { return ::fchmod(fd, mode); },
    [](void*, int fd, off_t offset, off_t length) { return ::posix_fallocate(fd, offset, length); },
    [](void*, int fd, off_t length) { return ::ftruncate(fd, length); },
    [](void*) { return ::geteuid(); },
    [](void*) { return ::getegid(); },
};

}  // namespace

const PosixWriteCalls& systemWriteCalls() { return kSystemWriteCalls; }

bool writeFileSafely(const std::string& path, const TextProducer& produce, Temporaries temporaries) {
    return writeFileSafely(path, produce, temporaries, kSystemWriteCalls);
}

bool writeFileSafely(const std::string& path, const TextProducer& produce, Temporaries temporaries,
                     const PosixWriteCalls& os) {
    std::string target;
    if (!resolveLinks(os, path, target)) return false;
    struct stat old {};
    const bool exists = os.statPath(os.context, target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && S_ISDIR(old.st_mode)) return false;
    if (exists && !S_ISREG(old.st_mode)) return writeInPlace(os, target, false, produce);
    // A rename would split the links of a file with several, and cannot be
    // made where no file may be created.
    if (exists && (old.st_nlink > 1 || !mayReplaceIn(os, directoryOf(target), old)))
        return writeInPlace(os, target, true, produce);
    const Replaced replaced = replaceThroughTemporary(os, target, exists ? &old : nullptr, produce, temporaries);
    if (replaced == Replaced::NoTemporary && exists && (errno == EACCES || errno == EPERM))
        return writeInPlace(os, target, true, produce);
    return replaced == Replaced::Done;
}

}  // namespace vx
