// SPDX-License-Identifier: MIT
#include "Resolver.h"

#include "Failure.h"
#include "VantrelXML.h"

namespace cli {

// Returns the first match in list order. For the items A:3 and A:0, asking for type A with Id 0
// gives index 0 with zeroMatchesAny and index 1 without it.
std::optional<std::size_t> findItem(const std::vector<Item>& items, const std::string& type, std::optional<int> id,
                                    bool zeroMatchesAny, bool byIdOnly) {
    // An absent Id always takes the first candidate. This also guards the *id below, which is read
    // only when there is one.
    const bool anyId = !id || (zeroMatchesAny && *id == 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!byIdOnly && items[i].type != type) continue;
        if (anyId || items[i].id == *id) return i;
    }
    return std::nullopt;
}

namespace {

const char* what(Kind k) {
    switch (k) {
    case Kind::Global: return "global parameter group";
    case Kind::SysInfo: return "system information group";
    case Kind::ProgInfo: return "program information group";
    case Kind::Structure: return "structure";
    case Kind::System: return "system group";
    case Kind::Component: return "component";
    case Kind::Control: return "control";
    case Kind::Result: return "result";
    default: return "group";
    }
}

}  // namespace

// Always throws, and pick() relies on that when it uses its result without a further check. For
// the segment component=Valve:3 the message begins "no component Valve:3" and then names the path
// before it.
void notFound(const std::vector<Segment>& path, std::size_t at) {
    const std::string text = segmentText(path[at]);
    // Without a "=" find() gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    const std::string name = text.substr(text.find('=') + 1);
    std::string message = std::string("no ") + what(path[at].kind) + " " + name;
    if (at > 0) message += " in " + pathText(path, at);
    throw Failure(kNotFound, message);
}

namespace {

// Looks up segment `at` of `path` in `items`; on success fixes the Id the
// segment resolved to, so that later messages and the group's path name it.
Item pick(std::vector<Segment>& path, std::size_t at, const std::vector<Item>& items, bool zeroMatchesAny,
          std::size_t& index) {
    Segment& seg = path[at];
    const bool structure = seg.kind == Kind::Structure;
    const auto found = findItem(items, seg.type, seg.id, zeroMatchesAny, structure);
    if (!found) notFound(path, at);
    // The index goes into the group's position, while the item returned serves the library's calls
    // by type and Id.
    index = *found;
    Item item = items[*found];
    // Control groups have no Id; everything else shows the one it has.
    if (!(at == 2 && path[1].kind == Kind::Control)) seg.id = item.id;
    return item;
}

}  // namespace

// Walks the address from the outside in, each step searching the list that the step before it
// opened. The address must have at least one segment, and three when it names a component, control
// or result, because path[2] is read without a check of the length.
Resolved resolve(VantrelXML& doc, const Address& address) {
    // A copy, because pick() writes the resolved Ids into it and the caller's address stays as
    // given.
    std::vector<Segment> path = address.segments;
    Resolved r;
    vantrelxml::GroupPosition at;
    switch (path[0].kind) {
    // The tool group is the only one of its kind, so there is nothing to look up and `at` keeps
    // its initial value.
    case Kind::Tool: r.group = toolGroup(doc); break;
    case Kind::Global:
        r.groupItem = pick(path, 0, globalGroups(doc), true, at.group);
        r.group = globalGroup(doc, r.groupItem);
        at.kind = vantrelxml::GroupKind::Global;
        break;
    case Kind::SysInfo:
        r.groupItem = pick(path, 0, sysInfoGroups(doc), false, at.group);
        r.group = sysInfoGroup(doc, r.groupItem);
        at.kind = vantrelxml::GroupKind::SystemInformation;
        break;
    case Kind::ProgInfo:
        r.groupItem = pick(path, 0, progInfoGroups(doc), false, at.group);
        r.group = progInfoGroup(doc, r.groupItem);
        at.kind = vantrelxml::GroupKind::ProgramInformation;
        break;
    default: {
        // The calls below use the Id that was found, not the one asked for, which may be absent.
        r.structure = pick(path, 0, structures(doc), false, at.structure).id;
        const int s = r.structure;
        if (path.size() == 1) {
            r.group = structureEntries(doc, s);
            at.kind = vantrelxml::GroupKind::Structure;
            break;
        }
        switch (path[1].kind) {
        case Kind::System:
            r.groupItem = pick(path, 1, systemGroups(doc, s), false, at.group);
            r.group = systemGroup(doc, s, r.groupItem);
            at.kind = vantrelxml::GroupKind::System;
            break;
        case Kind::Component:
            r.element = pick(path, 1, components(doc, s), false, at.element);
            // Only the groups of a component, like the global ones, accept 0 for the first of the
            // type. The flags in this function must stay in step with the Reach flags in the
            // outline.
            r.groupItem = pick(path, 2, componentGroups(doc, s, r.element), true, at.group);
            r.group = componentGroup(doc, s, r.element, r.groupItem);
            at.kind = vantrelxml::GroupKind::Component;
            break;
        case Kind::Control:
            r.element = pick(path, 1, controls(doc, s), false, at.element);
            r.groupItem = pick(path, 2, controlGroups(doc, s, r.element), false, at.group);
            r.group = controlGroup(doc, s, r.element, r.groupItem);
            at.kind = vantrelxml::GroupKind::Control;
            break;
        default:
            r.element = pick(path, 1, results(doc, s), false, at.element);
            r.groupItem = pick(path, 2, resultGroups(doc, s, r.element), false, at.group);
            r.group = resultGroup(doc, s, r.element, r.groupItem);
            at.kind = vantrelxml::GroupKind::Result;
            break;
        }
    }
    }
    // Built last, when each segment looked up has its final Id, so the path names the record
    // actually found.
    r.group.path = pathText(path, path.size());
    r.group.position = at;
    return r;
}

}  // namespace cli
