using System;
using System.Collections;
using System.Collections.Generic;

namespace Vantrel.Xml
{
    /// <summary>
    /// The entries of one group (or of a structure itself), as a dictionary
    /// from entry name (the attribute "Name") to value: <c>g["Peak"]</c>
    /// reads, <c>g["Peak"] = "190"</c> edits the entry or adds one with that
    /// name, <see cref="Remove(string)"/> deletes it. <see cref="Entries"/>
    /// gives every entry with all its attributes.
    /// </summary>
    /// <remarks>
    /// The group is looked up again by every call, as the library does, so a
    /// Group stays usable while the document changes around it. Values must
    /// be ISO-8859-1 texts (the library's charset for values): one with a
    /// character beyond U+00FF is refused with <see cref="ResultCode.NotValid"/>
    /// and "NOT_VALID:", and nothing changes. A structure's own entries can be
    /// read and edited, not added or removed.
    /// </remarks>
    public sealed class Group : IDictionary<string, string>
    {
        private readonly Document document;
        private readonly GroupPlace place;

        internal Group(Document document, GroupPlace place)
        {
            this.document = document;
            this.place = place;
        }

        /// <summary>The group's address, e.g. "structure=1/system=Pressure:1".</summary>
        public string Address
        {
            get { return place.Text; }
        }

        /// <summary>The group's type text ("" for a structure's own entries).</summary>
        public string Type
        {
            get { return Texts.FromLibrary(place.GroupType); }
        }

        /// <summary>The group's Id; null for the tool group, control groups and a group named by type alone.</summary>
        public int? Id
        {
            get { return place.GroupId; }
        }

        /// <summary>Every entry in document order, with its attributes and value.</summary>
        /// <exception cref="VantrelXmlException">The group does not exist (<see cref="ResultCode.NoElement"/>).</exception>
        public IReadOnlyList<Entry> Entries
        {
            get { return document.EntriesOf(place); }
        }

        /// <summary>The value of the first entry with the name.</summary>
        /// <exception cref="KeyNotFoundException">The group has no entry of that name.</exception>
        /// <exception cref="VantrelXmlException">Setting: the library refused the edit or the add.</exception>
        public string this[string name]
        {
            get
            {
                string value;
                if (!TryGetValue(name, out value)) throw new KeyNotFoundException(Address + ": no entry '" + name + "'");
                return value;
            }
            set
            {
                var raw = document.Raw;
                var selector = Selector(name);
                var result = place.Edit(raw, selector, value);
                if (result == (int)ResultCode.NoElement && document.GroupExists(place))
                {
                    result = place.Add(raw, selector, value);  // NotSupportedException for a structure
                    document.Check(result, "iAdd_Parameter");
                    return;
                }
                document.Check(result, "iEdit_Parameter");
            }
        }

        /// <summary>Adds an entry with the attributes (in order) and the value; names need not be unique.</summary>
        /// <param name="attributes">The attributes; names without "=" or ",", values without ",".</param>
        /// <param name="value">The entry's value.</param>
        /// <exception cref="VantrelXmlException">The library refused the add.</exception>
        public void Add(IEnumerable<KeyValuePair<string, string>> attributes, string value)
        {
            if (attributes == null) throw new ArgumentNullException("attributes");
            var items = new List<string>();
            foreach (var attribute in attributes)
            {
                if (string.IsNullOrEmpty(attribute.Key) || attribute.Key.IndexOfAny(new[] { '=', ',' }) >= 0 ||
                    attribute.Value == null || attribute.Value.IndexOf(',') >= 0)
                {
                    throw new ArgumentException("the attribute '" + attribute.Key + "=" + attribute.Value +
                                                "' cannot be written as an attribute text: names must be non-empty " +
                                                "without '=' or ',', values without ','", "attributes");
                }
                items.Add(attribute.Key + "=" + attribute.Value);
            }
            if (items.Count == 0) throw new ArgumentException("an entry needs at least one attribute", "attributes");
            document.Check(place.Add(document.Raw, Texts.ToLibrary(string.Join(",", items)), value), "iAdd_Parameter");
        }

