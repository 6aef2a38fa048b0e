// SPDX-License-Identifier: MIT
#include "Groups.h"

#include "VantrelXML.h"

namespace cli {

// Binds the library's separate calls for each kind of parameter group to one common set of
// closures, so that a caller can count, read, edit, delete and add entries without knowing the
// kind. Each builder captures the document by reference and its address (structure number, Items)
// by value, so a group may outlive the Items it was built from. The closures hand the library's
// int results on unchanged, except the count of a result group. Nothing is looked up while
// building, apart from the tool group's type. Only the tool group gets its path here, and
// `position` is set by none of the builders. DocumentView::entries takes another way, reading by
// position instead of by selector.
EntryGroup toolGroup(VantrelXML& doc) {
    // Taken once and copied into the closures: they keep addressing this type even if the
    // document's tool group type changes afterwards.
    const std::string t = toolGroupType(doc);
    EntryGroup g;
    g.path = "tool";
    g.count = [&doc, t] { return doc.iNumberOf_SystemToolGroup_Parameter(t); };
    g.read = [&doc, t](const std::string& s, std::string& a, std::string& v) {
        return doc.iRead_SystemToolGroup_Parameter(t, s, a, v);
    };
    g.edit = [&doc, t](const std::string& s, const std::string& v) {
        return doc.iEdit_SystemToolGroup_Parameter(t, s, v);
    };
    g.remove = [&doc, t](const std::string& s) { return doc.iDelete_SystemToolGroup_Parameter(t, s); };
    // `add` and `edit` have the same signature, but the first text here is the new entry's
    // attributes, not a selector; swapping the two closures would still compile.
    g.add = [&doc, t](const std::string& a, const std::string& v) {
        return doc.iAdd_SystemToolGroup_Parameter(t, a, v);
    };
    return g;
}

// `path` stays empty, as in the builders below, so a caller that shows the address has to fill it
// in.
EntryGroup globalGroup(VantrelXML& doc, const Item& it) {
    EntryGroup g;
    g.count = [&doc, it] { return doc.iNumberOf_GlobalParameterGroup_Parameter(it.type, it.id); };
    g.read = [&doc, it](const std::string& s, std::string& a, std::string& v) {
        return doc.iRead_GlobalParameterGroup_Parameter(it.type, it.id, s, a, v);
    };
    g.edit = [&doc, it](const std::string& s, const std::string& v) {
        return doc.iEdit_GlobalParameterGroup_Parameter(it.type, it.id, s, v);
    };
    g.remove = [&doc, it](const std::string& s) {
        return doc.iDelete_GlobalParameterGroup_Parameter(it.type, it.id, s);
    };
    g.add = [&doc, it](const std::string& a, const std::string& v) {
        return doc.iAdd_GlobalParameterGroup_Parameter(it.type, it.id, a, v);
    };
    return g;
}

// The calls take arguments of the same shape as those in globalGroup, so a call from the wrong
// family is easy to miss: all five must name the same kind of group.
EntryGroup sysInfoGroup(VantrelXML& doc, const Item& it) {
    EntryGroup g;
    g.count = [&doc, it] { return doc.iNumberOf_SystemInformationGroup_Parameter(it.type, it.id); };
    g.read = [&doc, it](const std::string& s, std::string& a, std::string& v) {
        return doc.iRead_SystemInformationGroup_Parameter(it.type, it.id, s, a, v);
    };
    g.edit = [&doc, it](const std::string& s, const std::string& v) {
        return doc.iEdit_SystemInformationGroup_Parameter(it.type, it.id, s, v);
    };
    g.remove = [&doc, it](const std::string& s) {
        return doc.iDelete_SystemInformationGroup_Parameter(it.type, it.id, s);
    };
    g.add = [&doc, it](const std::string& a, const std::string& v) {
        return doc.iAdd_SystemInformationGroup_Parameter(it.type, it.id, a, v);
    };
    return g;
}

EntryGroup progInfoGroup(VantrelXML& doc, const Item& it) {
    EntryGroup g;
    g.count = [&doc, it] { return doc.iNumberOf_ProgramInformationGroup_Parameter(it.type, it.id); };
    g.read = [&doc, it](const std::string& s, std::string& a, std::string& v) {
        return doc.iRead_ProgramInformationGroup_Parameter(it.type, it.id, s, a, v);
    };
    g.edit = [&doc, it](const std::string& s, const std::string& v) {
        return doc.iEdit_ProgramInformationGroup_Parameter(it.type, it.id, s, v);
    };
    g.remove = [&doc, it](const std::string& s) {
        return doc.iDelete_ProgramInformationGroup_Parameter(it.type, it.id, s);
    };
    g.add = [&doc, it](const std::string& a, const std::string& v) {
        return doc.iAdd_ProgramInformationGroup_Parameter(it.type, it.id, a, v);
    };
    return g;
}

// Leaves `remove` and `add` empty. Calling an empty std::function throws std::bad_function_call,
// so test them before use.
EntryGroup structureEntries(VantrelXML& doc, int s) {
    EntryGroup g;
    g.count = [&doc, s] { return doc.iNumberOf_SystemStructure_Parameter(s); };
    // From here on `s` is the structure number and the selector is `sel`; in the builders above
    // `s` is the selector.
    g.read = [&doc, s](const std::string& sel, std::string& a, std::string& v) {
        return doc.iRead_SystemStructure_Parameter(s, sel, a, v);
    };
    g.edit = [&doc, s](const std::string& sel, const std::string& v) {
        return doc.iEdit_SystemStructure_Parameter(s, sel, v);
    };
    return g;
}

// The address runs from the outside in: structure number, then the group's type and Id.
EntryGroup systemGroup(VantrelXML& doc, int s, const Item& it) {
    EntryGroup g;
    g.count = [&doc, s, it] { return doc.iNumberOf_SystemGroup_Parameter(s, it.type, it.id); };
    g.read = [&doc, s, it](const std::string& sel, std::string& a, std::string& v) {
        return doc.iRead_SystemGroup_Parameter(s, it.type, it.id, sel, a, v);
    };
    g.edit = [&doc, s, it](const std::string& sel, const std::string& v) {
        return doc.iEdit_SystemGroup_Parameter(s, it.type, it.id, sel, v);
    };
    g.remove = [&doc, s, it](const std::string& sel) {
        return doc.iDelete_SystemGroup_Parameter(s, it.type, it.id, sel);
    };
    g.add = [&doc, s, it](const std::string& a, const std::string& v) {
        return doc.iAdd_SystemGroup_Parameter(s, it.type, it.id, a, v);
    };
    return g;
}

// `c` is the component and `it` the group inside it. Both are Items, so the compiler does not
// notice when a caller swaps them.
EntryGroup componentGroup(VantrelXML& doc, int s, const Item& c, const Item& it) {
    EntryGroup g;
    g.count = [&doc, s, c, it] { return doc.iNumberOf_ComponentGroup_Parameter(s, c.type, c.id, it.type, it.id); };
    g.read = [&doc, s, c, it](const std::string& sel, std::string& a, std::string& v) {
        return doc.iRead_ComponentGroup_Parameter(s, c.type, c.id, it.type, it.id, sel, a, v);
    };
    g.edit = [&doc, s, c, it](const std::string& sel, const std::string& v) {
        return doc.iEdit_ComponentGroup_Parameter(s, c.type, c.id, it.type, it.id, sel, v);
    };
    g.remove = [&doc, s, c, it](const std::string& sel) {
        return doc.iDelete_ComponentGroup_Parameter(s, c.type, c.id, it.type, it.id, sel);
    };
    g.add = [&doc, s, c, it](const std::string& a, const std::string& v) {
        return doc.iAdd_ComponentGroup_Parameter(s, c.type, c.id, it.type, it.id, a, v);
    };
    return g;
}

EntryGroup controlGroup(VantrelXML& doc, int s, const Item& c, const Item& it) {
    EntryGroup g;
    // Unlike a component's group, this one is addressed by its type alone within the control:
    // `it.id` is captured but takes no part in any of the five calls.
    g.count = [&doc, s, c, it] { return doc.iNumberOf_ControlGroup_Parameter(s, c.type, c.id, it.type); };
    g.read = [&doc, s, c, it](const std::string& sel, std::string& a, std::string& v) {
        return doc.iRead_ControlGroup_Parameter(s, c.type, c.id, it.type, sel, a, v);
    };
    g.edit = [&doc, s, c, it](const std::string& sel, const std::string& v) {
        return doc.iEdit_ControlGroup_Parameter(s, c.type, c.id, it.type, sel, v);
    };
    g.remove = [&doc, s, c, it](const std::string& sel) {
        return doc.iDelete_ControlGroup_Parameter(s, c.type, c.id, it.type, sel);
    };
    g.add = [&doc, s, c, it](const std::string& a, const std::string& v) {
        return doc.iAdd_ControlGroup_Parameter(s, c.type, c.id, it.type, a, v);
    };
    return g;
}

EntryGroup resultGroup(VantrelXML& doc, int s, const Item& r, const Item& it) {
    EntryGroup g;
    // A result group read from a document without entries holds no entry
    // list at all, and the library answers its count with "does not exist";
    // the group itself is known to exist here, so that means no entries.
    g.count = [&doc, s, r, it] {
        // The mapping takes in every negative result, not one particular code: -1 becomes 0, while
        // 3 stays 3. It holds only if the caller has made sure that the structure, the result and
        // the group exist; otherwise a wrong address also counts as 0 entries.
        const int n = doc.iNumberOf_ResultGroup_Parameter(s, r.type, r.id, it.type, it.id);
        return n < 0 ? 0 : n;
    };
    // Only the count is adjusted; reading, editing and deleting still return the library's own
    // result for a group without an entry list.
    g.read = [&doc, s, r, it](const std::string& sel, std::string& a, std::string& v) {
        return doc.iRead_ResultGroup_Parameter(s, r.type, r.id, it.type, it.id, sel, a, v);
    };
    g.edit = [&doc, s, r, it](const std::string& sel, const std::string& v) {
        return doc.iEdit_ResultGroup_Parameter(s, r.type, r.id, it.type, it.id, sel, v);
    };
    g.remove = [&doc, s, r, it](const std::string& sel) {
        return doc.iDelete_ResultGroup_Parameter(s, r.type, r.id, it.type, it.id, sel);
    };
    g.add = [&doc, s, r, it](const std::string& a, const std::string& v) {
        return doc.iAdd_ResultGroup_Parameter(s, r.type, r.id, it.type, it.id, a, v);
    };
    return g;
}

// All or nothing: the result holds every entry in document position order, or none. An empty
// vector may thus mean no group, a group without entries, or a failed read.
std::vector<vantrelxml::Entry> DocumentView::entries(const vantrelxml::GroupPosition& where) const {
    // Sized up front so that readEntry can fill each element in place; entryCount turns a negative
    // count into 0, which keeps the size valid and skips the loop.
    std::vector<vantrelxml::Entry> out(entryCount(where));
    // Positions count from 0. With three entries and a failure at i = 1, the entry already read is
    // dropped too, so a caller never takes a partial list for the whole group.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (vantrelxml::readEntry(m_doc, where, i, out[i]) != 1) return {};
    return out;
}

}  // namespace cli
