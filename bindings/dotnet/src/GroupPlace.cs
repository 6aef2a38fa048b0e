using System;
using System.Collections.Generic;
using System.Xml;

namespace Vantrel.Xml
{
    /// <summary>
    /// Where one group of entries lies, with every Id resolved, and the raw
    /// calls that count, read, edit, delete and add its entries. Type texts
    /// are held in the raw layer's form (<see cref="Texts.ToLibrary"/>).
    /// </summary>
    internal sealed class GroupPlace
    {
        internal AddressKind Kind;  // the kind of group: Tool, Global, SysInfo, ProgInfo, Structure, System,
                                    // Component, Control or Result
        internal int StructureId;
        internal string OwnerType = "";  // component, control or result type
        internal int OwnerId;
        internal string GroupType = "";
        internal int? GroupId;  // null: the first group of the type (tool, component and global groups)
        internal string Text = "";

        internal int Read(VantrelXML raw, string selector, out string attributes, out string value)
        {
            switch (Kind)
            {
            case AddressKind.Tool: return raw.iRead_SystemToolGroup_Parameter(GroupType, selector, out attributes, out value);
            case AddressKind.Global:
                return GroupId.HasValue
                           ? raw.iRead_GlobalParameterGroup_Parameter(GroupType, GroupId.Value, selector, out attributes, out value)
                           : raw.iRead_GlobalParameterGroup_Parameter(GroupType, selector, out attributes, out value);
            case AddressKind.SysInfo:
                return raw.iRead_SystemInformationGroup_Parameter(GroupType, GroupId.Value, selector, out attributes, out value);
            case AddressKind.ProgInfo:
                return raw.iRead_ProgramInformationGroup_Parameter(GroupType, GroupId.Value, selector, out attributes, out value);
            case AddressKind.Structure:
                return raw.iRead_SystemStructure_Parameter(StructureId, selector, out attributes, out value);
            case AddressKind.System:
                return raw.iRead_SystemGroup_Parameter(StructureId, GroupType, GroupId.Value, selector, out attributes, out value);
            case AddressKind.Component:
                return GroupId.HasValue
                           ? raw.iRead_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value,
                                                                 selector, out attributes, out value)
                           : raw.iRead_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, selector,
                                                                 out attributes, out value);
            case AddressKind.Control:
                return raw.iRead_ControlGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, selector,
                                                        out attributes, out value);
            default:
                return raw.iRead_ResultGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, selector,
                                                       out attributes, out value);
            }
        }

        internal int Edit(VantrelXML raw, string selector, string value)
        {
            switch (Kind)
            {
            case AddressKind.Tool: return raw.iEdit_SystemToolGroup_Parameter(GroupType, selector, value);
            case AddressKind.Global:
                return GroupId.HasValue ? raw.iEdit_GlobalParameterGroup_Parameter(GroupType, GroupId.Value, selector, value)
                                        : raw.iEdit_GlobalParameterGroup_Parameter(GroupType, selector, value);
            case AddressKind.SysInfo: return raw.iEdit_SystemInformationGroup_Parameter(GroupType, GroupId.Value, selector, value);
            case AddressKind.ProgInfo: return raw.iEdit_ProgramInformationGroup_Parameter(GroupType, GroupId.Value, selector, value);
            case AddressKind.Structure: return raw.iEdit_SystemStructure_Parameter(StructureId, selector, value);
            case AddressKind.System: return raw.iEdit_SystemGroup_Parameter(StructureId, GroupType, GroupId.Value, selector, value);
            case AddressKind.Component:
                return GroupId.HasValue
                           ? raw.iEdit_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, selector, value)
                           : raw.iEdit_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, selector, value);
            case AddressKind.Control:
                return raw.iEdit_ControlGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, selector, value);
            default:
                return raw.iEdit_ResultGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, selector, value);
            }
        }

        internal int Delete(VantrelXML raw, string selector)
        {
            switch (Kind)
            {
            case AddressKind.Tool: return raw.iDelete_SystemToolGroup_Parameter(GroupType, selector);
            case AddressKind.Global:
                return GroupId.HasValue ? raw.iDelete_GlobalParameterGroup_Parameter(GroupType, GroupId.Value, selector)
                                        : raw.iDelete_GlobalParameterGroup_Parameter(GroupType, selector);
            case AddressKind.SysInfo: return raw.iDelete_SystemInformationGroup_Parameter(GroupType, GroupId.Value, selector);
            case AddressKind.ProgInfo: return raw.iDelete_ProgramInformationGroup_Parameter(GroupType, GroupId.Value, selector);
            case AddressKind.System: return raw.iDelete_SystemGroup_Parameter(StructureId, GroupType, GroupId.Value, selector);
            case AddressKind.Component:
                return GroupId.HasValue
                           ? raw.iDelete_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, selector)
                           : raw.iDelete_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, selector);
            case AddressKind.Control:
                return raw.iDelete_ControlGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, selector);
            case AddressKind.Result:
                return raw.iDelete_ResultGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, selector);
            default: throw NoOwnList();
            }
        }

        internal int Add(VantrelXML raw, string attributes, string value)
        {
            switch (Kind)
            {
            case AddressKind.Tool: return raw.iAdd_SystemToolGroup_Parameter(GroupType, attributes, value);
            case AddressKind.Global:
                return GroupId.HasValue ? raw.iAdd_GlobalParameterGroup_Parameter(GroupType, GroupId.Value, attributes, value)
                                        : raw.iAdd_GlobalParameterGroup_Parameter(GroupType, attributes, value);
            case AddressKind.SysInfo: return raw.iAdd_SystemInformationGroup_Parameter(GroupType, GroupId.Value, attributes, value);
            case AddressKind.ProgInfo: return raw.iAdd_ProgramInformationGroup_Parameter(GroupType, GroupId.Value, attributes, value);
            case AddressKind.System: return raw.iAdd_SystemGroup_Parameter(StructureId, GroupType, GroupId.Value, attributes, value);
            case AddressKind.Component:
                return GroupId.HasValue
                           ? raw.iAdd_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, attributes, value)
                           : raw.iAdd_ComponentGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, attributes, value);
            case AddressKind.Control:
                return raw.iAdd_ControlGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, attributes, value);
            case AddressKind.Result:
                return raw.iAdd_ResultGroup_Parameter(StructureId, OwnerType, OwnerId, GroupType, GroupId.Value, attributes, value);
            default: throw NoOwnList();
            }
        }

        private NotSupportedException NoOwnList()
        {
            return new NotSupportedException(Text + ": a structure's own entries can be read and edited, not added or removed");
        }

        /// <summary>
        /// The group's element in the document's XML, found by the rules the
        /// library addresses it by (the first match in list order; Ids read as
        /// atoi reads them); null when there is none.
        /// </summary>
        internal XmlElement Locate(XmlElement root)
        {
            switch (Kind)
            {
            case AddressKind.Tool: return Child(root, "SystemToolGroup", null, null, null);
            case AddressKind.Global: return Child(Child(root, "GlobalParameter", null, null, null), "GlobalParameterGroup", "TypeOfGroup", GroupType, GroupId == 0 ? null : GroupId);
            case AddressKind.SysInfo: return Child(Child(root, "SystemInformation", null, null, null), "SystemInformationGroup", "TypeOfGroup", GroupType, GroupId);
            case AddressKind.ProgInfo: return Child(Child(root, "ProgramInformation", null, null, null), "ProgramInformationGroup", "TypeOfGroup", GroupType, GroupId);
            }
            var structure = Child(root, "SystemStructure", null, null, StructureId);
            switch (Kind)
            {
            case AddressKind.Structure: return structure;
            case AddressKind.System:
                return Child(Child(structure, "SystemBlock", null, null, null), "SystemGroup", "TypeOfGroup", GroupType, GroupId);
            case AddressKind.Component:
                var component = Child(Child(structure, "SystemBlock", null, null, null), "Component", "TypeOfComponent", OwnerType, OwnerId);
                return Child(component, "ComponentGroup", "TypeOfGroup", GroupType, GroupId == 0 ? null : GroupId);
            case AddressKind.Control:
                var control = Child(Child(structure, "ControlBlock", null, null, null), "Control", "TypeOfControl", OwnerType, OwnerId);
                return Child(control, "ControlGroup", "TypeOfGroup", GroupType, null);
            default:
                var result = Child(Child(structure, "ResultBlock", null, null, null), "Result", "TypeOfResult", OwnerType, OwnerId);
                return Child(result, "ResultGroup", "TypeOfGroup", GroupType, GroupId);
            }
        }

        internal static XmlElement Child(XmlElement parent, string name, string typeAttribute, string type, int? id)
        {
            foreach (var element in Children(parent, name))
            {
                if (typeAttribute != null && Texts.ToLibrary(element.GetAttribute(typeAttribute)) != type) continue;
                if (id.HasValue && Atoi(element.GetAttribute("Id")) != id.Value) continue;
                return element;
            }
            return null;
        }

        internal static IEnumerable<XmlElement> Children(XmlElement parent, string name)
        {
            if (parent == null) yield break;
            foreach (XmlNode node in parent.ChildNodes)
            {
                var element = node as XmlElement;
                if (element != null && element.LocalName == name) yield return element;
            }
        }

        /// <summary>The number a text reads as: blanks, a sign, digits up to the first other character; 0 without digits.</summary>
        internal static int Atoi(string text)
        {
            var i = 0;
            while (i < text.Length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
            var negative = false;
            if (i < text.Length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
            long value = 0;
            for (; i < text.Length && text[i] >= '0' && text[i] <= '9'; ++i)
            {
                value = Math.Min(value * 10 + (text[i] - '0'), (long)int.MaxValue + 1);
            }
            value = negative ? -value : value;
            return (int)Math.Max(int.MinValue, Math.Min(int.MaxValue, value));
        }
    }
}
