// SPDX-License-Identifier: MIT
#include "Input.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#if defined(_WIN32)
#  include <filesystem>
#else
#  include <fcntl.h>
#  include <poll.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

#include "Text.h"

namespace cli {
namespace {

std::string parentDirectory(const std::string& file) {
#if defined(_WIN32)
    const std::size_t slash = file.find_last_of("\\/");  // both separators Windows knows
#else
    const std::size_t slash = file.find_last_of('/');
#endif
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

#if !defined(_WIN32)
// A FIFO or pipe read to its end. Opened without waiting: a read that finds
// nothing at all means no writer has it open (a writer that has not written
// yet makes the read wait instead). A writer that is opening the FIFO just
// now gets a moment to arrive; after that a FIFO nobody writes is refused
// rather than waited for.
std::optional<std::string> readStream(const std::string& file, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = systemSays(errno);
        return std::nullopt;
    }
    constexpr int kWriterGraceMs = 500;
    std::string text;
    bool waited = false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            waited = true;
            continue;
        }
        if (got == 0 && !waited && text.empty()) {
            waited = true;
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, kWriterGraceMs) > 0) continue;
            break;
        }
        if (got == 0) break;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {  // EWOULDBLOCK is EAGAIN here
            problem = systemSays(errno);
            ::close(fd);
            return std::nullopt;
        }
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, -1) < 0 && errno != EINTR) {
            problem = systemSays(errno);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    if (text.empty()) {
        problem = "a FIFO without a writer (or an empty stream)";
        return std::nullopt;
    }
    return text;
}

#endif

}  // namespace

std::string displayName(const std::string& file) { return isStandardStream(file) ? "<stdin>" : file; }

std::string unreadable(const std::string& file) {
    // The reader's own messages name the path; the tool says the reason
    // alone, after the file name.
#if defined(_WIN32)
    // Paths arrive in UTF-8 (see WindowsConsole.h); the narrow runtime
    // functions would read them in the ANSI code page.
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::u8path(file), error);
    if (error || !std::filesystem::exists(status)) return systemSays(ENOENT);
    if (std::filesystem::is_directory(status)) return systemSays(EISDIR);
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    return "";
#else
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return systemSays(errno);
    if (S_ISDIR(st.st_mode)) return systemSays(EISDIR);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (::access(file.c_str(), R_OK) != 0) return systemSays(errno);
    return "";
#endif
}

std::optional<std::string> readText(const std::string& file, std::string& problem, Streams streams) {
    if (isStandardStream(file)) {
#if !defined(_WIN32)  // Windows has no endless devices (NUL reads as empty)
        // A device on standard input (</dev/zero) never ends; a terminal,
        // a pipe and a file do.
        struct stat in {};
        if (::fstat(STDIN_FILENO, &in) == 0 && (S_ISCHR(in.st_mode) || S_ISBLK(in.st_mode)) &&
            ::isatty(STDIN_FILENO) != 1) {
            problem = "standard input is a device, not a document";
            return std::nullopt;
        }
#endif
        std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            problem = "cannot read standard input";
            return std::nullopt;
        }
        return text;
    }
#if defined(_WIN32)
    (void)streams;  // named pipes are not files on Windows
    const std::filesystem::path path = std::filesystem::u8path(file);
#else
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISFIFO(st.st_mode) && streams == Streams::Read)
        return readStream(file, problem);
    const std::string& path = file;
#endif
    problem = unreadable(file);
    if (!problem.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = systemSays(errno);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "cannot read the file";
        return std::nullopt;
    }
    return text;
}

bool isRegularFile(const std::string& file) {
#if defined(_WIN32)
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(file), error);
#else
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
#endif
}

std::string writeProblem(const std::string& file) {
#if defined(_WIN32)
    namespace fs = std::filesystem;
    std::error_code error;
    const auto status = fs::status(fs::u8path(file), error);
    if (fs::is_directory(status)) return systemSays(EISDIR);
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return "read-only file";
    const std::string dir = parentDirectory(file);
    const auto dirStatus = fs::status(fs::u8path(dir), error);
    if (!fs::exists(dirStatus)) return "directory " + dir + ": " + systemSays(ENOENT);
    if (!fs::is_directory(dirStatus)) return dir + " is not a directory";
    return "";
#else
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return systemSays(EISDIR);
        if (::access(file.c_str(), W_OK) != 0) return systemSays(errno);
    }
    const std::string dir = parentDirectory(file);
    if (::stat(dir.c_str(), &st) != 0) return "directory " + dir + ": " + systemSays(errno);
    if (!S_ISDIR(st.st_mode)) return dir + " is not a directory";
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "directory " + dir + ": " + systemSays(errno);
    return "";
#endif
}

}  // namespace cli
