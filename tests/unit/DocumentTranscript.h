// SPDX-License-Identifier: MIT
// A text record of everything the read methods say about a loaded document.
//
// The transcript walks the document through the public interface only:
// counts, attributes by index (one past each end included), entry reads with
// the wildcard and with the first entry's own attributes as selector, result
// tables, the tool group, the document-level groups and the validity
// verdict. Two documents that answer every read method alike give equal
// transcripts, so comparing transcripts is how the round-trip test, the load
// fuzz target and the threads test decide that two documents are the same to
// a caller.
#ifndef VANTRELXML_TESTS_DOCUMENTTRANSCRIPT_H
#define VANTRELXML_TESTS_DOCUMENTTRANSCRIPT_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "VantrelXML.h"

namespace testing_support {

struct TranscriptOptions {
    // Walk at most this many elements of each list (keeps fuzz inputs with
    // huge lists fast); the counts themselves are always recorded in full.
    int maxPerList = 1 << 30;
    // A directory for the text form of result tables; empty: not written.
    std::string tableDirectory;
    // An empty result sequence record (a result block without results, a
    // result without groups, a result group without entries) is written as
    // no element at all, so after a reload the part is absent instead of
    // empty. With this set, the answers that tell "empty" from "absent"
    // apart are recorded as one: counts of 0 and -10004 for those lists, and
    // the result tables that such a record can decide ("no-cells").
    bool foldEmptySequences = false;
};

class DocumentTranscript {
public:
    DocumentTranscript(VantrelXML& x, TranscriptOptions options) : m_x(x), m_options(std::move(options)) {}

    std::string run() {
        m_out.str(std::string());
        const int valid = m_x.isValid();
        line("isValid", valid);
        if (valid < 0) m_out << "report " << m_x.sGetLastErrormsg() << '\n';
        toolGroup();
        informationGroups();
        globalGroups();
        structures();
        return m_out.str();
    }

private:
    using Text = std::string;

    // The last index to try: one past the end, also for a failed count.
    int limit(int count) const { return std::max(0, std::min(count, m_options.maxPerList)); }

    void line(const Text& call, int result) { m_out << call << " -> " << result << '\n'; }
    void line(const Text& call, int result, const Text& a) { m_out << call << " -> " << result << " [" << a << "]\n"; }
    void line(const Text& call, int result, const Text& a, const Text& b) {
        m_out << call << " -> " << result << " [" << a << "] [" << b << "]\n";
    }

    // A count of a list that an empty sequence record holds.
    void sequenceCount(const Text& call, int result) {
        if (m_options.foldEmptySequences && (result == 0 || result == -10004)) m_out << call << " -> empty\n";
        else line(call, result);
    }

    // The first entry's attribute text, taken from a wildcard reading; used
    // as a selector so that the selected reading is walked too.
    static Text firstSelector(const Text& attributes) {
        const auto end = attributes.find(';');
        return attributes.substr(0, end);
    }

    // Reads an entry list with the wildcard, then the first entry by its
    // attributes, then an entry no list holds.
    template <class Read>
    void entries(const Text& where, Read read) {
        Text a, v;
        const int all = read(Text("*"), a, v);
        line(where + " read *", all, a, v);
        if (all > 0) {
            const Text selector = firstSelector(a);
            Text a1 = "prefix:", v1 = "old";
            line(where + " read " + selector, read(selector, a1, v1), a1, v1);
        }
        Text a2, v2;
        line(where + " read none", read(Text("Name=\x01no such entry"), a2, v2), a2, v2);
    }

    void toolGroup() {
        Text type;
        const int r = m_x.iGetAttribute_SystemToolGroup(type);
        line("toolGroup attribute", r, type);
        line("toolGroup count", m_x.iNumberOf_SystemToolGroup_Parameter(type));
        entries("toolGroup",
                [&](const Text& p, Text& a, Text& v) { return m_x.iRead_SystemToolGroup_Parameter(type, p, a, v); });
        line("toolGroup other type count", m_x.iNumberOf_SystemToolGroup_Parameter(type + "~"));
    }

    template <class Count, class Attribute, class ParameterCount, class ParameterRead>
    void idGroups(const Text& kind, Count count, Attribute attribute, ParameterCount parameterCount,
                  ParameterRead parameterRead) {
        const int n = count();
        line(kind + " count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            int id = -777;
            const int r = attribute(i, type, id);
            const Text where = kind + "[" + std::to_string(i) + "]";
            line(where + " attribute", r, type, std::to_string(id));
            if (r < 0) continue;
            line(where + " parameters", parameterCount(type, id));
            entries(where, [&](const Text& p, Text& a, Text& v) { return parameterRead(type, id, p, a, v); });
        }
    }

