// SPDX-License-Identifier: MIT
#include "ReadFile.h"

#include "../os/FileSystem.h"
#include "Exception.h"

namespace rwsf {

std::string rwsfReadFile(const std::string& path) {
    std::string text, error;
    if (!vx::readRegularFile(path, text, error)) throw Exception(error);
    return text;
}

}  // namespace rwsf
