// SPDX-License-Identifier: MIT
#include "PugixmlWalk.h"

#include <cstdlib>

namespace bench::walk {

// Finds elements and entries by scanning siblings in document order, so the cost of a lookup grows
// with the position of its match. structure and typed compare the number idOf reads, and the node
// they return can go straight into another lookup or into readEntry. pugixml answers calls on a
// null node with null or empty results, so a failed step simply ends in a null node or -1.
int idOf(pugi::xml_node n) { return std::atoi(n.attribute("Id").value()); }

pugi::xml_node structure(const pugi::xml_document& doc, int id) {
    const pugi::xml_node root = doc.document_element();
    for (pugi::xml_node s = root.child("Vantrel:SystemStructure"); s; s = s.next_sibling("Vantrel:SystemStructure"))
        if (idOf(s) == id) return s;
    return pugi::xml_node();
}

pugi::xml_node typed(pugi::xml_node parent, const char* element, const char* typeAttribute, const std::string& type,
                     int id) {
    for (pugi::xml_node n = parent.child(element); n; n = n.next_sibling(element))
        if (type == n.attribute(typeAttribute).value() && idOf(n) == id) return n;
    return pugi::xml_node();
}

int readEntry(pugi::xml_node group, const std::string& name, std::string& attributes, std::string& value) {
    int position = 0;
    for (pugi::xml_node p = group.child("Vantrel:Parameter"); p; p = p.next_sibling("Vantrel:Parameter"), ++position) {
        // Skipped entries still advance the position, which counts Parameter children from 0.
        if (name != p.attribute("Name").value()) continue;
        for (pugi::xml_attribute a = p.first_attribute(); a; a = a.next_attribute()) {
            // No comma goes before the first attribute, so a caller that reuses the string has to
            // clear it first.
            if (a != p.first_attribute()) attributes += ',';
            attributes += a.name();
            attributes += '=';
            attributes += a.value();
        }
        value = p.child_value();
        return position;
    }
    return -1;
}

}  // namespace bench::walk
