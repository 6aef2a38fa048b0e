// One group of parameter entries, whatever its kind: the library's five
// entry operations bound to the group's address, so that the commands and
// the outline treat every kind alike.
#ifndef VANTRELXML_TOOL_GROUPS_H
#define VANTRELXML_TOOL_GROUPS_H

#include <functional>
#include <memory>
#include <string>

#include "Walk.h"
#include "vantrel/DocumentMap.h"

class VantrelXML;

namespace cli {

// The text a document was loaded from, mapped by the XML layer when first
// needed (to list large groups in one pass).
class DocumentView {
public:
    explicit DocumentView(const std::string& text) : m_text(text) {}
    const Vantrel::DocumentMap& map() const {
        if (!m_map) m_map = std::make_unique<Vantrel::DocumentMap>(m_text);
        return *m_map;
    }

private:
    const std::string& m_text;
    mutable std::unique_ptr<Vantrel::DocumentMap> m_map;
};

struct EntryGroup {
    std::string path;                 // the group's address, with the Ids it resolved to
    Vantrel::GroupPosition position;  // where the group stands in the document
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
