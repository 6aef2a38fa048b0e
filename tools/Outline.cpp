// SPDX-License-Identifier: MIT
// The outline of a document, read through the class's methods or, for
// large documents, through the library's view of its records by position.
#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <unordered_set>

#include "Address.h"
#include "Document.h"
#include "Entries.h"
#include "Outline.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

// Tells which items of a list the library reaches by type and Id: the
// first with that type and Id, where an Id of 0 may stand for the first of
// the type. One pass, whatever the length of the list.
class Reach {
public:
    // The flags must match those that resolve() passes to findItem() for the same list, or the
    // outline would mark as reachable an item that its address does not lead to.
    Reach(bool zeroMatchesAny, bool byIdOnly) : m_zeroMatchesAny(zeroMatchesAny), m_byIdOnly(byIdOnly) {}
    // Call it once for each item, in list order, because the answer depends on the items already
    // seen.
    bool next(const Item& item) {
        // An empty type gives all items one shared key, so the Id alone decides.
        const std::string type = m_byIdOnly ? std::string() : item.type;
        // Both sets are updated whatever the answer, since a later item may depend on either. With
        // zeroMatchesAny, the list A:3, A:0, B:0 gives true, false, true: asking for A with Id 0
        // already finds A:3, while B:0 is the first of its type.
        const bool firstOfType = m_types.insert(type).second;
        const bool firstWithId = m_typeIds.insert({type, item.id}).second;
        return m_zeroMatchesAny && item.id == 0 ? firstOfType : firstWithId;
    }

private:
    bool m_zeroMatchesAny, m_byIdOnly;
    std::unordered_set<std::string> m_types;
    std::set<std::pair<std::string, int>> m_typeIds;
};

// Keeps the order of the records, so an index into the result is also the position of the record
// in its list.
std::vector<Item> asItems(const std::vector<vantrelxml::Record>& records) {
    std::vector<Item> items;
    items.reserve(records.size());
    for (const vantrelxml::Record& r : records) items.push_back({r.type, r.id});
    return items;
}

// The order counts as well as the content, since an index from one list is used to reach the
// record in the other.
bool sameItems(const std::vector<Item>& a, const std::vector<Item>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || a[i].id != b[i].id) return false;
    return true;
}

// Builds the outline from the library's answers by type and Id, or, for a
// large document, from its records by position. The class finds a
// structure by its Id anew on every call, so an outline of many structures
// through it would take time that grows with their square; the view by
// position reaches each record at once. That view is used only when the
// records it lists at the top read exactly as the class's methods give
// them (type texts beyond ASCII come from the class in ISO-8859-1).
class Builder {
public:
    Builder(VantrelXML& doc, const DocumentView& view, bool withEntries)
        : m_doc(doc), m_view(view), m_withEntries(withEntries) {
        // All four top-level lists must agree, in length, order, types and Ids. One difference
        // turns the view by position off for the lists, counts and entries of the whole outline,
        // so the two sources are not mixed within it.
        m_useMap = sameItems(asItems(view.records(vantrelxml::ListKind::Structures)), structures(doc)) &&
                   sameItems(asItems(view.records(vantrelxml::ListKind::Global)), globalGroups(doc)) &&
                   sameItems(asItems(view.records(vantrelxml::ListKind::ProgramInformation)), progInfoGroups(doc)) &&
                   sameItems(asItems(view.records(vantrelxml::ListKind::SystemInformation)), sysInfoGroups(doc));
    }

    bool byPosition() const { return m_useMap; }

    // The list of that kind, from the map or from the library.
    template <class FromLibrary>
    std::vector<Item> list(vantrelxml::ListKind kind, std::size_t structure, std::size_t element,
                           FromLibrary fromLibrary) const {
        // The callback runs only without the map, which spares the library's lookups by Id when
        // the records can be reached by position.
        return m_useMap ? asItems(m_view.records(kind, structure, element)) : fromLibrary();
    }

    // Expects a group whose path and position group() has already filled in. With the map only the
    // position is used.
    EntryList entriesOf(const EntryGroup& g) const {
        if (!m_useMap) return listEntries(g, &m_view);
        EntryList list;
        for (const vantrelxml::Entry& e : m_view.entries(g.position)) list.entries.push_back({e.attributes, e.value});
        return list;
    }

