using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

namespace Vantrel.Xml
{
    /// <summary>The kind of one part of an <see cref="Address"/>.</summary>
    public enum AddressKind
    {
        /// <summary>"tool": the system tool group.</summary>
        Tool,
        /// <summary>"global=TYPE[:ID]": a global parameter group.</summary>
        Global,
        /// <summary>"sysinfo=TYPE[:ID]": a system information group.</summary>
        SysInfo,
        /// <summary>"proginfo=TYPE[:ID]": a program information group.</summary>
        ProgInfo,
        /// <summary>"structure=ID": a structure, or its own entries.</summary>
        Structure,
        /// <summary>"system=TYPE[:ID]": a system group of the structure.</summary>
        System,
        /// <summary>"component=TYPE[:ID]": a component of the structure.</summary>
        Component,
        /// <summary>"control=TYPE[:ID]": a control of the structure.</summary>
        Control,
        /// <summary>"result=TYPE[:ID]": a result of the structure.</summary>
        Result,
        /// <summary>"group=TYPE[:ID]": a group of the component, control or result before it.</summary>
        Group,
    }

    /// <summary>One part of an address: its kind, type text and Id (null: the first of the type).</summary>
    public sealed class AddressSegment
    {
        internal AddressSegment(AddressKind kind, string type, int? id)
        {
            Kind = kind;
            Type = type;
            Id = id;
        }

        /// <summary>What the part names.</summary>
        public AddressKind Kind { get; private set; }

        /// <summary>The type text; "" for the tool group and a structure.</summary>
        public string Type { get; private set; }

        /// <summary>The Id; null when the address leaves it out (the first of the type).</summary>
        public int? Id { get; private set; }
    }

    /// <summary>
    /// The short path by which the command-line tool names a group of
    /// entries, e.g. "structure=2/system=Demand:2":
    /// <code>
    /// tool | global=TYPE[:ID] | sysinfo=TYPE[:ID] | proginfo=TYPE[:ID] | structure=ID
    /// structure=ID/system=TYPE[:ID]
    /// structure=ID/component=TYPE[:ID]/group=TYPE[:ID]
    /// structure=ID/control=TYPE[:ID]/group=TYPE      (control groups have no Id)
    /// structure=ID/result=TYPE[:ID]/group=TYPE[:ID]
    /// </code>
    /// Without ":ID" the first element of that type is meant. A backslash
    /// takes the next character literally ("a\/b", "x\:y").
    /// </summary>
    public sealed class Address
    {
        private static readonly string[] Names = { "tool", "global", "sysinfo", "proginfo", "structure",
                                                    "system", "component", "control", "result", "group" };

        private Address(string text, IList<AddressSegment> segments)
        {
            Text = text;
            Segments = new List<AddressSegment>(segments).AsReadOnly();
        }

        /// <summary>The address as it was written.</summary>
        public string Text { get; private set; }

        /// <summary>The parts, in order.</summary>
        public IList<AddressSegment> Segments { get; private set; }

        /// <summary>The address as text.</summary>
        public override string ToString()
        {
            return Text;
        }

        /// <summary>Reads and checks an address of a group of entries.</summary>
        /// <param name="text">The address.</param>
        /// <exception cref="FormatException">The text is no address of a group; the message says why.</exception>
        /// <exception cref="ArgumentNullException"><paramref name="text"/> is null.</exception>
        public static Address Parse(string text)
        {
            if (text == null) throw new ArgumentNullException("text");
            if (text.Length == 0) throw Bad(text, "empty");
            var segments = new List<AddressSegment>();
            foreach (var raw in SplitUnescaped(text, '/'))
            {
                if (raw.Length == 0) throw Bad(text, "empty part");
                segments.Add(ParseSegment(text, raw));
            }
            var first = segments[0].Kind;
            if (first == AddressKind.Tool || first == AddressKind.Global || first == AddressKind.SysInfo ||
                first == AddressKind.ProgInfo)
            {
                if (segments.Count > 1) throw Bad(text, "nothing can follow '" + Name(first) + "'");
                return new Address(text, segments);
            }
            if (first != AddressKind.Structure)
                throw Bad(text, "must begin with tool, global, sysinfo, proginfo or structure");
            if (segments.Count == 1) return new Address(text, segments);
            var element = segments[1].Kind;
            if (element == AddressKind.System)
            {
                if (segments.Count > 2) throw Bad(text, "nothing can follow a system group");
                return new Address(text, segments);
            }
            if (element != AddressKind.Component && element != AddressKind.Control && element != AddressKind.Result)
                throw Bad(text, "after structure=ID comes system=, component=, control= or result=");
            if (segments.Count == 2)
                throw Bad(text, "a " + Name(element) + " holds no entries of its own; add /group=TYPE" +
                                    (element == AddressKind.Control ? "" : "[:ID]"));
            if (segments[2].Kind != AddressKind.Group) throw Bad(text, "after " + Name(element) + "= comes group=");
            if (segments.Count > 3) throw Bad(text, "nothing can follow group=");
            if (element == AddressKind.Control && segments[2].Id.HasValue)
                throw Bad(text, "control groups have no Id: use group=TYPE");
            return new Address(text, segments);
        }

