// SPDX-License-Identifier: MIT
#include "ValidityFaults.h"

#include "IntegerText.h"

namespace Vantrel {
namespace {

// A type text as the address syntax writes it: "/", ":" and "\" escaped.
std::string addressType(const OptionalText& type) {
    if (!type.set || type.text.empty()) return "?";
    std::string out;
    for (char c : type.text) {
        if (c == '/' || c == ':' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string addressId(const OptionalText& id) {
    return id.set && isIntegerText(id.text) ? std::string(withoutSurroundingSpace(id.text)) : "?";
}

class FaultWalk {
public:
    explicit FaultWalk(std::vector<RecordFault>& out) : m_out(out) {}

    void root(const SystemTool& tool) {
        const SystemToolNode& n = tool.node();
        const TypedGroupNode& group = n.toolGroup.node();
        if (!group.present) add(n.at, "SystemTool", "", "", "SystemToolGroup missing");
        else type(group.at, "SystemToolGroup", "tool", group.type, "TypeOfGroup");
        holder(n, n.globalParameter.node(), "GlobalParameter", "GlobalParameterGroup", "global");
        holder(n, n.programInformation.node(), "ProgramInformation", "ProgramInformationGroup", "proginfo");
        holder(n, n.systemInformation.node(), "SystemInformation", "SystemInformationGroup", "sysinfo");
        for (const SystemStructure& s : n.structures) structure(s.node());
        if (n.structures.empty()) add(n.at, "SystemTool", "", "", "no SystemStructure");
    }

private:
    template <class Holder>
    void holder(const SystemToolNode& root, const Holder& h, const char* name, const char* groupName,
                const char* kind) {
        if (!h.present) return add(root.at, "SystemTool", "", "", std::string(name) + " missing");
        for (const auto& g : h.items) {
            const IdGroupNode& gn = g.node();
            typedWithId(gn.at, groupName, "", kind, gn.id, gn.type, "TypeOfGroup", true);
        }
    }

    void structure(const SystemStructureNode& s) {
        const std::string address = "structure=" + addressId(s.id);
        id(s.at, "SystemStructure", address, s.id, true);
        const SystemBlockNode& system = s.systemBlock.node();
        const ListNode<Control>& control = s.controlBlock.node();
        const ResultBlockNode& result = s.resultBlock.node();
        if (!system.present) add(s.at, "SystemStructure", address, "", "SystemBlock missing");
        if (!control.present) add(s.at, "SystemStructure", address, "", "ControlBlock missing");
        if (!result.present) add(s.at, "SystemStructure", address, "", "ResultBlock missing");
        const std::string inside = address + "/";
        for (const SystemGroup& g : system.groups) {
            const IdGroupNode& gn = g.node();
            typedWithId(gn.at, "SystemGroup", inside, "system", gn.id, gn.type, "TypeOfGroup", true);
        }
        for (const Component& c : system.components) {
            const ComponentNode& cn = c.node();
            const std::string at =
                typedWithId(cn.at, "Component", inside, "component", cn.id, cn.type, "TypeOfComponent", true);
            for (const ComponentGroup& g : cn.groups) {
                const IdGroupNode& gn = g.node();
                typedWithId(gn.at, "ComponentGroup", at + "/", "group", gn.id, gn.type, "TypeOfGroup", false);
            }
        }
        for (const Control& c : control.items) {
            const ControlNode& cn = c.node();
            const std::string at =
                typedWithId(cn.at, "Control", inside, "control", cn.id, cn.type, "TypeOfControl", true);
            for (const ControlGroup& g : cn.groups) {
                const TypedGroupNode& gn = g.node();
                type(gn.at, "ControlGroup", at + "/group=" + addressType(gn.type), gn.type, "TypeOfGroup");
            }
        }
        if (!result.sequence) return;
        for (const Result& r : result.sequence->node().items) {
            const ResultNode& rn = r.node();
            const std::string at = typedWithId(rn.at, "Result", inside, "result", rn.id, rn.type, "TypeOfResult", true);
            if (!rn.sequence) continue;
            for (const ResultGroup& g : rn.sequence->node().items) {
                const ResultGroupNode& gn = g.node();
                typedWithId(gn.at, "ResultGroup", at + "/", "group", gn.id, gn.type, "TypeOfGroup", true);
            }
        }
    }

    // Checks the Id and type of a record named KIND=TYPE:ID; returns its
    // address.
    std::string typedWithId(const SourcePosition& at, const char* element, const std::string& prefix, const char* kind,
                            const OptionalText& idText, const OptionalText& typeText, const char* typeName,
                            bool idRequired) {
        std::string address = prefix + kind + "=" + addressType(typeText);
        if (idText.set || idRequired) address += ":" + addressId(idText);
        id(at, element, address, idText, idRequired);
        type(at, element, address, typeText, typeName);
        return address;
    }

    void id(const SourcePosition& at, const char* element, const std::string& address, const OptionalText& idText,
            bool required) {
        if (!idText.set) {
            if (required) add(at, element, address, "Id", "Id missing");
        } else if (!isIntegerText(idText.text)) {
            add(at, element, address, "Id", "Id '" + idText.text + "' is not an integer");
        }
    }

    void type(const SourcePosition& at, const char* element, const std::string& address, const OptionalText& typeText,
              const char* typeName) {
        if (!typeText.set) add(at, element, address, typeName, std::string(typeName) + " missing");
        else if (typeText.text.empty()) add(at, element, address, typeName, std::string(typeName) + " empty");
    }

    void add(const SourcePosition& at, const char* element, const std::string& address, const char* attribute,
             std::string message) {
        m_out.push_back({at, address, element, attribute, std::move(message)});
    }

    std::vector<RecordFault>& m_out;
};

}  // namespace

std::vector<RecordFault> validityFaults(const SystemTool& root) {
    std::vector<RecordFault> faults;
    FaultWalk(faults).root(root);
    return faults;
}

}  // namespace Vantrel
