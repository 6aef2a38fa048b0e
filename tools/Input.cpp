#include "Input.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>

#if defined(_WIN32)
#  include <filesystem>
#else
#  include <sys/stat.h>
#  include <unistd.h>
#endif

#include "Text.h"
#include "rwsf/Exception.h"
#include "rwsf/ReadFile.h"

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

}  // namespace

std::string displayName(const std::string& file) { return isStandardStream(file) ? "<stdin>" : file; }

std::optional<std::string> readText(const std::string& file, std::string& problem) {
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
    // The reader's own messages name the path; the tool says the reason
    // alone, after the file name.
#if defined(_WIN32)
    // Paths arrive in UTF-8 (see WindowsConsole.h); the narrow runtime
    // functions would read them in the ANSI code page.
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::u8path(file), error);
    if (error || !std::filesystem::exists(status)) {
        problem = systemSays(ENOENT);
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        problem = systemSays(EISDIR);
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "not a regular file";
        return std::nullopt;
    }
#else
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        problem = systemSays(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        problem = systemSays(EISDIR);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    if (::access(file.c_str(), R_OK) != 0) {
        problem = systemSays(errno);
        return std::nullopt;
    }
#endif
    try {
        return rwsf::rwsfReadFile(file);
    } catch (const rwsf::Exception& e) {
        problem = e.why();
        const std::string prefix = "cannot open " + file + ": ";
        if (problem.compare(0, prefix.size(), prefix) == 0) problem = problem.substr(prefix.size());
        return std::nullopt;
    }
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
