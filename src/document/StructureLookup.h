// SPDX-License-Identifier: MIT
// The structures of the document by Id: the one lookup every list below a
// structure starts from.
#ifndef VANTRELXML_DOCUMENT_STRUCTURELOOKUP_H
#define VANTRELXML_DOCUMENT_STRUCTURELOOKUP_H

#include "Access.h"
#include "RecordLists.h"

namespace vx {

// Whether a structure's Id reads as `id`.
inline bool hasStructureId(const Vantrel::SystemStructure& structure, int id) {
    return readId(structure.getId()) == id;
}

// The first structure whose Id reads as `id`, or null. Later structures
// with the same Id are never reached by Id.
Vantrel::SystemStructure* findStructure(VantrelXML& x, int id);

}  // namespace vx

#endif
