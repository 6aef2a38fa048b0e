/*
 * Each lookup walks down from the root one level at a time and returns a pointer into the
 * document's own lists, so callers work on the stored record. A null from an upper level ends the
 * walk before a lower list is read.
 */
#include "StructureLookup.h"

namespace vx {

Vantrel::SystemStructure* findStructure(VantrelXML& x, int id) {
    for (auto& s : VantrelXMLAccess::root(x).getSystemStructureVector())
        if (readId(s.getId()) == id) return &s;
    return nullptr;
}

Vantrel::SystemGroup* findSystemGroup(VantrelXML& x, int structureId, const std::string& type, int id) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    return s ? find(s->getSystemBlock().getSystemGroupVector(), type, id) : nullptr;
}

Vantrel::Component* findComponent(VantrelXML& x, int structureId, const std::string& type, int id) {
    Vantrel::SystemStructure* s = findStructure(x, structureId);
    return s ? find(s->getSystemBlock().getComponentVector(), type, id) : nullptr;
}

Vantrel::ComponentGroup* findComponentGroup(VantrelXML& x, int structureId, const std::string& componentType,
                                            int componentId, const std::string& groupType, int groupId) {
    Vantrel::Component* c = findComponent(x, structureId, componentType, componentId);
    // Only the group level gets the wildcard rule: with componentId 0 the component's Id must
    // still read as 0.
    return c ? find(c->getComponentGroupVector(), groupType, groupId, IdRule::ZeroMatchesAny) : nullptr;
}

}  // namespace vx
