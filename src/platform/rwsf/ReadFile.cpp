#include "ReadFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "Exception.h"

namespace rwsf {

std::string rwsfReadFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw Exception("cannot open " + path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw Exception("not a regular file: " + path);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw Exception("cannot open " + path + ": " + std::strerror(errno));

    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    text.resize(got);
    // The file may have grown since stat: read on to its end.
    char chunk[65536];
    while (!std::ferror(file.get()) && !std::feof(file.get())) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        text.append(chunk, n);
        if (n == 0) break;
    }
    if (std::ferror(file.get())) throw Exception("cannot read " + path);
    return text;
}

}  // namespace rwsf
