using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Vantrel.Xml
{
    /// <summary>One parameter entry: its attributes (name to value, in document order) and its value.</summary>
    public sealed class Entry
    {
        internal Entry(IList<KeyValuePair<string, string>> attributes, string value)
        {
            var byName = new Dictionary<string, string>();
            var names = new List<string>();
            foreach (var attribute in attributes)
            {
                // Of a repeated name the library reads the first; so does this.
                if (byName.ContainsKey(attribute.Key)) continue;
                byName.Add(attribute.Key, attribute.Value);
                names.Add(attribute.Key);
            }
            Attributes = new ReadOnlyDictionary<string, string>(byName);
            AttributeNames = names.AsReadOnly();
            Value = value;
        }

        /// <summary>The attributes, name to value.</summary>
        public IReadOnlyDictionary<string, string> Attributes { get; private set; }

        /// <summary>The attribute names in the order the entry holds them.</summary>
        public IReadOnlyList<string> AttributeNames { get; private set; }

        /// <summary>The entry's value.</summary>
        public string Value { get; private set; }

        /// <summary>The attribute "Name", or null when the entry has none.</summary>
        public string Name
        {
            get
            {
                string name;
                return Attributes.TryGetValue("Name", out name) ? name : null;
            }
        }

        /// <summary>"Name=Max,Unit=bar = 10".</summary>
        public override string ToString()
        {
            var parts = new List<string>();
            foreach (var name in AttributeNames) parts.Add(name + "=" + Attributes[name]);
            return string.Join(",", parts) + " = " + Value;
        }
    }
}
