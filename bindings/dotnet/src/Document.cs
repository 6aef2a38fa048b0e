using System;
using System.Collections.Generic;
using System.IO;
using System.Xml;

namespace Vantrel.Xml
{
    /// <summary>
    /// A loaded document whose failing calls throw: the idiomatic layer over
    /// <see cref="VantrelXML"/>.
    /// </summary>
    /// <example>
    /// <code>
    /// using (var doc = Document.Load("pump-station.xml"))
    /// {
    ///     var pressure = doc["structure=1/system=Pressure:1"];
    ///     pressure["Max"] = "12";
    ///     doc.Save();
    /// }
    /// </code>
    /// </example>
    public sealed class Document : IDisposable
    {
        private readonly VantrelXML raw;
        private string path;

        private Document(VantrelXML raw, string path)
        {
            this.raw = raw;
            this.path = path;
        }

        /// <summary>Loads a document file.</summary>
        /// <param name="path">The file's path.</param>
        /// <exception cref="FileNotFoundException">There is no such file.</exception>
        /// <exception cref="VantrelXmlException">The file does not parse or cannot be read; a document that
        /// parses but is not valid is loaded (see <see cref="IsValid"/>).</exception>
        public static Document Load(string path)
        {
            if (path == null) throw new ArgumentNullException("path");
            if (!File.Exists(path)) throw new FileNotFoundException("no document file " + path, path);
            var full = System.IO.Path.GetFullPath(path);
            return Loaded(raw => raw.iLoad_XML_File("", Texts.ToLibrary(full)), "iLoad_XML_File", full);
        }

        /// <summary>A document from its XML text.</summary>
        /// <exception cref="VantrelXmlException">The text does not parse.</exception>
        public static Document Parse(string xml)
        {
            if (xml == null) throw new ArgumentNullException("xml");
            return Loaded(raw => raw.iLoad_XML_String(Texts.ToLibrary(xml)), "iLoad_XML_String", null);
        }

        /// <summary>
        /// A new document, as the command-line tool's <c>new</c> writes it: a
        /// system tool group of the type, the three empty lists of
        /// document-level groups and one empty structure with Id 1.
        /// </summary>
        public static Document New(string toolType = "ToolSetup")
        {
            if (string.IsNullOrEmpty(toolType)) throw new ArgumentException("the tool group type is not empty", "toolType");
            foreach (var c in toolType)
            {
                if (c < ' ') throw new ArgumentException("the tool group type holds a control character", "toolType");
            }
            return Parse(NewDocument.Text(toolType));
        }

        private static Document Loaded(Func<VantrelXML, int> load, string operation, string path)
        {
            var raw = new VantrelXML();
            try
            {
                var result = load(raw);
                if (result < 0 && result != (int)ResultCode.NotValid)
                    throw new VantrelXmlException(result, raw.sGetLastErrormsg(), operation);
                return new Document(raw, path);
            }
            catch
            {
                raw.Dispose();
                throw;
            }
        }

        /// <summary>The raw layer of this document, for the calls this layer does not offer.</summary>
        public VantrelXML Raw
        {
            get
            {
                if (raw.IsDisposed) throw new ObjectDisposedException("Document");
                return raw;
            }
        }

        /// <summary>The file the document was loaded from or last saved to; null for one made from a text.</summary>
        public string Path
        {
            get { return path; }
        }

        /// <summary>True when the document passes its validity test.</summary>
        public bool IsValid
        {
            get { return Raw.isValid() == 1; }
        }

        /// <summary>Writes the document back to the file it was loaded from.</summary>
        /// <exception cref="InvalidOperationException">The document was not loaded from a file.</exception>
        /// <exception cref="VantrelXmlException">The file may not be written (<see cref="ResultCode.NoPermissions"/>).</exception>
        public void Save()
        {
            if (path == null) throw new InvalidOperationException("the document was made from a text: use Save(path)");
            Save(path);
        }

        /// <summary>
        /// Writes the document to a file, which is replaced whole or not at all.
        /// A document that is not valid is written all the same, as the library
        /// does; <see cref="IsValid"/> tells.
        /// </summary>
        /// <exception cref="VantrelXmlException">The file may not be written (<see cref="ResultCode.NoPermissions"/>).</exception>
        public void Save(string path)
        {
            if (path == null) throw new ArgumentNullException("path");
            var full = System.IO.Path.GetFullPath(path);
            var result = Raw.iSave_XML_File("", Texts.ToLibrary(full));
            if (result != (int)ResultCode.NotValid) Check(result, "iSave_XML_File");
            this.path = full;
        }

