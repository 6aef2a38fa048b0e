/*
 * Answers path questions and replaces files for loading and saving through POSIX calls. A
 * replacement resolves a symbolic link, writes a temporary file beside the target, then sets its
 * mode, flushes, closes and renames it. Each step runs only while the earlier ones succeeded,
 * except the close, which must happen regardless.
 */
#include "FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

std::string joinPath(const std::string& directory, const std::string& fileName) {
    if (directory.empty()) return fileName;
    return directory + kPathSeparator + fileName;
}

std::string directoryPart(const std::string& fileName) {
    const auto last = fileName.rfind(kPathSeparator);
    if (last == std::string::npos || last == 0) return std::string(".") + kPathSeparator;
    // "out/a.xml" has its last separator at 3, giving "out" without the separator.
    return fileName.substr(0, last);
}

bool pathExists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a dangling link counts as missing, while a directory counts as
    // existing.
    return ::stat(path.c_str(), &st) == 0;
}

bool isReadOnlyFile(const std::string& path) {
    if (::access(path.c_str(), R_OK) != 0) return false;  // cannot be opened for reading: not tested
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // access succeeds for a privileged user even on mode 0444, so the write bits are tested too.
    return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

namespace {

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop advances by n and goes on with the
        // rest.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file next to `target`, opened exclusively; its name goes to `name`.
int createTemporaryBeside(const std::string& target, std::string& name) {
    const auto slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The suffix needs 22 bytes: a dot, 16 hex digits, ".tmp" and the terminator.
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        name = dir;
        name.append(".").append(base).append(suffix);
        // 0666 lets the process's umask decide the bits of a new file.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name collision is worth another random name; any other error ends the search with
        // -1.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool replaceFileAtomically(const std::string& path, const std::string& text) {
    // Write through a symbolic link to the file it names, so the link stays.
    std::string target = path;
    struct stat linkStat {};
    if (::lstat(path.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved)) target = resolved;
    }

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Renaming over a device or pipe would replace it with a plain file, so only regular files are
    // accepted.
    if (exists && !S_ISREG(old.st_mode)) return false;

    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text);
    // The umask shaped the new file's mode, so the old bits are copied before the rename makes it
    // visible.
    if (ok && exists) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // Flushed before the rename; otherwise a crash could leave the target's name on incomplete
    // data.
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace vx
