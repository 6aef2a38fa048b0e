// Lookups of the control and result blocks that build on the shared ones in
// MethodPattern.h: the records that hold the result and result group lists,
// and the groups below a control or a result.
#ifndef VANTRELXML_BLOCKS_BLOCKLOOKUP_H
#define VANTRELXML_BLOCKS_BLOCKLOOKUP_H

#include <string>

#include "../document/MethodPattern.h"

namespace vx {
namespace blocks {

// The sequence record that holds a structure's results. False when the
// structure is missing or its result block holds no such record.
bool findResultSequence(VantrelXML& x, int structureId, Vantrel::ResultBlockSequenceType& sequence);

// The sequence record that holds a result's groups. False when the
// structure, its result list, the result or the record is missing.
bool findResultGroupSequence(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                             Vantrel::ResultSequenceType& sequence);

// The first group of the result with that type and Id, or null. The pointer
// stays valid until the result's group list changes.
Vantrel::ResultGroup* findResultGroup(VantrelXML& x, int structureId, const std::string& resultType, int resultId,
                                      const std::string& groupType, int groupId);

// The first group of the control with that type (control groups have no
// Id), or null.
Vantrel::ControlGroup* findControlGroup(VantrelXML& x, int structureId, const std::string& controlType,
                                        int controlId, const std::string& groupType);

}  // namespace blocks
}  // namespace vx

#endif
