// SPDX-License-Identifier: MIT
#include "StructureLookup.h"

namespace vx {

Vantrel::SystemStructure* findStructure(VantrelXML& x, int id) {
    // The element is returned by address, so the pointer holds only until the vector changes.
    for (auto& s : VantrelXMLAccess::root(x).getSystemStructureVector())
        if (hasStructureId(s, id)) return &s;
    return nullptr;
}

}  // namespace vx
