// SPDX-License-Identifier: MIT
// Which records of a tree break a validity rule, and why: the same rules
// the records' isValid tests apply, one fault for each broken rule, in the
// order the tree holds the records (the document's parts, then each
// structure with its blocks and their records).
#ifndef VANTRELXML_MODEL_VALIDITYFAULTS_H
#define VANTRELXML_MODEL_VALIDITYFAULTS_H

#include <string>
#include <vector>

#include "Records.h"
#include "SourcePosition.h"

namespace Vantrel {

struct RecordFault {
    SourcePosition at;      // of the record's element (its parent's for a missing part)
    std::string address;    // the tool's address syntax: "structure=1/component=Valve:3"
    std::string element;    // the element's local name
    std::string attribute;  // the attribute at fault, "" for a missing part
    std::string message;    // "TypeOfComponent missing", "Id 'x' is not an integer"
};

std::vector<RecordFault> validityFaults(const SystemTool& root);

}  // namespace Vantrel

#endif
