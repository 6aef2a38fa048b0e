// SPDX-License-Identifier: MIT
// Changes a loaded document at random through the public methods: adds,
// edits, deletes and copies across every kind of element and entry list.
//
// The choices depend only on the seed and on what the document answers, so
// the same seed on the same document always gives the same document. Most
// operations address an element that exists (found by index through the
// document's own answers); some address one that does not. Type texts, Ids,
// attribute texts and values come from small pools that hold the awkward
// cases: duplicates, Id 0, negative Ids, empty and blank type texts, XML's
// special characters, Latin-1 bytes, white space and characters XML cannot
// carry (which the library refuses).
#ifndef VANTRELXML_TESTS_RANDOMDOCUMENT_H
#define VANTRELXML_TESTS_RANDOMDOCUMENT_H

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "VantrelXML.h"

namespace testing_support {

// Turns a stream of random numbers into calls on a document that the caller owns. run() repeats
// step(), which picks one kind of element; the method for that kind looks up a target through the
// document's own answers, then makes at most one changing call and hands its result to note(). The
// helpers all draw from the one generator, so adding, removing or reordering a draw changes
// everything that follows for a given seed. Nothing about the document is remembered between
// steps, because an earlier step may have deleted or renumbered what was found.
class RandomDocument {
public:
    explicit RandomDocument(std::uint32_t seed) : m_random(seed) {}

    // Runs `operations` random changes on `x`, which must hold a document.
    // Structure Ids are kept distinct: a second structure with the same Id
    // can never be addressed, and one detail of reading results (a first
    // structure whose empty result list ends the search) would make the
    // empty-record exception of saving visible through it.
    void run(VantrelXML& x, int operations) {
        // The generator and both counters carry on from one call to the next, so two runs of 750
        // on the same document make the same changes as one run of 1500.
        for (int i = 0; i < operations; ++i) step(x);
    }

    // How many changes were tried and how many succeeded (result 0 or
    // more), so that tests can see the changes did reach the document.
    int tried() const { return m_tried; }
    int succeeded() const { return m_succeeded; }

private:
    using Text = std::string;

    // Takes the result of a changing call only; lookups and wildcard readings are not counted. A
    // negative result counts as tried but not as succeeded, so the difference between the two
    // counters is the number of refused changes.
    void note(int result) {
        ++m_tried;
        if (result >= 0) ++m_succeeded;
    }

    // Gives a number from 0 to n - 1, or 0 without drawing when n is 0 or less, which also covers
    // a negative count from a failed lookup. The standard fixes the output of the generator but
    // leaves the algorithm of its distributions to the library, so the plain remainder keeps a
    // seed's numbers the same across libraries.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    // below(100) gives 0 to 99, so chance(5) holds for the five values 0 to 4.
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& pool) {
        // The pool must hold at least one item: for an empty one below() gives 0, and index 0
        // would be out of range. The result refers into the pool, so it must not outlive it.
        return pool[static_cast<std::size_t>(below(static_cast<int>(pool.size())))];
    }

