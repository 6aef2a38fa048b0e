// SPDX-License-Identifier: MIT
#include "ReadFile.h"

#include "../os/FileSystem.h"
#include "Exception.h"

namespace rwsf {

// Turns the failure message of vx::readRegularFile into a thrown Exception, so a normal return
// means the read succeeded.
vx::FileBytes readWholeFile(const std::string& path) {
    vx::FileBytes text;
    std::string error;
    if (!vx::readRegularFile(path, text, error)) throw Exception(error);
    return text;
}

}  // namespace rwsf
