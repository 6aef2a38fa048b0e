// SPDX-License-Identifier: MIT
// The short path by which the tool names a group of parameter entries:
//
//   tool                                   the system tool group
//   global=TYPE[:ID]                       a global parameter group
//   sysinfo=TYPE[:ID]                      a system information group
//   proginfo=TYPE[:ID]                     a program information group
//   structure=ID                           the structure's own entries
//   structure=ID/system=TYPE[:ID]          a system group
//   structure=ID/component=TYPE[:ID]/group=TYPE[:ID]
//   structure=ID/control=TYPE[:ID]/group=TYPE      (control groups have no Id)
//   structure=ID/result=TYPE[:ID]/group=TYPE[:ID]
//
// Without ":ID" the first element of that type is meant. A backslash takes
// the next character literally, so types holding "/", ":" or "\" can be
// named ("a\/b", "x\:y").
#ifndef VANTRELXML_TOOL_ADDRESS_H
#define VANTRELXML_TOOL_ADDRESS_H

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Kind { Tool, Global, SysInfo, ProgInfo, Structure, System, Component, Control, Result, Group };

struct Segment {
    Kind kind;
    std::string type;       // empty for the tool group and structures
    std::optional<int> id;  // absent: the first of the type
};

struct Address {
    std::vector<Segment> segments;  // as written, checked for a valid shape

    // What kind of group the address names: the last segment's kind, or for
    // a "group" segment the kind of element it belongs to.
    Kind owner() const;
};

// What an address is for: a group of entries (get, set, ...), or a record
// to create or remove, which may also be a component, control or result
// itself (structure=ID/component=TYPE:ID).
enum class AddressUse { EntryGroup, Record };

// Parses and checks the shape; throws Failure (usage) naming what is wrong.
Address parseAddress(const std::string& text, AddressUse use = AddressUse::EntryGroup);

// The name a kind is written with ("component"), and the kind of a name;
// false for a name that is no kind.
const char* kindName(Kind kind);
bool kindNamed(const std::string& name, Kind& kind);

// The text of one segment (e.g. "component=Valve:3"), escaping as needed.
std::string segmentText(const Segment& s);

// The whole path up to and including segment `count - 1`.
std::string pathText(const std::vector<Segment>& segments, std::size_t count);

// One-line summary of the syntax for messages and --help.
extern const char* const kAddressHelp;

}  // namespace cli

#endif
