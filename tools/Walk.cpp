// SPDX-License-Identifier: MIT
#include "Walk.h"

#include "VantrelXML.h"

namespace cli {
namespace {

// Calls `get(index, item)` for every index below `count`; a count below zero
// (the level is missing, or holds no list) gives an empty list.
template <class Get>
std::vector<Item> collect(int count, Get get) {
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        // A new Item each time, so a field that `get` does not set keeps its default and not the
        // value of the element before.
        Item item;
        // An element whose lookup gives a negative code is left out, so a position in the list can
        // be lower than the library's index.
        if (get(i, item) >= 0) items.push_back(item);
    }
    return items;
}

}  // namespace

// The lambda returns the library's code, which collect tests. Capturing by reference works because
// collect calls it only before returning.
std::vector<Item> structures(VantrelXML& doc) {
    return collect(doc.iNumberOf_SystemStructure(),
                   [&](int i, Item& it) { return doc.iGetAttribute_SystemStructure(i, it.id); });
}

// The same `s` goes to the count and to the lookup, so the bound belongs to the level being read.
std::vector<Item> systemGroups(VantrelXML& doc, int s) {
    return collect(doc.iNumberOf_SystemGroup(s),
                   [&](int i, Item& it) { return doc.iGetAttribute_SystemGroup(s, i, it.type, it.id); });
}

std::vector<Item> components(VantrelXML& doc, int s) {
    return collect(doc.iNumberOf_Component(s),
                   [&](int i, Item& it) { return doc.iGetAttribute_Component(s, i, it.type, it.id); });
}

// The component is named by type and Id, not by position, so two items with equal type and Id ask
// for the same list.
std::vector<Item> componentGroups(VantrelXML& doc, int s, const Item& c) {
    return collect(doc.iNumberOf_ComponentGroup(s, c.type, c.id), [&](int i, Item& it) {
        return doc.iGetAttribute_ComponentGroup(s, c.type, c.id, i, it.type, it.id);
    });
}

std::vector<Item> controls(VantrelXML& doc, int s) {
    return collect(doc.iNumberOf_Control(s),
                   [&](int i, Item& it) { return doc.iGetAttribute_Control(s, i, it.type, it.id); });
}

// The library call fills in only the type here, which is why `id` stays 0.
std::vector<Item> controlGroups(VantrelXML& doc, int s, const Item& c) {
    return collect(doc.iNumberOf_ControlGroup(s, c.type, c.id),
                   [&](int i, Item& it) { return doc.iGetAttribute_ControlGroup(s, c.type, c.id, i, it.type); });
}

std::vector<Item> results(VantrelXML& doc, int s) {
    return collect(doc.iNumberOf_Result(s),
                   [&](int i, Item& it) { return doc.iGetAttribute_Result(s, i, it.type, it.id); });
}

// Keeps the library's order, which the table command relies on to match "Header" groups to
// columns.
std::vector<Item> resultGroups(VantrelXML& doc, int s, const Item& r) {
    return collect(doc.iNumberOf_ResultGroup(s, r.type, r.id),
                   [&](int i, Item& it) { return doc.iGetAttribute_ResultGroup(s, r.type, r.id, i, it.type, it.id); });
}

// Groups at document level, so no structure is passed.
std::vector<Item> globalGroups(VantrelXML& doc) {
    return collect(doc.iNumberOf_GlobalParameterGroup(),
                   [&](int i, Item& it) { return doc.iGetAttribute_GlobalParameterGroup(i, it.type, it.id); });
}

std::vector<Item> sysInfoGroups(VantrelXML& doc) {
    return collect(doc.iNumberOf_SystemInformationGroup(),
                   [&](int i, Item& it) { return doc.iGetAttribute_SystemInformationGroup(i, it.type, it.id); });
}

std::vector<Item> progInfoGroups(VantrelXML& doc) {
    return collect(doc.iNumberOf_ProgramInformationGroup(),
                   [&](int i, Item& it) { return doc.iGetAttribute_ProgramInformationGroup(i, it.type, it.id); });
}

std::string toolGroupType(VantrelXML& doc) {
    std::string type;
    // The code returned is not looked at; `type` starts empty and is returned as the call leaves
    // it.
    doc.iGetAttribute_SystemToolGroup(type);
    return type;
}

}  // namespace cli