    // Makes the node of one group. `g` is taken by value because its path and position are set
    // here, once the address is known. `prefix` is the parent's address with its trailing "/", or
    // empty at the top level.
    Node group(std::size_t indent, Segment segment, const std::string& prefix, EntryGroup g,
               vantrelxml::GroupPosition at, bool reachable) {
        Node n;
        n.indent = indent;
        n.kind = segment.kind;
        n.label = segmentText(segment);
        n.address = prefix + n.label;
        n.type = segment.type;
        n.id = segment.id;
        n.reachable = reachable;
        // A lookup by this type and Id would give the earlier record, so nothing is read here: the
        // count stays 0, and the entries and the position stay unset.
        if (!reachable) return n;
        g.position = at;
        g.path = n.address;
        n.position = at;
        // The count is filled in even when entries are not asked for, so an outline without them
        // still tells how many there are.
        n.count = m_useMap ? static_cast<int>(m_view.entryCount(at)) : g.count();
        if (m_withEntries && n.count > 0) n.entries = entriesOf(g);
        return n;
    }

    // `make` turns an item into the library's group for it. It is called for unreachable items
    // too, but group() then leaves the result unread.
    template <class Make>
    std::vector<Node> documentGroups(Kind kind, const std::vector<Item>& items, bool zeroMatchesAny,
                                     vantrelxml::GroupKind at, Make make) {
        std::vector<Node> out;
        Reach reach(zeroMatchesAny, false);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A document-level group lies in no structure or element, so those two indexes are 0
            // and only its place in the list counts.
            vantrelxml::GroupPosition where{at, 0, 0, i};
            out.push_back(
                group(0, {kind, items[i].type, items[i].id}, "", make(items[i]), where, reach.next(items[i])));
        }
        return out;
    }

    // The components, controls or results of a structure and their groups.
    template <class Children, class Make>
    std::vector<Node> elements(std::size_t structureIndex, const std::string& prefix, Kind kind,
                               const std::vector<Item>& items, bool groupIds, bool zeroMatchesAny,
                               vantrelxml::GroupKind at, Children children, Make make) {
        std::vector<Node> out;
        // Elements are matched by their exact Id, so 0 is an Id like the others here. The
        // zeroMatchesAny argument concerns only the groups inside them.
        Reach reach(false, false);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Node e;
            e.indent = 2;
            e.isGroup = false;
            e.kind = kind;
            e.label = segmentText({kind, items[i].type, items[i].id});
            e.address = prefix + e.label;
            e.type = items[i].type;
            e.id = items[i].id;
            e.reachable = reach.next(items[i]);
            if (e.reachable) {
                // The index serves the view by position, the item the library's lookup by type and
                // Id; `children` gets both because either may be in use.
                const std::vector<Item> groups = children(i, items[i]);
                // Counts the groups listed, including those that repeat an earlier Id.
                e.count = static_cast<int>(groups.size());
                // A new Reach for each element, since a group's type and Id need to be unique only
                // within its own element.
                Reach groupReach(zeroMatchesAny, false);
                for (std::size_t k = 0; k < groups.size(); ++k) {
                    // The Id stays empty unless groupIds is set, so that the address of a
                    // control's group shows its type alone.
                    Segment s{Kind::Group, groups[k].type, std::nullopt};
                    if (groupIds) s.id = groups[k].id;
                    vantrelxml::GroupPosition where{at, structureIndex, i, k};
                    e.children.push_back(
                        group(4, s, e.address + "/", make(items[i], groups[k]), where, groupReach.next(groups[k])));
                }
            }
            out.push_back(std::move(e));
        }
        return out;
    }

    // `index` is the structure's place in the list and `s` its Id. They differ as soon as Ids are
    // not numbered from 0 in order: a first structure with Id 1 has index 0 and s 1.
    Node structure(std::size_t index, int s, bool reachable) {
        Node n = group(0, {Kind::Structure, "", s}, "", structureEntries(m_doc, s),
                       {vantrelxml::GroupKind::Structure, index, 0, 0}, reachable);
        // The calls by Id below would read the earlier structure with the same Id, so a repeated
        // one gets no children.
        if (!reachable) return n;
        const std::string prefix = n.address + "/";
        const std::vector<Item> system =
            list(vantrelxml::ListKind::SystemGroups, index, 0, [&] { return systemGroups(m_doc, s); });
        Reach reach(false, false);
        for (std::size_t i = 0; i < system.size(); ++i)
            n.children.push_back(group(2, {Kind::System, system[i].type, system[i].id}, prefix,
                                       systemGroup(m_doc, s, system[i]), {vantrelxml::GroupKind::System, index, 0, i},
                                       reach.next(system[i])));
        // Children are appended in a fixed order: system groups, components, controls, results.
        // The nodes are moved, as each may carry a whole subtree.
        auto append = [&](std::vector<Node> more) {
            for (Node& m : more) n.children.push_back(std::move(m));
        };
        using vantrelxml::ListKind;
        // The two flags say that component groups have Ids and that an Id of 0 stands for the
        // first group of its type.
        append(elements(
            index, prefix, Kind::Component, list(ListKind::Components, index, 0, [&] { return components(m_doc, s); }),
            true, true, vantrelxml::GroupKind::Component,
            [&](std::size_t i, const Item& c) {
                return list(ListKind::ComponentGroups, index, i, [&] { return componentGroups(m_doc, s, c); });
            },
            [&](const Item& c, const Item& g) { return componentGroup(m_doc, s, c, g); }));
        // Control groups show no Id, and 0 has no special meaning for them.
        append(elements(
            index, prefix, Kind::Control, list(ListKind::Controls, index, 0, [&] { return controls(m_doc, s); }), false,
            false, vantrelxml::GroupKind::Control,
            [&](std::size_t i, const Item& c) {
                return list(ListKind::ControlGroups, index, i, [&] { return controlGroups(m_doc, s, c); });
            },
            [&](const Item& c, const Item& g) { return controlGroup(m_doc, s, c, g); }));
        // Result groups show their Id, but unlike component groups they are matched by it exactly,
        // 0 included.
        append(elements(
            index, prefix, Kind::Result, list(ListKind::Results, index, 0, [&] { return results(m_doc, s); }), true,
            false, vantrelxml::GroupKind::Result,
            [&](std::size_t i, const Item& r) {
                return list(ListKind::ResultGroups, index, i, [&] { return resultGroups(m_doc, s, r); });
            },
            [&](const Item& r, const Item& g) { return resultGroup(m_doc, s, r, g); }));
        return n;
    }

