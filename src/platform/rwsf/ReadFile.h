// SPDX-License-Identifier: MIT
// Reading a whole file into memory.
#ifndef VANTRELXML_RWSF_READFILE_H
#define VANTRELXML_RWSF_READFILE_H

#include <string>

#include "../os/FileBytes.h"

namespace rwsf {

// The file's bytes, unchanged. Throws rwsf::Exception when the path is not a
// regular file or cannot be read.
vx::FileBytes readWholeFile(const std::string& path);

}  // namespace rwsf

#endif
