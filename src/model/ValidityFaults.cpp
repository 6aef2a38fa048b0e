// SPDX-License-Identifier: MIT
#include "ValidityFaults.h"

#include "IntegerText.h"
#include "Vocabulary.h"

namespace Vantrel {
namespace {

namespace v = vocabulary;

// A type text as the address syntax writes it: "/", ":" and "\" escaped.
std::string addressType(const OptionalText& type) {
    // A missing and an empty type both come out as "?", so the address keeps its shape; the
    // message added by type() tells the two apart.
    if (!type.set || type.text.empty()) return "?";
    std::string out;
    for (char c : type.text) {
        // The backslash goes in before the character, so the type a/b becomes a\/b and its slash
        // can't be taken for the step to a nested record.
        if (c == '/' || c == ':' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Gives the Id without its surrounding space, or "?" when it is absent or not an integer text. The
// rejected text itself appears only in the message from id().
std::string addressId(const OptionalText& id) {
    return id.set && isIntegerText(id.text) ? std::string(withoutSurroundingSpace(id.text)) : "?";
}

// Walks the whole tree and adds one entry per broken rule, carrying on after each. The checks
// restate the rules of the isValid methods, so a rule changed in one place must be changed in the
// other too.
class FaultWalk {
public:
    explicit FaultWalk(std::vector<RecordFault>& out) : m_out(out) {}

    void root(const SystemTool& tool) {
        const SystemToolNode& n = tool.node();
        const TypedGroupNode& group = n.toolGroup.node();
        if (!group.present) missing<v::SystemToolGroup>(n.at, "");
        else type<v::SystemToolGroup>(group.at, "tool", group.type);
        holder<v::GlobalParameter, v::GlobalParameterGroup>(n, n.globalParameter.node(), "global");
        holder<v::ProgramInformation, v::ProgramInformationGroup>(n, n.programInformation.node(), "proginfo");
        holder<v::SystemInformation, v::SystemInformationGroup>(n, n.systemInformation.node(), "sysinfo");
        for (const SystemStructure& s : n.structures) structure(s.node());
        if (n.structures.empty()) add(n.at, v::Root::name, "", "", "no " + std::string(v::SystemStructure::name));
    }

private:
    template <class Element, class GroupElement, class Holder>
    void holder(const SystemToolNode& root, const Holder& h, const char* kind) {
        // With the sequence absent there is one fault, placed at the root, and its items are not
        // visited.
        if (!h.present) return missing<Element>(root.at, "");
        for (const auto& g : h.items) {
            const IdGroupNode& gn = g.node();
            typedWithId<GroupElement>(gn.at, "", kind, gn.id, gn.type);
        }
    }

    void structure(const SystemStructureNode& s) {
        // The Id part is written even when no Id is set, giving "structure=?", unlike typedWithId,
        // which drops an absent optional Id.
        const std::string address = "structure=" + addressId(s.id);
        id<v::SystemStructure>(s.at, address, s.id);
        const SystemBlockNode& system = s.systemBlock.node();
        const ListNode<Control>& control = s.controlBlock.node();
        const ResultBlockNode& result = s.resultBlock.node();
        // A missing block does not end the walk: the other blocks are still checked, and the loops
        // below run over whatever lists the nodes hold.
        if (!system.present) missing<v::SystemBlock, v::SystemStructure>(s.at, address);
        if (!control.present) missing<v::ControlBlock, v::SystemStructure>(s.at, address);
        if (!result.present) missing<v::ResultBlock, v::SystemStructure>(s.at, address);
        const std::string inside = address + "/";
        for (const SystemGroup& g : system.groups) {
            const IdGroupNode& gn = g.node();
            typedWithId<v::SystemGroup>(gn.at, inside, "system", gn.id, gn.type);
        }
        for (const Component& c : system.components) {
            const ComponentNode& cn = c.node();
            // The returned address becomes the prefix of the nested groups, for example
            // structure=1/component=A:3/group=B:2.
            const std::string at = typedWithId<v::Component>(cn.at, inside, "component", cn.id, cn.type);
            for (const ComponentGroup& g : cn.groups) {
                const IdGroupNode& gn = g.node();
                typedWithId<v::ComponentGroup>(gn.at, at + "/", "group", gn.id, gn.type);
            }
        }
        for (const Control& c : control.items) {
            const ControlNode& cn = c.node();
            const std::string at = typedWithId<v::Control>(cn.at, inside, "control", cn.id, cn.type);
            for (const ControlGroup& g : cn.groups) {
                const TypedGroupNode& gn = g.node();
                // A control group is checked for its type alone, so its address is built here
                // without an Id part.
                type<v::ControlGroup>(gn.at, at + "/group=" + addressType(gn.type), gn.type);
            }
        }
        // An absent sequence is no fault, as in ResultBlock::isValid. This return leaves the whole
        // method, so a check that must run for every structure belongs above it.
        if (!result.sequence) return;
        for (const Result& r : result.sequence->node().items) {
            const ResultNode& rn = r.node();
            const std::string at = typedWithId<v::Result>(rn.at, inside, "result", rn.id, rn.type);
            if (!rn.sequence) continue;
            for (const ResultGroup& g : rn.sequence->node().items) {
                const ResultGroupNode& gn = g.node();
                typedWithId<v::ResultGroup>(gn.at, at + "/", "group", gn.id, gn.type);
            }
        }
    }

    // A single part missing from its parent (the root unless named).
    template <class Element, class Parent = v::Root>
    void missing(const SourcePosition& at, const std::string& address) {
        // The fault is filed under the parent, which has a position, while the message names the
        // absent element.
        add(at, Parent::name, address, "", std::string(Element::name) + " missing");
    }

    // Checks the Id and type of a record named KIND=TYPE:ID; returns its
    // address. A record whose Id is optional shows it only when it has one.
    template <class Element>
    std::string typedWithId(const SourcePosition& at, const std::string& prefix, const char* kind,
                            const OptionalText& idText, const OptionalText& typeValue) {
        constexpr bool idRequired = Element::idRule == v::IdRule::IdRequired;
        std::string address = prefix + kind + "=" + addressType(typeValue);
        // With type A and no Id, a required Id gives "component=A:?" and an optional one gives
        // "component=A".
        if (idText.set || idRequired) address += ":" + addressId(idText);
        id<Element>(at, address, idText);
        type<Element>(at, address, typeValue);
        return address;
    }

    template <class Element>
    void id(const SourcePosition& at, const std::string& address, const OptionalText& idText) {
        const std::string_view name = v::kIdAttribute;
        if (!idText.set) {
            // An absent optional Id passes silently, matching idValid; one that is present must be
            // an integer text under either rule.
            if (Element::idRule == v::IdRule::IdRequired)
                add(at, Element::name, address, name, std::string(name) + " missing");
        } else if (!isIntegerText(idText.text)) {
            add(at, Element::name, address, name, std::string(name) + " '" + idText.text + "' is not an integer");
        }
    }

    template <class Element>
    void type(const SourcePosition& at, const std::string& address, const OptionalText& typeValue) {
        const std::string_view name = Element::typeAttribute;
        if (!typeValue.set) add(at, Element::name, address, name, std::string(name) + " missing");
        else if (typeValue.text.empty()) add(at, Element::name, address, name, std::string(name) + " empty");
    }

    void add(const SourcePosition& at, std::string_view element, const std::string& address, std::string_view attribute,
             std::string message) {
        // The views are copied into strings, so the entry owns its text. Several neighbouring
        // values are strings, so swapping two would still compile.
        m_out.push_back({at, address, std::string(element), std::string(attribute), std::move(message)});
    }

    // Refers to the caller's vector, which must outlive the walk.
    std::vector<RecordFault>& m_out;
};

}  // namespace

// Returns the faults in the order of the walk, empty when none is found. Unlike isValid, it
// neither stops at the first fault nor uses the known-valid counts, so each call visits the
// records afresh.
std::vector<RecordFault> validityFaults(const SystemTool& root) {
    std::vector<RecordFault> faults;
    FaultWalk(faults).root(root);
    return faults;
}

}  // namespace Vantrel