    void informationGroups() {
        idGroups(
            "systemInformation", [&] { return m_x.iNumberOf_SystemInformationGroup(); },
            [&](int i, Text& t, int& id) { return m_x.iGetAttribute_SystemInformationGroup(i, t, id); },
            [&](const Text& t, int id) { return m_x.iNumberOf_SystemInformationGroup_Parameter(t, id); },
            [&](const Text& t, int id, const Text& p, Text& a, Text& v) {
                return m_x.iRead_SystemInformationGroup_Parameter(t, id, p, a, v);
            });
        idGroups(
            "programInformation", [&] { return m_x.iNumberOf_ProgramInformationGroup(); },
            [&](int i, Text& t, int& id) { return m_x.iGetAttribute_ProgramInformationGroup(i, t, id); },
            [&](const Text& t, int id) { return m_x.iNumberOf_ProgramInformationGroup_Parameter(t, id); },
            [&](const Text& t, int id, const Text& p, Text& a, Text& v) {
                return m_x.iRead_ProgramInformationGroup_Parameter(t, id, p, a, v);
            });
    }

    void globalGroups() {
        idGroups(
            "globalParameter", [&] { return m_x.iNumberOf_GlobalParameterGroup(); },
            [&](int i, Text& t, int& id) { return m_x.iGetAttribute_GlobalParameterGroup(i, t, id); },
            [&](const Text& t, int id) { return m_x.iNumberOf_GlobalParameterGroup_Parameter(t, id); },
            [&](const Text& t, int id, const Text& p, Text& a, Text& v) {
                return m_x.iRead_GlobalParameterGroup_Parameter(t, id, p, a, v);
            });
        // The overloads without an Id take the first group of each type.
        const int n = m_x.iNumberOf_GlobalParameterGroup();
        for (int i = 0; i < limit(n); ++i) {
            Text type;
            int id = 0;
            if (m_x.iGetAttribute_GlobalParameterGroup(i, type, id) < 0) continue;
            const Text where = "globalParameter type " + type;
            line(where + " parameters", m_x.iNumberOf_GlobalParameterGroup_Parameter(type));
            entries(where, [&](const Text& p, Text& a, Text& v) {
                return m_x.iRead_GlobalParameterGroup_Parameter(type, p, a, v);
            });
        }
    }

    void structures() {
        const int n = m_x.iNumberOf_SystemStructure();
        line("structure count", n);
        for (int i = -1; i <= limit(n); ++i) {
            int sid = -777;
            const int r = m_x.iGetAttribute_SystemStructure(i, sid);
            line("structure[" + std::to_string(i) + "] attribute", r, std::to_string(sid));
            if (r >= 0) structure(sid);
        }
    }

    void structure(int sid) {
        const Text s = "structure " + std::to_string(sid);
        line(s + " parameters", m_x.iNumberOf_SystemStructure_Parameter(sid));
        entries(s, [&](const Text& p, Text& a, Text& v) { return m_x.iRead_SystemStructure_Parameter(sid, p, a, v); });
        systemGroups(s, sid);
        components(s, sid);
        controls(s, sid);
        results(s, sid);
    }

    void systemGroups(const Text& s, int sid) {
        const int n = m_x.iNumberOf_SystemGroup(sid);
        line(s + " systemGroup count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            int id = -777;
            const Text where = s + " systemGroup[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_SystemGroup(sid, i, type, id);
            line(where + " attribute", r, type, std::to_string(id));
            if (r < 0) continue;
            line(where + " parameters", m_x.iNumberOf_SystemGroup_Parameter(sid, type, id));
            entries(where, [&](const Text& p, Text& a, Text& v) {
                return m_x.iRead_SystemGroup_Parameter(sid, type, id, p, a, v);
            });
        }
    }

    void components(const Text& s, int sid) {
        const int n = m_x.iNumberOf_Component(sid);
        line(s + " component count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            int id = -777;
            const Text where = s + " component[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_Component(sid, i, type, id);
            line(where + " attribute", r, type, std::to_string(id));
            if (r >= 0) componentGroups(where, sid, type, id);
        }
    }

    void componentGroups(const Text& c, int sid, const Text& ct, int cid) {
        const int n = m_x.iNumberOf_ComponentGroup(sid, ct, cid);
        line(c + " group count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type, typeOnly;
            int id = -777;
            const Text where = c + " group[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_ComponentGroup(sid, ct, cid, i, type, id);
            line(where + " attribute", r, type, std::to_string(id));
            line(where + " type", m_x.iGetAttribute_ComponentGroup(sid, ct, cid, i, typeOnly), typeOnly);
            if (r < 0) continue;
            line(where + " parameters", m_x.iNumberOf_ComponentGroup_Parameter(sid, ct, cid, type, id));
            line(where + " parameters of type", m_x.iNumberOf_ComponentGroup_Parameter(sid, ct, cid, type));
            entries(where, [&](const Text& p, Text& a, Text& v) {
                return m_x.iRead_ComponentGroup_Parameter(sid, ct, cid, type, id, p, a, v);
            });
            entries(where + " of type", [&](const Text& p, Text& a, Text& v) {
                return m_x.iRead_ComponentGroup_Parameter(sid, ct, cid, type, p, a, v);
            });
        }
    }

