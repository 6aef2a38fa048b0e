// SPDX-License-Identifier: MIT
// Joining a directory text and a file name, and finding the directory part
// of a path: the same rules on every system, each with its own separator.
#include "FileSystem.h"

namespace vx {

std::string joinPath(const std::string& directory, const std::string& fileName) {
    if (directory.empty()) return fileName;
    return directory + kPathSeparator + fileName;
}

std::string directoryPart(const std::string& fileName) {
    const auto last = fileName.rfind(kPathSeparator);
    if (last == std::string::npos || last == 0) return std::string(".") + kPathSeparator;
    return fileName.substr(0, last);
}

}  // namespace vx
