using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text.RegularExpressions;

namespace Vantrel.Xml.Tests
{
    /// <summary>The raw class: every C function bound, texts both ways, tables, out-arguments.</summary>
    internal static class RawTests
    {
        internal static void Run()
        {
            Check.Case("every C function has a C# method", EveryFunctionBound);
            Check.Case("raw read, edit, add, delete, save and reload", RawRoundTrip);
            Check.Case("raw texts cross as ISO-8859-1 both ways", Latin1Texts);
            Check.Case("raw refuses what ISO-8859-1 cannot hold", NonLatin1Refused);
            Check.Case("raw tables and entry lists", RawTables);
            Check.Case("raw failure codes and texts", RawFailures);
        }

        private static VantrelXML Loaded()
        {
            var raw = new VantrelXML();
            Check.Equal(1, raw.iLoad_XML_File(Path.GetDirectoryName(Program.Example), Path.GetFileName(Program.Example)),
                        "the example loads");
            return raw;
        }

        private static void EveryFunctionBound()
        {
            var declared = new SortedSet<string>();
            foreach (Match m in Regex.Matches(File.ReadAllText(Program.Header), @"\b(vx_\w+)\s*\("))
            {
                declared.Add(m.Groups[1].Value);
            }
            declared.Remove("vx_document_new");
            declared.Remove("vx_document_free");
            Check.True(declared.Count > 100, "the header's functions were found (" + declared.Count + ")");
            var bound = new Dictionary<string, MethodInfo>();
            foreach (var method in typeof(VantrelXML).GetMethods(BindingFlags.Public | BindingFlags.Instance))
            {
                var attribute = method.GetCustomAttribute<CFunctionAttribute>();
                if (attribute == null) continue;
                if (bound.ContainsKey(attribute.Name)) Check.Fail("two methods bind " + attribute.Name);
                bound[attribute.Name] = method;
            }
            foreach (var name in declared)
            {
                if (!bound.ContainsKey(name)) Check.Fail("no C# method for " + name);
            }
            foreach (var name in bound.Keys)
            {
                if (!declared.Contains(name)) Check.Fail(name + " is bound but vantrelxml_c.h does not declare it");
            }
            // Each method's name is the C++ method's: vx_ and any overload suffix taken off.
            foreach (var pair in bound)
            {
                var cName = pair.Key.Substring(3).Replace("underscore_", "_");
                Check.True(cName == pair.Value.Name || cName.StartsWith(pair.Value.Name + "_"),
                           pair.Key + " is bound as " + pair.Value.Name);
            }
            // Every P/Invoke declaration reaches a function of the native library.
            var natives = typeof(VantrelXML).Assembly.GetType("Vantrel.Xml.NativeMethods", true);
            var entryPoints = 0;
            foreach (var method in natives.GetMethods(BindingFlags.NonPublic | BindingFlags.Static))
            {
                var import = method.GetCustomAttribute<DllImportAttribute>();
                if (import == null) continue;
                ++entryPoints;
                try
                {
                    Marshal.Prelink(method);
                }
                catch (Exception e)
                {
                    Check.Fail(import.EntryPoint + " is not in the native library: " + e.Message);
                }
            }
            Check.Equal(declared.Count + 2, entryPoints, "one P/Invoke declaration per C function");
        }

