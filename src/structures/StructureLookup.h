// Lookups of the groups below a structure, built from the shared ones: each
// level takes only its first match.
#ifndef VANTRELXML_STRUCTURES_STRUCTURELOOKUP_H
#define VANTRELXML_STRUCTURES_STRUCTURELOOKUP_H

#include <string>

#include "../document/MethodPattern.h"

namespace vx {

// The first system group of the first structure with `structureId` whose
// type text is `type` and whose Id reads as `id` (Id 0 is no wildcard).
inline Vantrel::SystemGroup* findSystemGroup(VantrelXML& x, int structureId, const std::string& type, int id) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    return s ? find(s->getSystemBlock().getSystemGroupVector(), type, id) : nullptr;
}

// The first group of that type in the first matching component; group Id 0
// takes the first group of the type whatever its Id, or one without an Id.
inline Vantrel::ComponentGroup* findComponentGroup(VantrelXML& x, int structureId, const std::string& componentType,
                                                   int componentId, const std::string& groupType, int groupId) {
    Vantrel::Component* c = findComponent(x, structureId, componentType, componentId);
    return c ? find(c->getComponentGroupVector(), groupType, groupId, IdRule::ZeroMatchesAny) : nullptr;
}

}  // namespace vx

#endif
