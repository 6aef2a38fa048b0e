#include "Memory.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace bench {
namespace {

// The directory of the running program.
std::string programDirectory() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string self(path, static_cast<std::size_t>(n));
    const auto slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

// A word in single quotes for the shell.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

}  // namespace

bool measureLoadMemory(const std::string& loader, const std::string& file, LoadMemory& memory) {
    const std::string command =
        quoted(programDirectory() + "/vantrelxml_bench_memory") + " " + quoted(loader) + " " + quoted(file);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> probe(::popen(command.c_str(), "r"), &::pclose);
    if (!probe) {
        std::fprintf(stderr, "cannot run %s\n", command.c_str());
        return false;
    }
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, probe.get()) != nullptr &&
                      std::sscanf(line, "before_kb=%ld peak_kb=%ld after_kb=%ld", &memory.beforeKb, &memory.peakKb,
                                  &memory.afterKb) == 3;
    const int status = ::pclose(probe.release());
    if (!read || status != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", command.c_str(), status);
        return false;
    }
    return true;
}

}  // namespace bench
