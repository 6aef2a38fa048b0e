// SPDX-License-Identifier: MIT
// create, remove and copy-structure: records made and deleted through the
// library's own add, delete and copy methods.
#include "Address.h"
#include "Commands.h"
#include "Document.h"
#include "Failure.h"
#include "Latin1.h"
#include "Resolver.h"
#include "VantrelXML.h"

namespace cli {
namespace {

// Type texts go to the library as they stand; one that a document cannot
// hold is refused before the library is asked.
void checkTypes(const Address& a) {
    // Parent segments are checked along with the new record's own, so a bad type anywhere in the
    // path is a usage error, not a failed lookup.
    for (const Segment& s : a.segments) {
        if (!isUtf8(s.type)) throw Failure(kUsage, "the type '" + s.type + "' is not valid UTF-8");
        // DEL is refused with the characters below 0x20. The bytes of longer UTF-8 characters are
        // 0x80 or more and pass, since the cast keeps them from turning negative.
        for (char c : s.type)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                throw Failure(kUsage, "the type of " + segmentText(s) + " holds a control character");
    }
}

// The element or group a segment names among `items`; throws "no ..." naming
// the path so far.
Item find(const std::vector<Segment>& path, std::size_t at, const std::vector<Item>& items, bool zeroMatchesAny) {
    const Segment& seg = path[at];
    // The last argument is true only for a structure, which is named by its Id alone, as in
    // structure=3.
    const auto found = findItem(items, seg.type, seg.id, zeroMatchesAny, seg.kind == Kind::Structure);
    // notFound has to throw, because the next line dereferences `found`.
    if (!found) notFound(path, at);
    // The item carries the type and Id of the record found; callers pass these to the library
    // instead of the segment's own, whose Id may be absent.
    return items[*found];
}

// The same lookup as find, but it answers instead of throwing, so create can refuse a duplicate
// before it asks the library to add.
bool exists(const std::vector<Segment>& path, std::size_t at, const std::vector<Item>& items, bool zeroMatchesAny) {
    const Segment& seg = path[at];
    return findItem(items, seg.type, seg.id, zeroMatchesAny, seg.kind == Kind::Structure).has_value();
}

int needId(const Address& a, const Segment& s) {
    if (!s.id)
        throw Failure(kUsage, "a new " + segmentText(s) + " needs an Id: " + segmentText(s) + ":ID in '" +
                                  pathText(a.segments, a.segments.size()) + "'");
    return *s.id;
}

// The library's answer to an add or delete, as the tool's status.
void check(int code, const std::string& what) {
    // Zero and positive codes all count as success. The two codes with a status or wording of
    // their own are tested before the general message for the remaining negative ones.
    if (code >= 0) return;
    if (code == -10004) throw Failure(kNotFound, what + ": " + meaning(code));
    // The library answers "not valid" for a text it refuses to store.
    if (code == -10000) throw Failure(kUsage, what + ": the library refuses a type or Id text (-10000)");
    throw Failure(kUsage, what + ": " + meaning(code) + " (" + std::to_string(code) + ")");
}

// The kind of the first segment and the length of the path choose the library call: one segment
// for a top-level record, two for an element of a structure, three for a group inside an element.
// Parents must exist already and are looked up with find; the new record must not exist. The
// single add call comes last in its branch, so a refusal before it leaves the document as it was.
void create(VantrelXML& doc, const Address& a) {
    const std::vector<Segment>& p = a.segments;
    const std::string text = pathText(p, p.size());
    const Segment& last = p.back();
    if (p[0].kind == Kind::Tool)
        throw Failure(kUsage, "every document has its one system tool group; it is not created");
    // Every new record but a component group (whose Id is optional) and a
    // control group (which has none) needs its Id.
    const bool optionalId = p.size() == 3 && p[1].kind != Kind::Result;
    // A missing Id is refused before the document is searched. The later needId calls on the same
    // segment therefore only fetch the value.
    if (!optionalId) needId(a, last);
    auto refuseExisting = [&](bool there) {
        if (there) throw Failure(kUsage, text + " exists already");
    };
    switch (p[0].kind) {
    case Kind::Global:
        refuseExisting(exists(p, 0, globalGroups(doc), false));
        return check(doc.iAdd_GlobalParameterGroup(last.type, needId(a, last)), "cannot create " + text);
    case Kind::SysInfo:
        refuseExisting(exists(p, 0, sysInfoGroups(doc), false));
        return check(doc.iAdd_SystemInformationGroup(last.type, needId(a, last)), "cannot create " + text);
    case Kind::ProgInfo:
        refuseExisting(exists(p, 0, progInfoGroups(doc), false));
        return check(doc.iAdd_ProgramInformationGroup(last.type, needId(a, last)), "cannot create " + text);
    default: break;
    }
    if (p.size() == 1) {
        refuseExisting(exists(p, 0, structures(doc), false));
        // With one segment, p[0] is also the last one, whose Id was checked above, so the
        // dereference holds.
        return check(doc.iAdd_SystemStructure(*p[0].id), "cannot create " + text);
    }
    // A missing structure throws here; it is not created along the way.
    const int s = find(p, 0, structures(doc), false).id;
    const Kind element = p[1].kind;
    if (p.size() == 2) {
        switch (element) {
        case Kind::System:
            refuseExisting(exists(p, 1, systemGroups(doc, s), false));
            return check(doc.iAdd_SystemGroup(s, last.type, needId(a, last)), "cannot create " + text);
        case Kind::Component:
            refuseExisting(exists(p, 1, components(doc, s), false));
            return check(doc.iAdd_Component(s, last.type, needId(a, last)), "cannot create " + text);
        case Kind::Control:
            refuseExisting(exists(p, 1, controls(doc, s), false));
            return check(doc.iAdd_Control(s, last.type, needId(a, last)), "cannot create " + text);
        // What is left after system, component and control is taken as a result, here and in the
        // three-segment switch below.
        default:
            refuseExisting(exists(p, 1, results(doc, s), false));
            return check(doc.iAdd_Result(s, last.type, needId(a, last)), "cannot create " + text);
        }
    }
    switch (element) {
    case Kind::Component: {
        const Item c = find(p, 1, components(doc, s), false);
        const std::vector<Item> groups = componentGroups(doc, s, c);
        // No Id and Id 0 are different cases: without one the library's shorter overload is
        // called, while ":0" gives an Id that holds 0 and takes the call further down.
        if (!last.id) {
            refuseExisting(exists(p, 2, groups, false));
            return check(doc.iAdd_ComponentGroup(s, c.type, c.id, last.type), "cannot create " + text);
        }
        refuseExisting(findItem(groups, last.type, last.id, false).has_value());
        return check(doc.iAdd_ComponentGroup(s, c.type, c.id, last.type, *last.id), "cannot create " + text);
    }
    case Kind::Control: {
        const Item c = find(p, 1, controls(doc, s), false);
        refuseExisting(exists(p, 2, controlGroups(doc, s, c), false));
        // A control group is known by its type within the control, so no Id goes to the library,
        // neither here nor in remove.
        return check(doc.iAdd_ControlGroup(s, c.type, c.id, last.type), "cannot create " + text);
    }
    default: {
        const Item r = find(p, 1, results(doc, s), false);
        refuseExisting(exists(p, 2, resultGroups(doc, s, r), false));
        return check(doc.iAdd_ResultGroup(s, r.type, r.id, last.type, needId(a, last)), "cannot create " + text);
    }
    }
}

// Follows the same path shapes as create, but each level has to be found, the last one included. A
// missing record is thus reported with the path down to it, and the library is asked to delete
// only what the lookup returned.
void remove(VantrelXML& doc, const Address& a) {
    const std::vector<Segment>& p = a.segments;
    const std::string text = pathText(p, p.size());
    Item g;
    switch (p[0].kind) {
    case Kind::Tool: throw Failure(kUsage, "every document has its one system tool group; it is not removed");
    case Kind::Global:
        // Global parameter groups and component groups are looked up with zeroMatchesAny set, the
        // other kinds without it; create leaves it off throughout. The delete call uses the Id of
        // the group found, not the one typed.
        g = find(p, 0, globalGroups(doc), true);
        return check(doc.iDelete_GlobalParameterGroup(g.type, g.id), "cannot remove " + text);
    case Kind::SysInfo:
        g = find(p, 0, sysInfoGroups(doc), false);
        return check(doc.iDelete_SystemInformationGroup(g.type, g.id), "cannot remove " + text);
    case Kind::ProgInfo:
        g = find(p, 0, progInfoGroups(doc), false);
        return check(doc.iDelete_ProgramInformationGroup(g.type, g.id), "cannot remove " + text);
    default: break;
    }
    const int s = find(p, 0, structures(doc), false).id;
    if (p.size() == 1) return check(doc.iDelete_SystemStructure(s), "cannot remove " + text);
    const Kind element = p[1].kind;
    // Unlike the three kinds below, a system group has no length test: it is itself the record to
    // delete, not an element with groups under it.
    if (element == Kind::System) {
        g = find(p, 1, systemGroups(doc, s), false);
        return check(doc.iDelete_SystemGroup(s, g.type, g.id), "cannot remove " + text);
    }
    if (element == Kind::Component) {
        const Item c = find(p, 1, components(doc, s), false);
        if (p.size() == 2) return check(doc.iDelete_Component(s, c.type, c.id), "cannot remove " + text);
        g = find(p, 2, componentGroups(doc, s, c), true);
        return check(doc.iDelete_ComponentGroup(s, c.type, c.id, g.type, g.id), "cannot remove " + text);
    }
    if (element == Kind::Control) {
        const Item c = find(p, 1, controls(doc, s), false);
        if (p.size() == 2) return check(doc.iDelete_Control(s, c.type, c.id), "cannot remove " + text);
        g = find(p, 2, controlGroups(doc, s, c), false);
        return check(doc.iDelete_ControlGroup(s, c.type, c.id, g.type), "cannot remove " + text);
    }
    // As in create, the kind left over is a result.
    const Item r = find(p, 1, results(doc, s), false);
    if (p.size() == 2) return check(doc.iDelete_Result(s, r.type, r.id), "cannot remove " + text);
    g = find(p, 2, resultGroups(doc, s, r), false);
    return check(doc.iDelete_ResultGroup(s, r.type, r.id, g.type, g.id), "cannot remove " + text);
}

// A structure Id from the command line, checked as an address part is.
// A structure Id given on its own (copy-structure FROM TO), read as an address
// reads it; a refusal names the argument as the user typed it.
int structureId(const std::string& text, const char* argument) {
    try {
        return *parseAddress("structure=" + text).segments[0].id;
    } catch (const Failure&) {
        // The parser's own message is dropped, since it would be about "structure=abc" where the
        // user typed only "abc".
        throw Failure(kUsage, std::string(argument) + " '" + text + "' is not an integer (a structure Id)");
    }
}

// Loads, changes and saves once. A Failure thrown by `change` skips the save, so neither the input
// file nor the output is written.
template <class Change>
int changeRecords(const Options& o, Change change) {
    VantrelXML doc;
    load(doc, o.file);
    change(doc);
    return saveChanged(doc, o.output.empty() ? o.file : o.output);
}

}  // namespace

void createRecord(VantrelXML& doc, const Address& a) {
    // runCreate makes this check before it loads the file; a change file's lines come in through
    // here instead and need it too.
    checkTypes(a);
    create(doc, a);
}

// Types are not checked here: they are only compared with those in the document, never stored.
void removeRecord(VantrelXML& doc, const Address& a) { remove(doc, a); }

int runCreate(const Options& o) {
    const Address a = parseAddress(o.address, AddressUse::Record);
    checkTypes(a);
    // Calls create directly, as the types were checked above.
    return changeRecords(o, [&](VantrelXML& doc) { create(doc, a); });
}

int runRemove(const Options& o) {
    const Address a = parseAddress(o.address, AddressUse::Record);
    return changeRecords(o, [&](VantrelXML& doc) { remove(doc, a); });
}

int runCopyStructure(const Options& o) {
    const int from = structureId(o.from, "FROM");
    const int to = structureId(o.to, "TO");
    return changeRecords(o, [&](VantrelXML& doc) {
        // Both checks use this one list, taken before the copy. With FROM and TO both 1, the first
        // check passes and the second refuses, so a structure cannot be copied onto itself.
        const std::vector<Item> list = structures(doc);
        if (!findItem(list, "", from, false, true)) throw Failure(kNotFound, "no structure " + std::to_string(from));
        // The copy must not repeat an Id: only the first of two could be reached.
        if (findItem(list, "", to, false, true))
            throw Failure(kUsage, "structure=" + std::to_string(to) + " exists already");
        check(doc.iCopy_SystemStructure(from, to), "cannot copy structure=" + std::to_string(from));
    });
}

}  // namespace cli
