// SPDX-License-Identifier: MIT
// The Python docstrings of the raw class. The table is generated at build
// time from the doc comments of include/VantrelXML.h (scripts/
// gen-method-docs.py, with the Python-only notes of PythonNotes.txt), so the
// C++ and the Python reference say the same. A method without a docstring
// fails the import.
#include <cstring>
#include <stdexcept>
#include <string>

#include "generated/MethodDocs.h"

namespace vxpy {

const char* describe(const char* name) {
    for (const generated::MethodDoc& method : generated::kMethodDocs)
        if (std::strcmp(method.name, name) == 0) return method.text;
    throw std::logic_error(std::string("no description for the method ") + name);
}

}  // namespace vxpy
