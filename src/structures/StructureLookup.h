// Lookups of the structures and the records below them: each level takes
// only its first match.
#ifndef VANTRELXML_STRUCTURES_STRUCTURELOOKUP_H
#define VANTRELXML_STRUCTURES_STRUCTURELOOKUP_H

#include <string>

#include "../document/Access.h"
#include "../document/RecordLists.h"

namespace vx {

// The first structure whose Id reads as `id`, or null. Later structures
// with the same Id are never reached by Id.
Vantrel::SystemStructure* findStructure(VantrelXML& x, int id);

// The first system group of the first structure with `structureId` whose
// type text is `type` and whose Id reads as `id` (Id 0 is no wildcard).
Vantrel::SystemGroup* findSystemGroup(VantrelXML& x, int structureId, const std::string& type, int id);

// The first component with that type text and Id (Id 0 is no wildcard).
Vantrel::Component* findComponent(VantrelXML& x, int structureId, const std::string& type, int id);

// The first group of that type in the first matching component; group Id 0
// takes the first group of the type whatever its Id, or one without an Id.
Vantrel::ComponentGroup* findComponentGroup(VantrelXML& x, int structureId, const std::string& componentType,
                                            int componentId, const std::string& groupType, int groupId);

}  // namespace vx

#endif
