// SPDX-License-Identifier: MIT
// Runs the entry operations with arbitrary attribute texts, selectors and
// values, twice over: on a plain entry list through the protected building
// blocks, and on a system group of a document through the public methods
// (and the keyed dispatcher for the keyed forms). Both must give the same
// results and hold the same entries; an entry that was added reads back with
// the attributes and value given; a refused or failed change leaves the list
// as it was; and the document saved at the end loads back with the same
// entries and saves to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Check.h"
#include "FuzzInput.h"
#include "VantrelXML.h"

namespace {

using fuzzing::check;

class EntryOperations : public VantrelXML {
public:
    using VantrelXML::_iSystemGroup_Parameter;
    using VantrelXML::Create_Default_ParameterVector;
    using VantrelXML::iAdd_Parameter;
    using VantrelXML::iDelete_Parameter;
    using VantrelXML::iEdit_Parameter;
    using VantrelXML::iRead_Parameter;
};

const char* const kDocument =
    "<Vantrel:SystemTool xmlns:Vantrel='http://vantrel.org/Vantrel'>"
    "<Vantrel:SystemToolGroup TypeOfGroup='T'/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
    "<Vantrel:SystemInformation/><Vantrel:SystemStructure Id='1'><Vantrel:SystemBlock/><Vantrel:ControlBlock/>"
    "<Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>";

constexpr int kStructure = 1;
const char* const kGroupType = "G";
constexpr int kGroupId = 7;

// The attribute text an entry made from `attributes` reads back as: the
// items up to the first empty one; an item without "=" names an attribute
// with an empty value.
std::string expectedAttributeText(std::string attributes) {
    std::string out;
    while (!attributes.empty() && attributes[0] != ',') {
        const auto comma = attributes.find(',');
        std::string item = attributes.substr(0, comma);
        attributes.erase(0, comma == std::string::npos ? attributes.size() : comma + 1);
        if (item.find('=') == std::string::npos) item += '=';
        if (!out.empty()) out += ',';
        out += item;
    }
    return out;
}

struct Reading {
    int result = 0;
    std::string attributes, values;
    bool operator==(const Reading& o) const {
        return result == o.result && attributes == o.attributes && values == o.values;
    }
    std::string show() const { return std::to_string(result) + " [" + attributes + "] [" + values + "]"; }
};

Reading readList(EntryOperations& ops, const std::vector<std::string>& entries, const std::string& selector) {
    Reading r;
    r.result = ops.iRead_Parameter(entries, selector, r.attributes, r.values);
    return r;
}

Reading readGroup(VantrelXML& x, const std::string& selector) {
    Reading r;
    r.result = x.iRead_SystemGroup_Parameter(kStructure, kGroupType, kGroupId, selector, r.attributes, r.values);
    return r;
}

// Checks that the entry just appended reads back as it was given.
void checkAppended(EntryOperations& ops, const std::vector<std::string>& entries, const std::string& attributes,
                   const std::string& value) {
    const Reading back = readList(ops, {entries.back()}, "*");
    check(back.result == 1 && back.attributes == attributes && back.values == value,
          "an added entry reads back otherwise", attributes + " = " + value, back.show());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    EntryOperations document;  // the document side; its list is a system group
    check(document.iLoad_XML_String(kDocument) == 1, "the base document does not load");
    check(document.iAdd_SystemGroup(kStructure, kGroupType, kGroupId) == 1, "the group cannot be added");
    EntryOperations ops;  // the list side
    std::vector<std::string> entries = ops.Create_Default_ParameterVector();

    for (int step = 0; step < 24 && !input.empty(); ++step) {
        const std::uint8_t op = input.byte();
        const std::string first = input.text();
        const std::string second = input.text();
        const std::vector<std::string> before = entries;
        std::string ref1 = first, ref2 = second;
        int listResult = 0, groupResult = 0;
        switch (op % 8) {
        case 0:  // add by an attribute text
            listResult = ops.iAdd_Parameter(entries, first, second);
            groupResult = document.iAdd_SystemGroup_Parameter(kStructure, kGroupType, kGroupId, first, second);
            if (listResult >= 0) checkAppended(ops, entries, expectedAttributeText(first), second);
            break;
        case 1:  // keyed add: the one attribute Name
            listResult = ops.iAdd_Parameter(entries, "Name", first, second);
            groupResult = document._iSystemGroup_Parameter(5, kStructure, kGroupType, kGroupId, first, ref1, ref2);
            if (listResult >= 0) checkAppended(ops, entries, "Name=" + first, second);
            break;
        case 2: {  // add with any one attribute name, on a scratch list
            std::vector<std::string> scratch = entries;
            const std::string value = input.text();
            const int r = ops.iAdd_Parameter(scratch, first, second, value);
            if (r >= 0) checkAppended(ops, scratch, std::string(first).append("=").append(second), value);
            else check(scratch == entries, "a refused add changed the list");
            continue;
        }
        case 3:  // edit by a selector text
            listResult = ops.iEdit_Parameter(entries, first, second);
            groupResult = document.iEdit_SystemGroup_Parameter(kStructure, kGroupType, kGroupId, first, second);
            break;
        case 4:  // keyed edit
            listResult = ops.iEdit_Parameter(entries, "Name", first, second);
            groupResult = document._iSystemGroup_Parameter(3, kStructure, kGroupType, kGroupId, first, ref1, ref2);
            break;
        case 5:  // delete by a selector text
            listResult = ops.iDelete_Parameter(entries, first);
            groupResult = document.iDelete_SystemGroup_Parameter(kStructure, kGroupType, kGroupId, first);
            if (listResult >= 0) check(listResult + 1 == static_cast<int>(before.size()), "delete removed not one");
            break;
        case 6:  // keyed delete
            listResult = ops.iDelete_Parameter(entries, "Name", first);
            groupResult = document._iSystemGroup_Parameter(4, kStructure, kGroupType, kGroupId, first, ref1, ref2);
            if (listResult >= 0) check(listResult + 1 == static_cast<int>(before.size()), "delete removed not one");
            break;
        default: {  // reading by a selector text, with text already in the out texts
            Reading fromList{0, first, second};
            fromList.result = ops.iRead_Parameter(entries, first, fromList.attributes, fromList.values);
            Reading fromGroup{0, first, second};
            fromGroup.result = document.iRead_SystemGroup_Parameter(kStructure, kGroupType, kGroupId, first,
                                                                    fromGroup.attributes, fromGroup.values);
            check(fromList == fromGroup, "list and group read differently", fromList.show(), fromGroup.show());
            continue;
        }
        }
        check(listResult == groupResult, "list and group give different results", std::to_string(listResult),
              std::to_string(groupResult));
        if (listResult < 0) check(entries == before, "a failed change changed the list");
        if (op % 8 <= 1 && listResult >= 0)
            check(listResult == static_cast<int>(before.size()) + 1, "add did not append one entry");
    }

    const Reading fromList = readList(ops, entries, "*");
    const Reading fromGroup = readGroup(document, "*");
    check(fromList == fromGroup, "list and group hold different entries", fromList.show(), fromGroup.show());

    std::string saved;
    document.iGet_XML_String(saved);
    VantrelXML reloaded;
    const int again = reloaded.iLoad_XML_String(saved);
    check(again == 1 || again == -10000, "a saved document does not load back", saved);
    const Reading afterReload = readGroup(reloaded, "*");
    check(afterReload == fromGroup, "the entries differ after a reload", fromGroup.show(), afterReload.show());
    std::string savedAgain;
    reloaded.iGet_XML_String(savedAgain);
    check(saved == savedAgain, "saving the reloaded document gives another text", saved, savedAgain);
    return 0;
}
