// SPDX-License-Identifier: MIT
// The outline of a document: its records in document order, each with its
// address and, for groups, its entries. show prints it, diff compares two.
#ifndef VANTRELXML_TOOL_OUTLINE_H
#define VANTRELXML_TOOL_OUTLINE_H

#include <optional>
#include <string>
#include <vector>

#include "Address.h"
#include "Entries.h"

class VantrelXML;

namespace cli {

struct LoadResult;

// One line of the outline: a group with its entries, or an element with
// its groups.
struct Node {
    std::size_t indent = 0;
    Kind kind = Kind::Group;  // what the node is: its address's last part
    std::string label;        // the address part, e.g. "component=Valve:3"
    std::string address;      // the whole address
    std::string type;
    std::optional<int> id;
    bool reachable = true;  // false: repeats an earlier Id
    bool isGroup = true;
    int count = 0;  // entries of a group, groups of an element
    // Where a reachable group stands, for reading its entries by position
    // (Outline::byPosition).
    vantrelxml::GroupPosition position;
    EntryList entries;
    std::vector<Node> children;
};

struct Outline {
    std::string file;
    bool valid = false;
    std::string toolType;
    // True when the entries of the groups read the same through the view by
    // position (DocumentView::entries of Node::position) as they do listed.
    bool byPosition = false;
    Node tool;
    std::vector<Node> global, progInfo, sysInfo, structures;
};

// The outline of a loaded document; entries are listed only `withEntries`.
Outline buildOutline(VantrelXML& doc, const LoadResult& source, const std::string& file, bool withEntries);

}  // namespace cli

#endif