    void controls(const Text& s, int sid) {
        const int n = m_x.iNumberOf_Control(sid);
        line(s + " control count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            int id = -777;
            const Text where = s + " control[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_Control(sid, i, type, id);
            line(where + " attribute", r, type, std::to_string(id));
            if (r < 0) continue;
            line(where + " of its type", m_x.iNumberOf_Control(sid, type));
            controlGroups(where, sid, type, id);
        }
    }

    void controlGroups(const Text& c, int sid, const Text& ct, int cid) {
        const int n = m_x.iNumberOf_ControlGroup(sid, ct, cid);
        line(c + " group count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            const Text where = c + " group[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_ControlGroup(sid, ct, cid, i, type);
            line(where + " attribute", r, type);
            if (r < 0) continue;
            line(where + " parameters", m_x.iNumberOf_ControlGroup_Parameter(sid, ct, cid, type));
            entries(where, [&](const Text& p, Text& a, Text& v) {
                return m_x.iRead_ControlGroup_Parameter(sid, ct, cid, type, p, a, v);
            });
        }
    }

    void results(const Text& s, int sid) {
        const int n = m_x.iNumberOf_Result(sid);
        sequenceCount(s + " result count", n);
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            int id = -777;
            const Text where = s + " result[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_Result(sid, i, type, id);
            line(where + " attribute", r, type, std::to_string(id));
            if (r >= 0) resultGroups(where, sid, type, id);
        }
    }

    void resultGroups(const Text& res, int sid, const Text& rt, int rid) {
        const int n = m_x.iNumberOf_ResultGroup(sid, rt, rid);
        sequenceCount(res + " group count", n);
        // A result table comes from the last group of the type and Id, so
        // with groups that share both, an empty record in a later one can
        // decide an earlier one's table.
        std::vector<std::pair<Text, int>> addresses;
        for (int i = 0; i < n; ++i) {
            Text type;
            int id = 0;
            if (m_x.iGetAttribute_ResultGroup(sid, rt, rid, i, type, id) >= 0) addresses.emplace_back(type, id);
        }
        for (int i = -1; i <= limit(n); ++i) {
            Text type;
            int id = -777;
            const Text where = res + " group[" + std::to_string(i) + "]";
            const int r = m_x.iGetAttribute_ResultGroup(sid, rt, rid, i, type, id);
            line(where + " attribute", r, type, std::to_string(id));
            if (r < 0) continue;
            const int count = m_x.iNumberOf_ResultGroup_Parameter(sid, rt, rid, type, id);
            sequenceCount(where + " parameters", count);
            entries(where, [&](const Text& p, Text& a, Text& v) {
                return m_x.iRead_ResultGroup_Parameter(sid, rt, rid, type, id, p, a, v);
            });
            const bool shared = std::count(addresses.begin(), addresses.end(), std::make_pair(type, id)) > 1;
            table(where, sid, rt, rid, type, id, count == 0 || count == -10004 || shared);
        }
    }

    // A group without entries may hold an empty record or none; the table
    // answers differ between the two (the group is taken, or passed over),
    // so with folding they are recorded as one, as are the tables of groups
    // that share their type and Id with another.
    void table(const Text& where, int sid, const Text& rt, int rid, const Text& gt, int gid, bool noEntries) {
        const bool fold = m_options.foldEmptySequences && noEntries;
        std::vector<std::vector<double>> cells{{-1.5, -2.5}};  // kept where no entry names a cell
        const int r = m_x.iGetAllResults(sid, rt, rid, gt, gid, cells);
        std::ostringstream shown;
        shown.precision(17);
        for (const auto& row : cells) {
            for (double d : row) shown << d << ' ';
            shown << '/';
        }
        if (fold) m_out << where << " table -> no-cells\n";
        else line(where + " table", r, shown.str());
        if (m_options.tableDirectory.empty()) return;
        const Text file = m_options.tableDirectory + "/table.txt";
        std::remove(file.c_str());
        const int t = m_x.iGetAllResults(sid, rt, rid, gt, gid, file);
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (fold) m_out << where << " table text -> no-cells\n";
        else line(where + " table text", t, text.str());
    }

    VantrelXML& m_x;
    TranscriptOptions m_options;
    std::ostringstream m_out;
};

inline std::string transcriptOf(VantrelXML& x, TranscriptOptions options = {}) {
    return DocumentTranscript(x, std::move(options)).run();
}

}  // namespace testing_support

#endif