    Text type() {
        // A repeated item is a weight: "A" fills two of the ten places and so comes up one time in
        // five, which makes groups with equal types frequent. The pool is shared by objects on
        // different threads; its initialisation is thread-safe by the language and it is only read
        // afterwards.
        static const std::vector<Text> pool = {"A", "B", "A", "Header", "Data", " ", "", "a b", "\xe9t\xe9", "<&>"};
        return pick(pool);
    }
    int id() {
        // 1 and 2 fill two places each of eight, so half of the draws give one of them, and
        // elements with the same type and Id come about often.
        static const std::vector<int> pool = {1, 2, 3, 1, 0, -4, 12345, 2};
        return pick(pool);
    }
    Text valueText() {
        static const std::vector<Text> pieces = {"1", "2.5", " ",  "x",    "&",    "<",    ">",    "\"",
                                                 "'", "\t",  "\n", "\r\n", "\xe9", "\xff", "\x85", ",",
                                                 "=", ";",   "*",  "]]>",  "0",    "-3",   "\x01", ""};
        Text out;
        // Joins none to three pieces, so the text can be empty, and pieces can meet to form new
        // ones: "1" followed by "2.5" gives "12.5".
        const int n = below(4);
        for (int i = 0; i < n; ++i) out += pick(pieces);
        return out;
    }
    Text attributeName() {
        static const std::vector<Text> pool = {"Name", "Name", "Unit", "Row", "Column", "Number", "x", "1bad"};
        return pick(pool);
    }
    Text attributeValue() {
        // No value here holds a comma or a semicolon, since selector() splits readings at those
        // two characters. "a=b" puts a second equals sign into an item, as in "Unit=a=b".
        static const std::vector<Text> pool = {"Mass", "Default", "1", "2", "3", "", " a ", "&<\"", "\xe9", "a=b"};
        return pick(pool);
    }
    Text attributes() {
        Text out;
        // One to three items joined by commas, such as "Name=Mass,Row=2". The names are drawn
        // independently, so one list can carry the same name twice.
        const int n = 1 + below(3);
        for (int i = 0; i < n; ++i) {
            if (i > 0) out += ',';
            out += attributeName() + "=" + attributeValue();
        }
        // The leading comma makes the first item empty, as in ",Name=Mass".
        if (chance(5)) out = "," + out;  // no item at all
        return out;
    }
    // A selector: mostly one that picks an entry the list holds, taken from
    // the list's own wildcard reading; otherwise one made up.
    template <class ReadAll>
    Text selector(ReadAll readAll) {
        Text a, v;
        // The chance comes first, so a quarter of the calls go to a made-up selector without
        // reading at all. A reading that fails or finds no entries ends there as well.
        if (chance(75) && readAll(a, v) > 0) {
            std::vector<Text> lists;
            for (std::size_t from = 0;;) {
                const auto end = a.find(';', from);
                // The wildcard reading puts semicolons between entries and commas between one
                // entry's attributes. "Name=Mass,Unit=1;Row=2" becomes the two lists
                // "Name=Mass,Unit=1" and "Row=2"; the last one has no semicolon after it and ends
                // the loop.
                lists.push_back(a.substr(from, end == Text::npos ? Text::npos : end - from));
                if (end == Text::npos) break;
                from = end + 1;
            }
            const Text entry = pick(lists);
            const auto first = entry.find(',');
            // Mostly the first attribute alone is used, which can fit several entries. An entry
            // with a single attribute has no comma, and substr up to npos then returns it whole.
            if (first == Text::npos || chance(70)) return entry.substr(0, first);
            // Keeps the first two attributes: "Name=Mass,Unit=1,Row=2" gives "Name=Mass,Unit=1".
            // With just two there is no second comma, and the whole entry is returned.
            return entry.substr(0, entry.find(',', first + 1));
        }
        return madeUpSelector();
    }
    Text madeUpSelector() {
        if (chance(5)) return "*";
        Text s = attributeName() + "=" + attributeValue();
        if (chance(20)) s += "," + attributeName() + "=" + attributeValue();
        return s;
    }

    // --- finding existing elements through the document's answers ---------

    int structure(VantrelXML& x) {
        // 999 stands for a structure that does not exist: freshStructureId() gives only -5 to 34.
        // It is returned on purpose in 3 of 100 calls, and also when the document has no
        // structures.
        int sid = 999;
        if (chance(3)) return sid;
        const int n = x.iNumberOf_SystemStructure();
        if (n > 0) x.iGetAttribute_SystemStructure(below(n), sid);
        return sid;
    }
    int freshStructureId(VantrelXML& x) {
        for (;;) {
            // There are 40 candidates, from -5 to 34, and the loop ends only once a free one is
            // drawn. Callers therefore ask for an Id only while the document holds fewer than five
            // structures.
            const int candidate = below(40) - 5;
            bool used = false;
            const int n = x.iNumberOf_SystemStructure();
            for (int i = 0; i < n; ++i) {
                int sid = 0;
                x.iGetAttribute_SystemStructure(i, sid);
                used = used || sid == candidate;
            }
            if (!used) return candidate;
        }
    }
    template <class Attribute>
    void existing(int count, Text& t, int& i, Attribute attribute) {
        // The made-up type and Id are set first and stay when the list is empty, its count is an
        // error, or the 5 percent chance strikes. Otherwise the getter is given a random index and
        // writes the element's own type and Id over them.
        t = type();
        i = id();
        if (count > 0 && !chance(5)) attribute(below(count), t, i);
    }