        /// <summary>The document's XML text.</summary>
        public string ToXmlString()
        {
            string text;
            var result = Raw.iGet_XML_String(out text);
            if (result != (int)ResultCode.NotValid) Check(result, "iGet_XML_String");
            return Texts.FromLibrary(text);
        }

        /// <summary>The structures, in document order.</summary>
        public IReadOnlyList<Structure> Structures
        {
            get
            {
                var structures = new List<Structure>();
                // The library answers an empty list with -10004: it has no record to count in.
                var count = Raw.iNumberOf_SystemStructure();
                if (count == (int)ResultCode.NoElement) count = 0;
                Check(count, "iNumberOf_SystemStructure");
                for (var i = 0; i < count; ++i)
                {
                    int id;
                    Check(Raw.iGetAttribute_SystemStructure(i, out id), "iGetAttribute_SystemStructure");
                    structures.Add(new Structure(this, id));
                }
                return structures.AsReadOnly();
            }
        }

        /// <summary>The structure with the Id.</summary>
        /// <exception cref="VantrelXmlException">There is none (<see cref="ResultCode.NoElement"/>).</exception>
        public Structure Structure(int id)
        {
            foreach (var structure in Structures)
            {
                if (structure.Id == id) return structure;
            }
            throw new VantrelXmlException((int)ResultCode.NoElement, "no structure " + id, "iGetAttribute_SystemStructure");
        }

        /// <summary>The group an address names, e.g. <c>doc["structure=2/system=Demand:2"]</c> (see <see cref="Address"/>).</summary>
        /// <exception cref="FormatException">The text is no address of a group.</exception>
        /// <exception cref="VantrelXmlException">An element of the address does not exist.</exception>
        public Group this[string address]
        {
            get { return new Group(this, Resolve(Vantrel.Xml.Address.Parse(address))); }
        }

        /// <summary>Frees the native document; nothing is written.</summary>
        public void Dispose()
        {
            raw.Dispose();
        }

        internal int Check(int result, string operation)
        {
            if (result < 0) throw new VantrelXmlException(result, raw.sGetLastErrormsg(), operation);
            return result;
        }

        internal XmlElement Root()
        {
            var xml = new XmlDocument();
            xml.LoadXml(ToXmlString());
            return xml.DocumentElement;
        }

        internal bool GroupExists(GroupPlace place)
        {
            return place.Locate(Root()) != null;
        }

        internal IReadOnlyList<Entry> EntriesOf(GroupPlace place)
        {
            var element = place.Locate(Root());
            if (element == null)
                throw new VantrelXmlException((int)ResultCode.NoElement, "NO_XML_STRUCTURE_ELEMENT:", place.Text);
            var entries = new List<Entry>();
            foreach (var parameter in GroupPlace.Children(element, "Parameter"))
            {
                var attributes = new List<KeyValuePair<string, string>>();
                foreach (XmlAttribute attribute in parameter.Attributes)
                {
                    if (attribute.Name == "xmlns" || attribute.Prefix == "xmlns") continue;
                    attributes.Add(new KeyValuePair<string, string>(attribute.Name, attribute.Value));
                }
                entries.Add(new Entry(attributes, parameter.InnerText));
            }
            return entries.AsReadOnly();
        }

        /// <summary>(type, Id) of each record of a list, through the raw listing calls.</summary>
        internal List<KeyValuePair<string, int>> Listing(Func<int> count, Func<int, KeyValuePair<int, KeyValuePair<string, int>>> item,
                                                          string operation)
        {
            var items = new List<KeyValuePair<string, int>>();
            var n = count();
            if (n == (int)ResultCode.NoElement) return items;  // an empty list has no record to count in
            Check(n, operation);
            for (var i = 0; i < n; ++i)
            {
                var found = item(i);
                Check(found.Key, operation);
                items.Add(found.Value);
            }
            return items;
        }

        private static int First(List<KeyValuePair<string, int>> items, string type, string what)
        {
            foreach (var item in items)
            {
                if (item.Key == type) return item.Value;
            }
            throw new VantrelXmlException((int)ResultCode.NoElement, "no " + what + " of type '" + Texts.FromLibrary(type) + "'",
                                          "iGetAttribute");
        }

        private static KeyValuePair<int, KeyValuePair<string, int>> Pair(int result, string type, int id)
        {
            return new KeyValuePair<int, KeyValuePair<string, int>>(result, new KeyValuePair<string, int>(type, id));
        }

