// SPDX-License-Identifier: MIT
// The children of each level of a document, listed through the library's
// count and attribute methods. Every list is bounded by the level's count,
// so no lookup by index strays into a later element with the same Id.
#ifndef VANTRELXML_TOOL_WALK_H
#define VANTRELXML_TOOL_WALK_H

#include <string>
#include <vector>

class VantrelXML;

namespace cli {

struct Item {
    std::string type;  // empty for structures
    int id = 0;        // as the library reads it (0 for control groups)
};

std::vector<Item> structures(VantrelXML& doc);
std::vector<Item> systemGroups(VantrelXML& doc, int structure);
std::vector<Item> components(VantrelXML& doc, int structure);
std::vector<Item> componentGroups(VantrelXML& doc, int structure, const Item& component);
std::vector<Item> controls(VantrelXML& doc, int structure);
std::vector<Item> controlGroups(VantrelXML& doc, int structure, const Item& control);
std::vector<Item> results(VantrelXML& doc, int structure);
std::vector<Item> resultGroups(VantrelXML& doc, int structure, const Item& result);
std::vector<Item> globalGroups(VantrelXML& doc);
std::vector<Item> sysInfoGroups(VantrelXML& doc);
std::vector<Item> progInfoGroups(VantrelXML& doc);

// The type of the system tool group (empty when the document has none).
std::string toolGroupType(VantrelXML& doc);

}  // namespace cli

#endif