private:
    // Both references must outlive the builder; buildOutline() keeps the view on its own stack for
    // that reason.
    VantrelXML& m_doc;
    const DocumentView& m_view;
    bool m_withEntries;
    bool m_useMap = false;
};

}  // namespace

Outline buildOutline(VantrelXML& doc, const LoadResult& source, const std::string& file, bool withEntries) {
    // Declared before the builder, which holds a reference to it. The nodes keep only positions,
    // so the outline can be returned after the view is gone.
    const DocumentView view(doc);
    Builder b(doc, view, withEntries);
    Outline o;
    o.file = file;
    // Any other load code still gives an outline, only one not marked valid.
    o.valid = source.code == 1;
    o.toolType = toolGroupType(doc);
    o.byPosition = b.byPosition();
    o.tool =
        b.group(0, {Kind::Tool, "", std::nullopt}, "", toolGroup(doc), {vantrelxml::GroupKind::Tool, 0, 0, 0}, true);
    // Set afterwards, because group() copies the type from the segment, which is empty for the
    // tool.
    o.tool.type = o.toolType;
    // Only this document-level list lets an Id of 0 stand for the first of its type, as in
    // resolve().
    o.global = b.documentGroups(Kind::Global, globalGroups(doc), true, vantrelxml::GroupKind::Global,
                                [&](const Item& g) { return globalGroup(doc, g); });
    o.progInfo = b.documentGroups(Kind::ProgInfo, progInfoGroups(doc), false, vantrelxml::GroupKind::ProgramInformation,
                                  [&](const Item& g) { return progInfoGroup(doc, g); });
    o.sysInfo = b.documentGroups(Kind::SysInfo, sysInfoGroups(doc), false, vantrelxml::GroupKind::SystemInformation,
                                 [&](const Item& g) { return sysInfoGroup(doc, g); });
    // Taken from the library even when the map is in use; the builder has then checked that both
    // list the same structures in the same order, so `i` fits either.
    const std::vector<Item> list = structures(doc);
    // Structures are told apart by Id alone.
    Reach reach(false, true);
    for (std::size_t i = 0; i < list.size(); ++i)
        o.structures.push_back(b.structure(i, list[i].id, reach.next(list[i])));
    return o;
}

}  // namespace cli