    // --- one random change -------------------------------------------------

    void step(VantrelXML& x) {
        // Components and results own two of the eleven numbers each, the other kinds one; the
        // default stands for 10 alone.
        switch (below(11)) {
        case 0: structures(x); break;
        case 1: systemGroups(x); break;
        case 2:
        case 3: components(x); break;
        case 4: controls(x); break;
        case 5:
        case 6: results(x); break;
        case 7: toolGroup(x); break;
        case 8: informationGroups(x, true); break;
        case 9: informationGroups(x, false); break;
        default: globalGroups(x); break;
        }
    }

    void structures(VantrelXML& x) {
        const int n = x.iNumberOf_SystemStructure();
        switch (below(5)) {
        case 0:
            // The limits hold the document between one and five structures, as copying could
            // otherwise make it grow very fast. A step stopped by a limit calls nothing and is not
            // noted, so tried() can be lower than the number of operations.
            if (n < 5) note(x.iAdd_SystemStructure(freshStructureId(x)));
            break;
        case 1:
            if (n > 1) note(x.iDelete_SystemStructure(structure(x)));
            break;
        case 2:
            if (n < 5) note(x.iCopy_SystemStructure(structure(x), freshStructureId(x)));
            break;
        default: {
            const int sid = structure(x);
            const auto all = [&](Text& a, Text& v) { return x.iRead_SystemStructure_Parameter(sid, "*", a, v); };
            note(x.iEdit_SystemStructure_Parameter(sid, selector(all), valueText()));
            break;
        }
        }
    }