        internal List<KeyValuePair<string, int>> SystemGroups(int structure)
        {
            return Listing(() => Raw.iNumberOf_SystemGroup(structure), i =>
            {
                string type;
                int id;
                var r = Raw.iGetAttribute_SystemGroup(structure, i, out type, out id);
                return Pair(r, type, id);
            }, "iGetAttribute_SystemGroup");
        }

        internal List<KeyValuePair<string, int>> Results(int structure)
        {
            return Listing(() => Raw.iNumberOf_Result(structure), i =>
            {
                string type;
                int id;
                var r = Raw.iGetAttribute_Result(structure, i, out type, out id);
                return Pair(r, type, id);
            }, "iGetAttribute_Result");
        }

        internal List<KeyValuePair<string, int>> ResultGroups(int structure, string type, int id)
        {
            return Listing(() => Raw.iNumberOf_ResultGroup(structure, type, id), i =>
            {
                string groupType;
                int groupId;
                var r = Raw.iGetAttribute_ResultGroup(structure, type, id, i, out groupType, out groupId);
                return Pair(r, groupType, groupId);
            }, "iGetAttribute_ResultGroup");
        }

        private GroupPlace Resolve(Address address)
        {
            var s = address.Segments;
            var place = new GroupPlace { Kind = s[0].Kind, Text = address.Text };
            Func<string, string> lib = Texts.ToLibrary;
            switch (s[0].Kind)
            {
            case AddressKind.Tool:
                string toolType;
                Check(Raw.iGetAttribute_SystemToolGroup(out toolType), "iGetAttribute_SystemToolGroup");
                place.GroupType = toolType;
                return place;
            case AddressKind.Global:
                place.GroupType = lib(s[0].Type);
                place.GroupId = s[0].Id;
                return place;
            case AddressKind.SysInfo:
            case AddressKind.ProgInfo:
                place.GroupType = lib(s[0].Type);
                place.GroupId = s[0].Id ?? First(InformationGroups(s[0].Kind), place.GroupType, "group");
                return place;
            }
            place.StructureId = s[0].Id.Value;
            Structure(place.StructureId);  // throws when there is none
            if (s.Count == 1) return place;
            place.Kind = s[1].Kind;
            var sid = place.StructureId;
            if (s[1].Kind == AddressKind.System)
            {
                place.GroupType = lib(s[1].Type);
                place.GroupId = s[1].Id ?? First(SystemGroups(sid), place.GroupType, "system group");
                return place;
            }
            place.OwnerType = lib(s[1].Type);
            place.GroupType = lib(s[2].Type);
            switch (s[1].Kind)
            {
            case AddressKind.Component:
                place.OwnerId = s[1].Id ?? First(Listing(() => Raw.iNumberOf_Component(sid), i =>
                {
                    string type;
                    int id;
                    var r = Raw.iGetAttribute_Component(sid, i, out type, out id);
                    return Pair(r, type, id);
                }, "iGetAttribute_Component"), place.OwnerType, "component");
                place.GroupId = s[2].Id;
                return place;
            case AddressKind.Control:
                place.OwnerId = s[1].Id ?? First(Listing(() => Raw.iNumberOf_Control(sid), i =>
                {
                    string type;
                    int id;
                    var r = Raw.iGetAttribute_Control(sid, i, out type, out id);
                    return Pair(r, type, id);
                }, "iGetAttribute_Control"), place.OwnerType, "control");
                return place;
            default:
                place.OwnerId = s[1].Id ?? First(Results(sid), place.OwnerType, "result");
                place.GroupId = s[2].Id ?? First(ResultGroups(sid, place.OwnerType, place.OwnerId), place.GroupType, "result group");
                return place;
            }
        }

        private List<KeyValuePair<string, int>> InformationGroups(AddressKind kind)
        {
            if (kind == AddressKind.SysInfo)
            {
                return Listing(() => Raw.iNumberOf_SystemInformationGroup(), i =>
                {
                    string type;
                    int id;
                    var r = Raw.iGetAttribute_SystemInformationGroup(i, out type, out id);
                    return Pair(r, type, id);
                }, "iGetAttribute_SystemInformationGroup");
            }
            return Listing(() => Raw.iNumberOf_ProgramInformationGroup(), i =>
            {
                string type;
                int id;
                var r = Raw.iGetAttribute_ProgramInformationGroup(i, out type, out id);
                return Pair(r, type, id);
            }, "iGetAttribute_ProgramInformationGroup");
        }

        internal Group GroupAt(GroupPlace place)
        {
            return new Group(this, place);
        }
    }
}