        private static void RawRoundTrip()
        {
            var saved = Path.Combine(Program.Work, "raw-round-trip.xml");
            using (var raw = Loaded())
            {
                string attributes, value;
                Check.Equal(1, raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", out attributes, out value), "read Max");
                Check.Equal("Name=Max,Unit=bar", attributes, "Max's attributes");
                Check.Equal("10", value, "Max's value");
                Check.Equal(0, raw.iEdit_SystemGroup_Parameter(2, "Demand", 2, "Name=Peak", "190"), "the edit answers the entry's position");
                var added = raw.iAdd_SystemGroup_Parameter(2, "Demand", 2, "Name=Average,Unit=m3/h", "90");
                Check.Equal(3, added, "the add answers the number of entries after it");
                var left = raw.iDelete_SystemGroup_Parameter(2, "Demand", 2, "Name=Night");
                Check.Equal(2, left, "the delete answers the number of entries left");
                Check.Equal(1, raw.iSave_XML_File(Program.Work, "raw-round-trip.xml"), "save");
            }
            using (var again = new VantrelXML())
            {
                Check.Equal(1, again.iLoad_XML_File("", saved), "reload");
                string attributes, value;
                Check.Equal(0, again.iRead_SystemGroup_Parameter(2, "Demand", 2, "Name=Peak", out attributes, out value), "Peak at 0");
                Check.Equal("190", value, "the edit was saved");
                Check.Equal(1, again.iRead_SystemGroup_Parameter(2, "Demand", 2, "Name=Average", out attributes, out value), "Average at 1");
                Check.Equal("Name=Average,Unit=m3/h", attributes, "the added entry's attributes");
                Check.Equal(ResultCode.NoElement, (ResultCode)again.iRead_SystemGroup_Parameter(2, "Demand", 2, "Name=Night", out attributes, out value),
                            "the deleted entry is gone");
                Check.Equal("NO_XML_STRUCTURE_ELEMENT:", again.sGetLastErrormsg(), "its error text");
                Check.Equal("", value, "an out-text after a failure is empty");
            }
        }

        private static void Latin1Texts()
        {
            var cases = new[] { "\u00e9t\u00e9", "Gr\u00f6\u00dfe \u00b0C", "\u00a0\u00ff\u00c0", "plain" };
            using (var raw = Loaded())
            {
                foreach (var text in cases)
                {
                    Check.Equal(1, raw.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", text), "edit to " + text);
                    string attributes, value;
                    raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", out attributes, out value);
                    Check.Equal(text, value, "the value round-trips");
                    string xml;
                    raw.iGet_XML_String(out xml);
                    var utf8 = System.Text.Encoding.UTF8.GetString(xml.Select(c => (byte)c).ToArray());
                    Check.True(utf8.Contains(">" + text + "<"), "the document holds " + text + " as UTF-8");
                }
                // A text edited in place by the library comes back through the same buffer.
                var padded = "  \u00e9t\u00e9  ";
                Check.Equal(1, raw.remove_trailling_white_char(ref padded), "trailing blanks removed");
                Check.Equal("  \u00e9t\u00e9", padded, "the buffer after trailing removal");
                Check.Equal(1, raw.remove_leading_white_char(ref padded), "leading blanks removed");
                Check.Equal("\u00e9t\u00e9", padded, "the buffer after leading removal");
                var rest = "Name=\u00e9,Unit=bar";
                Check.Equal("Name=\u00e9", raw.separate_Parameter_Attributes(ref rest), "the first item");
                Check.Equal("Unit=bar", rest, "the in-out rest");
            }
        }

        private static void NonLatin1Refused()
        {
            var outside = new[] { "\u03a9", "a\u20acb", "\ud83d\ude00" };
            using (var raw = Loaded())
            {
                foreach (var text in outside)
                {
                    Check.Equal(-10000, raw.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", text), "edit to " + text);
                    Check.Equal("NOT_VALID:", raw.sGetLastErrormsg(), "the library's text for a text it cannot write");
                    string attributes, value;
                    raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", out attributes, out value);
                    Check.Equal("10", value, "nothing changed for " + text);
                    Check.Equal(-10000, raw.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=" + text, "1"), "add named " + text);
                    Check.Equal(2, raw.iNumberOf_SystemGroup_Parameter(1, "Pressure", 1), "no entry was added");
                    var list = new[] { "<Vantrel:Parameter Name=\"a\">1</Vantrel:Parameter>", text };
                    Check.Equal(-10000, raw.iAdd_Parameter(ref list, "Name=b", "2"), "a list holding " + text);
                    Check.Equal(2, list.Length, "the list is unchanged");
                }
                // A later failure in the library replaces the refusal's text.
                string a, v;
                raw.iRead_SystemGroup_Parameter(9, "Pressure", 1, "Name=Max", out a, out v);
                Check.Equal("NO_XML_STRUCTURE_ELEMENT:", raw.sGetLastErrormsg(), "the library's own text again");
            }
        }

        private static void RawTables()
        {
            using (var raw = Loaded())
            {
                double[,] table;
                Check.Equal(1, raw.iGetAllResults(2, "StartUp", 1, "Data", 1, out table), "the table");
                Check.Equal(4, table.GetLength(0), "rows");
                Check.Equal(3, table.GetLength(1), "columns");
                var expected = new[,] { { 0.0, 2.10, 0.0 }, { 5.0, 3.85, 41.5 }, { 10.0, 4.96, 78.2 }, { 15.0, 5.18, 84.0 } };
                for (var r = 0; r < 4; ++r)
                {
                    for (var c = 0; c < 3; ++c) Check.Equal(expected[r, c], table[r, c], "cell " + r + "," + c);
                }
                // The building blocks: entry lists and tables in and out.
                string[] entries;
                Check.Equal(1, raw.Create_Default_ParameterVector(out entries), "the default list");
                Check.Equal(1, entries.Length, "one default entry");
                string attributes, value;
                Check.Equal(0, raw.iRead_Parameter(entries, "Name=Default", out attributes, out value), "read the default");
                Check.Equal("0", value, "the default's value");
                Check.Equal(2, raw.iAdd_Parameter(ref entries, "Row=1,Column=2", "\u00e9"), "add a cell");
                Check.Equal(3, raw.iAdd_Parameter(ref entries, "Row=2,Column=1", "2.5e3"), "add another");
                var texts = new string[2, 2];
                Check.Equal(0, raw.i2dresult(ref entries, ref texts), "text cells");
                // Text cells are the document's bytes as they stand: the value went in
                // as ISO-8859-1 and is stored as UTF-8, which reads here as two characters.
                Check.Equal("\u00c3\u00a9", texts[0, 1], "a text cell holds the stored UTF-8 bytes");
                Check.Equal("2.5e3", texts[1, 0], "the other text cell");
                var numbers = new double[,] { { 7, 7 }, { 7, 7 } };
                Check.Equal(0, raw.i2dresult(ref entries, ref numbers), "number cells");
                Check.Equal(2500.0, numbers[1, 0], "2.5e3 reads as 2500");
                Check.Equal(7.0, numbers[0, 0], "a cell no entry names keeps its number");
                Check.Equal(2, raw.iDelete_Parameter(ref entries, "Name=Default"), "delete from the list");
                Check.Equal(2, entries.Length, "the list came back shorter");
            }
        }

        private static void RawFailures()
        {
            using (var raw = new VantrelXML())
            {
                string text;
                Check.Equal("", raw.sGetLastErrormsg(), "a new object has no error text");
                Check.Equal(-10003, raw.iGet_XML_String(out text), "nothing loaded");
                Check.Equal("NO_XML_STRUCTURE_AVAILABLE", raw.sGetLastErrormsg(), "its text");
                var missing = Path.Combine(Program.Work, "missing.xml");
                Check.Equal(-1000, raw.iLoad_XML_File("", missing), "a missing file");
                Check.Equal("FILE_NOT_EXIST:" + missing, raw.sGetLastErrormsg(), "its text");
                Check.Equal(-10005, raw.iLoad_XML_String("<Vantrel:SystemTool"), "a text that does not parse");
                Check.Equal(-10002, raw.iLoad_XML_String(null), "a null text is the C NULL pointer");
                Check.Equal("UNEXPECTED_ERROR:", raw.sGetLastErrormsg(), "its text");
                Check.Equal(-10002, raw.iNumber_to_String(1.5, out text, -1, false), "a negative precision");
                Check.Equal(1, raw.iNumber_to_String(1.5, out text, 2, true), "a precision of 2");
                Check.Equal("1.50", text, "the number's text");
                Check.Equal(1, raw.iNumber_to_String(7, out text), "an int");
                Check.Equal("7", text, "the int's text");
                Check.Equal("VantrelXML 1.45 depend on Vantrel.xsd xxx", raw.sget_VantrelXML_Version(), "the version text");
            }
        }
    }
}