        /// <summary>The text of one part, with "/", ":" and "\" in its type escaped.</summary>
        public static string SegmentText(AddressKind kind, string type, int? id)
        {
            var text = new StringBuilder(Name(kind));
            if (kind == AddressKind.Tool) return text.ToString();
            text.Append('=');
            if (kind == AddressKind.Structure) return text.Append(id.GetValueOrDefault()).ToString();
            foreach (var c in type)
            {
                if (c == '/' || c == ':' || c == '\\') text.Append('\\');
                text.Append(c);
            }
            if (id.HasValue) text.Append(':').Append(id.Value.ToString(CultureInfo.InvariantCulture));
            return text.ToString();
        }

        private static string Name(AddressKind kind)
        {
            return Names[(int)kind];
        }

        private static FormatException Bad(string address, string why)
        {
            return new FormatException("bad address '" + address + "': " + why);
        }

        private static List<string> SplitUnescaped(string text, char separator)
        {
            var parts = new List<string> { "" };
            for (var i = 0; i < text.Length; ++i)
            {
                if (text[i] == '\\' && i + 1 < text.Length)
                {
                    parts[parts.Count - 1] += text.Substring(i, 2);
                    ++i;
                }
                else if (text[i] == separator)
                {
                    parts.Add("");
                }
                else
                {
                    parts[parts.Count - 1] += text[i];
                }
            }
            return parts;
        }

        private static int LastUnescaped(string text, char c)
        {
            var found = -1;
            for (var i = 0; i < text.Length; ++i)
            {
                if (text[i] == '\\') ++i;
                else if (text[i] == c) found = i;
            }
            return found;
        }

        private static string Unescape(string text)
        {
            var result = new StringBuilder();
            for (var i = 0; i < text.Length; ++i)
            {
                if (text[i] == '\\' && i + 1 < text.Length) ++i;
                result.Append(text[i]);
            }
            return result.ToString();
        }

        private static int? ParseInt(string text)
        {
            if (text.Length == 0 || text.Length > 12) return null;
            var start = text[0] == '-' || text[0] == '+' ? 1 : 0;
            if (start == text.Length) return null;
            for (var k = start; k < text.Length; ++k)
            {
                if (text[k] < '0' || text[k] > '9') return null;
            }
            long value;
            if (!long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value)) return null;
            if (value < int.MinValue || value > int.MaxValue) return null;
            return (int)value;
        }

        private static AddressSegment ParseSegment(string address, string raw)
        {
            var equals = raw.IndexOf('=');
            var name = equals < 0 ? raw : raw.Substring(0, equals);
            var index = Array.IndexOf(Names, name);
            if (index < 0) throw Bad(address, "unknown part '" + name + "'");
            var kind = (AddressKind)index;
            if (kind == AddressKind.Tool)
            {
                if (equals >= 0) throw Bad(address, "'tool' takes no value");
                return new AddressSegment(kind, "", null);
            }
            if (equals < 0) throw Bad(address, "'" + name + "' needs a value (" + name + "=...)");
            var value = raw.Substring(equals + 1);
            if (kind == AddressKind.Structure)
            {
                var structure = ParseInt(value);
                if (!structure.HasValue) throw Bad(address, "structure Id '" + value + "' is not an integer");
                return new AddressSegment(kind, "", structure);
            }
            var colon = LastUnescaped(value, ':');
            int? id = null;
            if (colon >= 0)
            {
                var idText = value.Substring(colon + 1);
                id = ParseInt(idText);
                if (!id.HasValue) throw Bad(address, "Id '" + idText + "' in '" + raw + "' is not an integer");
            }
            var type = Unescape(colon >= 0 ? value.Substring(0, colon) : value);
            if (type.Length == 0) throw Bad(address, "'" + name + "' needs a type");
            return new AddressSegment(kind, type, id);
        }
    }
}
