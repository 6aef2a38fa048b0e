// SPDX-License-Identifier: MIT
// One group of parameter entries, whatever its kind: the library's five
// entry operations bound to the group's address, so that the commands and
// the outline treat every kind alike.
#ifndef VANTRELXML_TOOL_GROUPS_H
#define VANTRELXML_TOOL_GROUPS_H

#include <functional>
#include <string>
#include <vector>

#include "VantrelXMLDiagnosis.h"
#include "Walk.h"

namespace cli {

// The library's document, read by position through VantrelXMLDiagnosis.h
// (to list large groups and lists in one pass each).
class DocumentView {
public:
    explicit DocumentView(const VantrelXML& doc) : m_doc(doc) {}
    std::vector<vantrelxml::Record> records(vantrelxml::ListKind kind, std::size_t structure = 0,
                                            std::size_t element = 0) const {
        return vantrelxml::records(m_doc, kind, structure, element);
    }
    // The entries of the group, each apart; empty when there is no such group.
    std::vector<vantrelxml::Entry> entries(const vantrelxml::GroupPosition& where) const;
    std::size_t entryCount(const vantrelxml::GroupPosition& where) const {
        const int n = vantrelxml::entryCount(m_doc, where);
        return n < 0 ? 0 : static_cast<std::size_t>(n);
    }

private:
    const VantrelXML& m_doc;
};

struct EntryGroup {
    std::string path;                    // the group's address, with the Ids it resolved to
    vantrelxml::GroupPosition position;  // where the group stands in the document
    std::function<int()> count;
    std::function<int(const std::string& selector, std::string& attributes, std::string& value)> read;
    std::function<int(const std::string& selector, const std::string& value)> edit;
    // Empty for a structure's own entries, which the library cannot add to
    // or delete from.
    std::function<int(const std::string& selector)> remove;
    std::function<int(const std::string& attributes, const std::string& value)> add;
};

// The group objects refer to `doc`, which must outlive them.
EntryGroup toolGroup(VantrelXML& doc);
EntryGroup globalGroup(VantrelXML& doc, const Item& group);
EntryGroup sysInfoGroup(VantrelXML& doc, const Item& group);
EntryGroup progInfoGroup(VantrelXML& doc, const Item& group);
EntryGroup structureEntries(VantrelXML& doc, int structure);
EntryGroup systemGroup(VantrelXML& doc, int structure, const Item& group);
EntryGroup componentGroup(VantrelXML& doc, int structure, const Item& component, const Item& group);
EntryGroup controlGroup(VantrelXML& doc, int structure, const Item& control, const Item& group);
EntryGroup resultGroup(VantrelXML& doc, int structure, const Item& result, const Item& group);

}  // namespace cli

#endif
