// SPDX-License-Identifier: MIT
// Lookups of the records that hold the result and result group lists. The
// records in the lists are found by ElementList<Kind>::find (BlockKinds.h).
#ifndef VANTRELXML_BLOCKS_BLOCKLOOKUP_H
#define VANTRELXML_BLOCKS_BLOCKLOOKUP_H

#include <optional>
#include <string>

#include "../document/StructureLookup.h"

namespace vx {

// The sequence record that holds a structure's results; empty when the
// structure is missing or its result block holds no such record.
std::optional<Vantrel::ResultBlockSequenceType> findResultSequence(VantrelXML& x, int structureId);
std::optional<Vantrel::ResultBlockSequenceType> resultSequenceIn(const Vantrel::SystemStructure& structure);

// The sequence record that holds a result's groups; empty when the
// structure, its result list, the result or the record is missing.
std::optional<Vantrel::ResultSequenceType> findResultGroupSequence(VantrelXML& x, int structureId,
                                                                   const std::string& resultType, int resultId);

}  // namespace vx

#endif
