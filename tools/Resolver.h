// SPDX-License-Identifier: MIT
// Finds the group an address names in a loaded document.
#ifndef VANTRELXML_TOOL_RESOLVER_H
#define VANTRELXML_TOOL_RESOLVER_H

#include <optional>
#include <vector>

#include "Address.h"
#include "Groups.h"
#include "Walk.h"

class VantrelXML;

namespace cli {

// Position of the element the library reaches by (type, id) in `items`:
// the first of the type when no Id is given (or, where the library takes
// Id 0 as "any", when it is 0), else the first with that type and Id.
// `byIdOnly` is for structures, which have no type.
std::optional<std::size_t> findItem(const std::vector<Item>& items, const std::string& type, std::optional<int> id,
                                    bool zeroMatchesAny, bool byIdOnly = false);

// Throws Failure(kNotFound) for segment `at` of `path` that matches
// nothing: "no component Valve:3 in structure=1".
[[noreturn]] void notFound(const std::vector<Segment>& path, std::size_t at);

struct Resolved {
    EntryGroup group;
    int structure = 0;  // for addresses inside a structure
    Item element;       // the component, control or result
    Item groupItem;     // the group inside it (or the document-level group)
};

// Throws Failure(kNotFound) naming the first part of the path that matches
// nothing, e.g. "no component Valve:3 in structure=1".
Resolved resolve(VantrelXML& doc, const Address& address);

}  // namespace cli

#endif