    void systemGroups(VantrelXML& x) {
        const int sid = structure(x);
        Text t;
        int gid = 0;
        existing(x.iNumberOf_SystemGroup(sid), t, gid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_SystemGroup(sid, i, tt, ii); });
        // The lambda refers to the same sid, t and gid that the change below uses, so the selector
        // is taken from the very group being changed. It must come after existing(), which fills
        // them in.
        const auto all = [&](Text& a, Text& v) { return x.iRead_SystemGroup_Parameter(sid, t, gid, "*", a, v); };
        switch (below(6)) {
        // Adding draws a new type and Id instead of using the target found above, so it may create
        // a duplicate of a group already there.
        case 0: note(x.iAdd_SystemGroup(sid, type(), id())); break;
        case 1: note(x.iDelete_SystemGroup(sid, t, gid)); break;
        case 2: note(x.iEdit_SystemGroup_Parameter(sid, t, gid, selector(all), valueText())); break;
        case 3: note(x.iDelete_SystemGroup_Parameter(sid, t, gid, selector(all))); break;
        default: note(x.iAdd_SystemGroup_Parameter(sid, t, gid, attributes(), valueText())); break;
        }
    }

    void components(VantrelXML& x) {
        const int sid = structure(x);
        Text ct;
        int cid = 0;
        // The search goes from the outside in: the component's type and Id must be settled before
        // its groups can be counted. If the component is made up, the group count normally gives
        // nothing to pick, and the group's address is made up too.
        existing(x.iNumberOf_Component(sid), ct, cid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_Component(sid, i, tt, ii); });
        Text gt;
        int gid = 0;
        existing(x.iNumberOf_ComponentGroup(sid, ct, cid), gt, gid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_ComponentGroup(sid, ct, cid, i, tt, ii); });
        const auto all = [&](Text& a, Text& v) {
            return x.iRead_ComponentGroup_Parameter(sid, ct, cid, gt, gid, "*", a, v);
        };
        switch (below(14)) {
        case 0: note(x.iAdd_Component(sid, type(), id())); break;
        case 1: note(x.iDelete_Component(sid, ct, cid)); break;
        case 2: note(x.iAdd_ComponentGroup(sid, ct, cid, type(), id())); break;
        case 3: note(x.iAdd_ComponentGroup(sid, ct, cid, type())); break;
        case 4: note(x.iDelete_ComponentGroup(sid, ct, cid, gt, gid)); break;
        case 5: note(x.iDelete_ComponentGroup(sid, ct, cid, gt)); break;
        case 6: note(x.iEdit_ComponentGroup_Parameter(sid, ct, cid, gt, gid, selector(all), valueText())); break;
        // The calls without gid name the group by type alone, while the selector still comes from
        // the group with type and Id. Where several groups share the type, the selector may fit no
        // entry of the group that is changed.
        case 7: note(x.iEdit_ComponentGroup_Parameter(sid, ct, cid, gt, selector(all), valueText())); break;
        case 8: note(x.iDelete_ComponentGroup_Parameter(sid, ct, cid, gt, gid, selector(all))); break;
        case 9: note(x.iDelete_ComponentGroup_Parameter(sid, ct, cid, gt, selector(all))); break;
        case 10: note(x.iAdd_ComponentGroup_Parameter(sid, ct, cid, gt, attributes(), valueText())); break;
        default: note(x.iAdd_ComponentGroup_Parameter(sid, ct, cid, gt, gid, attributes(), valueText())); break;
        }
    }

    void controls(VantrelXML& x) {
        const int sid = structure(x);
        Text ct;
        int cid = 0;
        existing(x.iNumberOf_Control(sid), ct, cid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_Control(sid, i, tt, ii); });
        Text gt;
        // Control groups are addressed by type only, but existing() fills in an Id as well, so
        // this one takes the value and is then ignored.
        int unused = 0;
        existing(x.iNumberOf_ControlGroup(sid, ct, cid), gt, unused,
                 [&](int i, Text& tt, int&) { x.iGetAttribute_ControlGroup(sid, ct, cid, i, tt); });
        const auto all = [&](Text& a, Text& v) { return x.iRead_ControlGroup_Parameter(sid, ct, cid, gt, "*", a, v); };
        switch (below(8)) {
        case 0: note(x.iAdd_Control(sid, type(), id())); break;
        case 1: note(x.iDelete_Control(sid, ct, cid)); break;
        case 2: note(x.iAdd_ControlGroup(sid, ct, cid, type())); break;
        case 3: note(x.iDelete_ControlGroup(sid, ct, cid, gt)); break;
        case 4: note(x.iEdit_ControlGroup_Parameter(sid, ct, cid, gt, selector(all), valueText())); break;
        case 5: note(x.iDelete_ControlGroup_Parameter(sid, ct, cid, gt, selector(all))); break;
        default: note(x.iAdd_ControlGroup_Parameter(sid, ct, cid, gt, attributes(), valueText())); break;
        }
    }

    // Cell entries of a result table, so that tables have something to show.
    Text cellAttributes() { return "Row=" + std::to_string(below(4)) + ",Column=" + std::to_string(below(3)); }

    void results(VantrelXML& x) {
        const int sid = structure(x);
        Text rt;
        int rid = 0;
        existing(x.iNumberOf_Result(sid), rt, rid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_Result(sid, i, tt, ii); });
        Text gt;
        int gid = 0;
        existing(x.iNumberOf_ResultGroup(sid, rt, rid), gt, gid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_ResultGroup(sid, rt, rid, i, tt, ii); });
        const auto all = [&](Text& a, Text& v) {
            return x.iRead_ResultGroup_Parameter(sid, rt, rid, gt, gid, "*", a, v);
        };
        switch (below(9)) {
        case 0: note(x.iAdd_Result(sid, type(), id())); break;
        case 1: note(x.iDelete_Result(sid, rt, rid)); break;
        case 2: note(x.iAdd_ResultGroup(sid, rt, rid, type(), id())); break;
        case 3: note(x.iDelete_ResultGroup(sid, rt, rid, gt, gid)); break;
        case 4: note(x.iEdit_ResultGroup_Parameter(sid, rt, rid, gt, gid, selector(all), valueText())); break;
        case 5: note(x.iDelete_ResultGroup_Parameter(sid, rt, rid, gt, gid, selector(all))); break;
        case 6: note(x.iAdd_ResultGroup_Parameter(sid, rt, rid, gt, gid, attributes(), valueText())); break;
        // Cell entries get two of the nine numbers. Their values come from valueText() and so are
        // often not numbers.
        default: note(x.iAdd_ResultGroup_Parameter(sid, rt, rid, gt, gid, cellAttributes(), valueText())); break;
        }
    }

    void toolGroup(VantrelXML& x) {
        Text t;
        // The document has one tool group, which is never added or deleted here; only its entries
        // change, under the type it reports now.
        x.iGetAttribute_SystemToolGroup(t);
        const auto all = [&](Text& a, Text& v) { return x.iRead_SystemToolGroup_Parameter(t, "*", a, v); };
        switch (below(3)) {
        case 0: note(x.iEdit_SystemToolGroup_Parameter(t, selector(all), valueText())); break;
        case 1: note(x.iDelete_SystemToolGroup_Parameter(t, selector(all))); break;
        default: note(x.iAdd_SystemToolGroup_Parameter(t, attributes(), valueText())); break;
        }
    }

    // The flag chooses between two lists that are handled alike but through separate public
    // methods; step() passes true for 8 and false for 9.
    void informationGroups(VantrelXML& x, bool system) {
        Text t;
        int gid = 0;
        if (system) {
            existing(x.iNumberOf_SystemInformationGroup(), t, gid,
                     [&](int i, Text& tt, int& ii) { x.iGetAttribute_SystemInformationGroup(i, tt, ii); });
            const auto all = [&](Text& a, Text& v) {
                return x.iRead_SystemInformationGroup_Parameter(t, gid, "*", a, v);
            };
            switch (below(5)) {
            case 0: note(x.iAdd_SystemInformationGroup(type(), id())); break;
            case 1: note(x.iDelete_SystemInformationGroup(t, gid)); break;
            case 2: note(x.iEdit_SystemInformationGroup_Parameter(t, gid, selector(all), valueText())); break;
            case 3: note(x.iDelete_SystemInformationGroup_Parameter(t, gid, selector(all))); break;
            default: note(x.iAdd_SystemInformationGroup_Parameter(t, gid, attributes(), valueText())); break;
            }
            return;
        }
        existing(x.iNumberOf_ProgramInformationGroup(), t, gid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_ProgramInformationGroup(i, tt, ii); });
        const auto all = [&](Text& a, Text& v) { return x.iRead_ProgramInformationGroup_Parameter(t, gid, "*", a, v); };
        switch (below(5)) {
        case 0: note(x.iAdd_ProgramInformationGroup(type(), id())); break;
        case 1: note(x.iDelete_ProgramInformationGroup(t, gid)); break;
        case 2: note(x.iEdit_ProgramInformationGroup_Parameter(t, gid, selector(all), valueText())); break;
        case 3: note(x.iDelete_ProgramInformationGroup_Parameter(t, gid, selector(all))); break;
        default: note(x.iAdd_ProgramInformationGroup_Parameter(t, gid, attributes(), valueText())); break;
        }
    }

    void globalGroups(VantrelXML& x) {
        Text t;
        int gid = 0;
        existing(x.iNumberOf_GlobalParameterGroup(), t, gid,
                 [&](int i, Text& tt, int& ii) { x.iGetAttribute_GlobalParameterGroup(i, tt, ii); });
        const auto all = [&](Text& a, Text& v) { return x.iRead_GlobalParameterGroup_Parameter(t, gid, "*", a, v); };
        switch (below(8)) {
        case 0: note(x.iAdd_GlobalParameterGroup(type(), id())); break;
        case 1: note(x.iDelete_GlobalParameterGroup(t, gid)); break;
        case 2: note(x.iEdit_GlobalParameterGroup_Parameter(t, gid, selector(all), valueText())); break;
        // As with component groups, the calls without gid pass the type alone, so both ways of
        // addressing a group are exercised on the same document.
        case 3: note(x.iEdit_GlobalParameterGroup_Parameter(t, selector(all), valueText())); break;
        case 4: note(x.iDelete_GlobalParameterGroup_Parameter(t, gid, selector(all))); break;
        case 5: note(x.iDelete_GlobalParameterGroup_Parameter(t, selector(all))); break;
        case 6: note(x.iAdd_GlobalParameterGroup_Parameter(t, attributes(), valueText())); break;
        default: note(x.iAdd_GlobalParameterGroup_Parameter(t, gid, attributes(), valueText())); break;
        }
    }

    // The only source of chance in the class. Each object has its own, so objects on different
    // threads do not disturb each other's sequence.
    std::mt19937 m_random;
    int m_tried = 0;
    int m_succeeded = 0;
};

}  // namespace testing_support

#endif