        /// <summary>Adds an entry Name=<paramref name="name"/>.</summary>
        /// <exception cref="ArgumentException">The group has an entry of that name already.</exception>
        public void Add(string name, string value)
        {
            if (ContainsKey(name)) throw new ArgumentException(Address + ": an entry '" + name + "' exists already", "name");
            document.Check(place.Add(document.Raw, Selector(name), value), "iAdd_Parameter");
        }

        /// <summary>Deletes the first entry with the name; false when there is none.</summary>
        /// <exception cref="VantrelXmlException">The group does not exist.</exception>
        public bool Remove(string name)
        {
            var result = place.Delete(document.Raw, Selector(name));
            if (result == (int)ResultCode.NoElement && document.GroupExists(place)) return false;
            document.Check(result, "iDelete_Parameter");
            return true;
        }

        /// <summary>True when the group has an entry with the name.</summary>
        public bool ContainsKey(string name)
        {
            string value;
            return TryGetValue(name, out value);
        }

        /// <summary>The value of the first entry with the name; false when there is none.</summary>
        /// <exception cref="VantrelXmlException">The group does not exist, or the library could not read the entry.</exception>
        public bool TryGetValue(string name, out string value)
        {
            string attributes;
            var result = place.Read(document.Raw, Selector(name), out attributes, out value);
            if (result == (int)ResultCode.NoElement && document.GroupExists(place))
            {
                value = null;
                return false;
            }
            document.Check(result, "iRead_Parameter");
            return true;
        }

        /// <summary>The entry names, each once, in document order.</summary>
        public ICollection<string> Keys
        {
            get
            {
                var names = new List<string>();
                foreach (var entry in Entries)
                {
                    if (entry.Name != null && !names.Contains(entry.Name)) names.Add(entry.Name);
                }
                return names.AsReadOnly();
            }
        }

        /// <summary>The values of <see cref="Keys"/>, in the same order.</summary>
        public ICollection<string> Values
        {
            get
            {
                var values = new List<string>();
                foreach (var pair in this) values.Add(pair.Value);
                return values.AsReadOnly();
            }
        }

        /// <summary>The number of entry names (<see cref="Keys"/>).</summary>
        public int Count
        {
            get { return Keys.Count; }
        }

        /// <summary>False: entries can be changed.</summary>
        public bool IsReadOnly
        {
            get { return false; }
        }

        /// <summary>Adds an entry Name=key with the value.</summary>
        public void Add(KeyValuePair<string, string> item)
        {
            Add(item.Key, item.Value);
        }

        /// <summary>Deletes every named entry.</summary>
        public void Clear()
        {
            foreach (var name in Keys)
            {
                while (Remove(name))
                {
                }
            }
        }

        /// <summary>True when the entry of the name has the value.</summary>
        public bool Contains(KeyValuePair<string, string> item)
        {
            string value;
            return TryGetValue(item.Key, out value) && value == item.Value;
        }

        /// <summary>Copies the (name, value) pairs into the array from <paramref name="arrayIndex"/> on.</summary>
        public void CopyTo(KeyValuePair<string, string>[] array, int arrayIndex)
        {
            var pairs = new List<KeyValuePair<string, string>>(this);
            pairs.CopyTo(array, arrayIndex);
        }

        /// <summary>Deletes the entry of the name when it has the value.</summary>
        public bool Remove(KeyValuePair<string, string> item)
        {
            return Contains(item) && Remove(item.Key);
        }

        /// <summary>The (name, value) pairs of <see cref="Keys"/>: the first entry of each name.</summary>
        public IEnumerator<KeyValuePair<string, string>> GetEnumerator()
        {
            var seen = new HashSet<string>();
            var pairs = new List<KeyValuePair<string, string>>();
            foreach (var entry in Entries)
            {
                if (entry.Name != null && seen.Add(entry.Name))
                    pairs.Add(new KeyValuePair<string, string>(entry.Name, entry.Value));
            }
            return pairs.GetEnumerator();
        }

        IEnumerator IEnumerable.GetEnumerator()
        {
            return GetEnumerator();
        }

        private string Selector(string name)
        {
            if (name == null) throw new ArgumentNullException("name");
            if (name.Length == 0 || name.IndexOf(',') >= 0 || name == "*")
                throw new ArgumentException("an entry name is not empty, holds no ',' and is not '*': '" + name + "'", "name");
            return "Name=" + Texts.ToLibrary(name);
        }
    }
}
