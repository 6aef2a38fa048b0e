// Lookups of the control and result blocks: the controls and results of a
// structure, the records that hold the result and result group lists, and
// the groups below a control or a result. Each level takes only its first
// match.
#ifndef VANTRELXML_BLOCKS_BLOCKLOOKUP_H
#define VANTRELXML_BLOCKS_BLOCKLOOKUP_H

#include <optional>
#include <string>
#include <vector>

#include "../structures/StructureLookup.h"

namespace vx {

// The first control with that type text and Id (Id 0 is no wildcard).
Vantrel::Control* findControl(VantrelXML& x, int structureId, const std::string& type, int id);

// The first group of the control with that type (control groups have no
// Id), or null.
Vantrel::ControlGroup* findControlGroup(VantrelXML& x, int structureId, const std::string& controlType, int controlId,
                                        const std::string& groupType);

// The sequence record that holds a structure's results; empty when the
// structure is missing or its result block holds no such record.
std::optional<Vantrel::ResultBlockSequenceType> findResultSequence(VantrelXML& x, int structureId);
std::optional<Vantrel::ResultBlockSequenceType> resultSequenceIn(const Vantrel::SystemStructure& structure);

// The first result with that type text and Id, or null.
Vantrel::Result* findResult(VantrelXML& x, int structureId, const std::string& type, int id);

// The sequence record that holds a result's groups; empty when the
// structure, its result list, the result or the record is missing.
std::optional<Vantrel::ResultSequenceType> findResultGroupSequence(VantrelXML& x, int structureId,
                                                                   const std::string& resultType, int resultId);

// The first group of the result with that type and Id, or null. The pointer
// stays valid until the result's group list changes.
Vantrel::ResultGroup* findResultGroup(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                                      const std::string& groupType, int groupId);

}  // namespace vx

#endif
