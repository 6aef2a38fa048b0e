using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;

namespace Vantrel.Xml.Tests
{
    /// <summary>The document layer: addresses, groups as dictionaries, entries, tables and every failure's exception.</summary>
    internal static class DocumentTests
    {
        // A result without "Header" groups, and one with headers but no "Data" group.
        private const string TablesFixture =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
            "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">\n" +
            "  <Vantrel:SystemToolGroup TypeOfGroup=\"ToolSetup\"/>\n" +
            "  <Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>\n" +
            "  <Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/>\n" +
            "    <Vantrel:ResultBlock>\n" +
            "      <Vantrel:Result Id=\"1\" TypeOfResult=\"NoHeader\">\n" +
            "        <Vantrel:ResultGroup Id=\"1\" TypeOfGroup=\"Data\">\n" +
            "          <Vantrel:Parameter Row=\"1\" Column=\"1\">1</Vantrel:Parameter>\n" +
            "        </Vantrel:ResultGroup>\n" +
            "      </Vantrel:Result>\n" +
            "      <Vantrel:Result Id=\"2\" TypeOfResult=\"NoData\">\n" +
            "        <Vantrel:ResultGroup Id=\"1\" TypeOfGroup=\"Header\"/>\n" +
            "        <Vantrel:ResultGroup Id=\"2\" TypeOfGroup=\"Other\">\n" +
            "          <Vantrel:Parameter Row=\"1\" Column=\"1\">1</Vantrel:Parameter>\n" +
            "        </Vantrel:ResultGroup>\n" +
            "      </Vantrel:Result>\n" +
            "    </Vantrel:ResultBlock>\n" +
            "  </Vantrel:SystemStructure>\n" +
            "</Vantrel:SystemTool>\n";

        internal static void Run()
        {
            Check.Case("addresses reach every kind of group", AddressesReadGroups);
            Check.Case("address texts the grammar refuses", BadAddresses);
            Check.Case("a group edits, adds and removes like a dictionary", GroupAsDictionary);
            Check.Case("edits through both levels are saved and reload", SaveAndReload);
            Check.Case("non-ASCII names and values in the document layer", DocumentTexts);
            Check.Case("structures and result tables", Tables);
            Check.Case("every failure throws its exception", Failures);
        }

        private static string Copy(string name)
        {
            var path = Path.Combine(Program.Work, name);
            File.Copy(Program.Example, path, true);
            return path;
        }

        private static void AddressesReadGroups()
        {
            // address, entry name, value: one row per kind of group, with and without Ids.
            var cases = new[]
            {
                new[] { "tool", "Revision", "C" },
                new[] { "global=Fluid:2", "Medium", "Drinking water" },
                new[] { "global=Simulation", "Duration", "600" },
                new[] { "sysinfo=Supply:2", "Voltage", "400" },
                new[] { "sysinfo=Site", "Elevation", "142.5" },
                new[] { "proginfo=History:2", "Created", "2024-03-04" },
                new[] { "structure=2", "State", "design" },
                new[] { "structure=2/system=Demand:2", "Peak", "180" },
                new[] { "structure=2/system=Pressure", "Setpoint", "5.2" },
                new[] { "structure=2/component=Valve:3/group=Curve:2", "Kv", "4.2" },
                new[] { "structure=2/component=Pump/group=Rating", "Power", "22" },
                new[] { "structure=2/component=PressureVessel:4/group=Geometry", "Volume", "500" },
                new[] { "structure=2/control=PID:1/group=Limits", "MaxSpeed", "2900" },
                new[] { "structure=2/control=Cascade/group=Staging", "Delay", "30" },
                new[] { "structure=2/result=StartUp:1/group=Header:2", "p", "" },
            };
            using (var doc = Document.Load(Program.Example))
            {
                foreach (var c in cases)
                {
                    var group = doc[c[0]];
                    Check.Equal(c[2], group[c[1]], c[0] + " " + c[1]);
                    Check.True(group.ContainsKey(c[1]), c[0] + " contains " + c[1]);
                    Check.True(group.Keys.Contains(c[1]), c[0] + " lists " + c[1]);
                }
                var curve = doc["structure=2/component=Pump:1/group=Curve:2"];
                Check.Equal(6, curve.Entries.Count, "every entry, repeated names too");
                Check.Equal("Head,Flow", string.Join(",", curve.Keys), "each name once, in order");
                var third = curve.Entries[2];
                Check.Equal("3", third.Attributes["Number"], "an entry's attributes");
                Check.Equal("Name,Unit,Number", string.Join(",", third.AttributeNames), "in document order");
                Check.Equal("46", third.Value, "an entry's value");
                Check.Equal("m", third.Attributes["Unit"], "the unit");
            }
        }

        private static void BadAddresses()
        {
            var cases = new[]
            {
                "", "tool=x", "global", "global=", "structure=x", "structure=1/", "structure=1/system=A/group=B",
                "structure=1/component=Pump", "structure=1/control=OnOff:1/group=Limits:1", "structure=1/thing=A",
                "global=A/system=B", "structure=1/result=R:x/group=G", "system=A", "structure=99999999999",
            };
            using (var doc = Document.Load(Program.Example))
            {
                foreach (var text in cases) Check.Throws<FormatException>(() => { var g = doc[text]; }, "address '" + text + "'");
            }
            // Escapes: a type holding "/" and ":".
            var parsed = Address.Parse(@"structure=3/component=a\/b\:c:4/group=G");
            Check.Equal("a/b:c", parsed.Segments[1].Type, "the escaped type");
            Check.Equal(4, parsed.Segments[1].Id.Value, "the Id after the escaped colon");
            Check.Equal(@"component=a\/b\:c:4", Address.SegmentText(AddressKind.Component, "a/b:c", 4), "the escaped text");
            Check.True(!parsed.Segments[2].Id.HasValue, "a group without Id");
        }

        private static void GroupAsDictionary()
        {
            using (var doc = Document.Load(Program.Example))
            {
                var demand = doc["structure=2/system=Demand:2"];
                demand["Peak"] = "190";
                Check.Equal("190", demand["Peak"], "an edit");
                demand["Average"] = "90";
                Check.Equal("Peak,Night,Average", string.Join(",", demand.Keys), "an assignment to a new name adds");
                Check.Equal("Name", string.Join(",", demand.Entries[2].AttributeNames), "the added entry has only Name");
                demand.Add(new Dictionary<string, string> { { "Name", "Min" }, { "Unit", "m3/h" } }, "5");
                Check.Equal("m3/h", demand.Entries[3].Attributes["Unit"], "an entry added with attributes");
                Check.True(demand.Remove("Night"), "a removal");
                Check.True(!demand.Remove("Night"), "a second removal finds nothing");
                Check.Equal(3, demand.Count, "the count");
                string value;
                Check.True(!demand.TryGetValue("Night", out value) && value == null, "TryGetValue of a removed entry");
                Check.Throws<KeyNotFoundException>(() => { var v = demand["Night"]; }, "reading a missing entry");
                Check.Throws<ArgumentException>(() => demand.Add("Peak", "1"), "adding a name that exists");
                var pairs = demand.ToDictionary(p => p.Key, p => p.Value);
                Check.Equal("190", pairs["Peak"], "enumerating (name, value) pairs");
                demand.Clear();
                Check.Equal(0, demand.Count, "cleared");
                Check.Equal(0, demand.Entries.Count, "no entries left");
                demand["Peak"] = "1";
                Check.Equal("1", demand["Peak"], "an empty group takes a new entry");

                // A structure's own entries: read and edit only.
                var own = doc["structure=1"];
                own["State"] = "rebuilt";
                Check.Equal("rebuilt", own["State"], "a structure's entry edited");
                Check.Throws<NotSupportedException>(() => own.Remove("State"), "a structure's entry removed");
                Check.Throws<NotSupportedException>(() => own["New"] = "x", "a structure's entry added");
            }
        }

        private static void SaveAndReload()
        {
            var path = Copy("document-round-trip.xml");
            var elsewhere = Path.Combine(Program.Work, "document-saved-elsewhere.xml");
            using (var doc = Document.Load(path))
            {
                doc["structure=2/system=Demand:2"]["Peak"] = "190";
                doc["tool"]["Revision"] = "D";
                doc["global=Units"].Remove("Power");
                string a, v;
                // The raw level of the same document.
                Check.Equal(3, doc.Raw.iAdd_SystemInformationGroup_Parameter("Supply", 2, "Name=Phases", "3"), "raw add");
                doc.Save();
                doc["tool"]["Revision"] = "E";
                doc.Save(elsewhere);
                Check.Equal(elsewhere, doc.Path, "Save(path) moves the document's path");
                Check.True(doc.Raw.iRead_SystemToolGroup_Parameter("ToolSetup", "Name=Revision", out a, out v) == 1 && v == "E",
                           "the raw level sees the document layer's edit");
            }
            using (var again = Document.Load(path))
            {
                Check.Equal("190", again["structure=2/system=Demand:2"]["Peak"], "the edit was saved");
                Check.Equal("D", again["tool"]["Revision"], "Save() wrote where it was loaded from");
                Check.True(!again["global=Units"].ContainsKey("Power"), "the removal was saved");
                Check.Equal("3", again["sysinfo=Supply:2"]["Phases"], "the raw add was saved");
            }
            using (var other = Document.Load(elsewhere))
            {
                Check.Equal("E", other["tool"]["Revision"], "Save(path) wrote the later edit");
            }
            using (var parsed = Document.Parse(File.ReadAllText(path)))
            {
                Check.Equal("190", parsed["structure=2/system=Demand:2"]["Peak"], "Parse of the saved text");
                Check.True(parsed.ToXmlString().Contains(">190<"), "ToXmlString holds the edit");
                Check.Throws<InvalidOperationException>(() => parsed.Save(), "Save() of a parsed document");
            }
            using (var fresh = Document.New("Pl\u00e4ne"))
            {
                Check.Equal(1, fresh.Structures.Count, "a new document has one structure");
                Check.Equal(1, fresh.Structures[0].Id, "with Id 1");
                Check.True(fresh.IsValid, "a new document is valid");
                fresh["tool"]["Project"] = "x";
                Check.Equal("Pl\u00e4ne", fresh["tool"].Type, "the tool group's type");
                Check.Equal("x", fresh["tool"]["Project"], "an entry of the new tool group");
            }
        }

        private static void DocumentTexts()
        {
            using (var doc = Document.Load(Program.Example))
            {
                var site = doc["sysinfo=Site:1"];
                // name, value: non-ASCII names go over as UTF-8, values as ISO-8859-1.
                var cases = new[]
                {
                    new[] { "Gr\u00f6\u00dfe", "\u00e9t\u00e9" },
                    new[] { "\u03a9-Wert", "\u00b0C" },
                    new[] { "Plain", "\u00ff\u00a0x" },
                };
                foreach (var c in cases)
                {
                    site[c[0]] = c[1];
                    Check.Equal(c[1], site[c[0]], "value of " + c[0]);
                    Check.True(site.Entries.Any(e => e.Name == c[0] && e.Value == c[1]), "entry " + c[0] + " in the document");
                    Check.True(doc.ToXmlString().Contains("Name=\"" + c[0] + "\">" + c[1] + "<"), c[0] + " in the XML text");
                }
                foreach (var value in new[] { "\u03a9", "x\u20ac", "\ud83d\ude00" })
                {
                    Check.Refused(() => site["Station"] = value, ResultCode.NotValid, "NOT_VALID:", "the value " + value);
                    Check.Equal("Kestrel Lane booster station", site["Station"], "nothing changed for " + value);
                    Check.Refused(() => site["Fresh"] = value, ResultCode.NotValid, "NOT_VALID:", "a new entry " + value);
                    Check.True(!site.ContainsKey("Fresh"), "nothing was added for " + value);
                }
            }
        }

        private static void Tables()
        {
            using (var doc = Document.Load(Program.Example))
            {
                Check.Equal("1,2", string.Join(",", doc.Structures.Select(s => s.Id)), "the structures");
                var structure = doc.Structure(2);
                Check.Equal("Pressure,Demand", string.Join(",", structure.SystemGroups.Select(g => g.Type)), "its system groups");
                Check.Equal("structure=2/system=Demand:2", structure.SystemGroups[1].Address, "a system group's address");
                Check.Equal("180", structure.SystemGroups[1]["Peak"], "reading through a listed group");
                Check.Equal("design", structure.Entries["State"], "the structure's own entries");
                var result = structure.Result("StartUp", 1);
                var table = result.Table();
                Check.Equal("Time [s],p [bar],Q [m3/h]", string.Join(",", table.Columns), "column titles");
                Check.Equal(4, table.RowCount, "rows");
                Check.Equal(3, table.ColumnCount, "columns");
                Check.Equal(41.5, table.Cells[1, 2], "a cell");
                Check.Equal(5.18, table.Cells[3, 1], "the last row");
                result.Group("Data", 1).Add(new Dictionary<string, string> { { "Row", "5" }, { "Column", "1" } }, "20");
                Check.Equal(4, result.Table().RowCount, "an incomplete row is no row");
                Check.Refused(() => result.Table("Data", 9), ResultCode.NoElement, "NO_XML_STRUCTURE_ELEMENT:", "a missing data group");
            }
            using (var doc = Document.Parse(TablesFixture))
            {
                var structure = doc.Structure(1);
                Check.Refused(() => structure.Result("NoHeader", 1).Table(), ResultCode.NoHeaderGroup, "NO_XML_STRUCTURE_ELEMENT:",
                              "a result without Header groups");
                Check.Refused(() => structure.Result("NoData", 2).Table("Other", 2), ResultCode.NoDataGroup,
                              "NO_XML_STRUCTURE_ELEMENT:", "a result without a Data group");
            }
        }

        private static void Failures()
        {
            var missing = Path.Combine(Program.Work, "no-such-file.xml");
            var notFound = Check.Throws<FileNotFoundException>(() => Document.Load(missing), "a missing file");
            if (notFound != null) Check.Equal(missing, notFound.FileName, "the missing file's name");
            var broken = Path.Combine(Program.Work, "broken.xml");
            File.WriteAllText(broken, "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">");
            // After a parse error the library's validity report of the (empty)
            // document it still holds replaces the error text.
            Check.Refused(() => Document.Load(broken), ResultCode.ParseFailed, null, "a file that does not parse");
            Check.Refused(() => Document.Parse("<a"), ResultCode.ParseFailed, null, "a text that does not parse");
            Check.Throws<ArgumentNullException>(() => Document.Parse(null), "a null text");
            using (var doc = Document.Load(Program.Example))
            {
                // address: every element along the way missing in turn.
                var absent = new[]
                {
                    "structure=7", "structure=2/system=Demand:9", "structure=2/system=Nothing", "global=Nothing",
                    "sysinfo=Site:5", "proginfo=Nothing", "structure=2/component=Pump:9/group=Rating",
                    "structure=2/component=Gear/group=Rating", "structure=2/result=StartUp:1/group=Data:7",
                    "structure=2/control=PID:4/group=Gains",
                };
                foreach (var address in absent)
                {
                    Check.Throws<VantrelXmlException>(() =>
                    {
                        var g = doc[address];
                        var v = g["Anything"];
                    }, "the address " + address);
                }
                // An address whose last part is missing, reached through the library.
                var group = doc["structure=2/component=Pump:1/group=Nothing"];
                Check.Refused(() => { var v = group["Power"]; }, ResultCode.NoElement, "NO_XML_STRUCTURE_ELEMENT:", "a missing group's entry");
                Check.Refused(() => group["Power"] = "1", ResultCode.NoElement, "NO_XML_STRUCTURE_ELEMENT:", "an edit in a missing group");
                Check.Refused(() => { var n = group.Entries; }, ResultCode.NoElement, null, "a missing group's entries");
                Check.Refused(() => doc.Structure(5), ResultCode.NoElement, null, "a missing structure");
                Check.Refused(() => doc.Structure(2).Result("StartUp", 2), ResultCode.NoElement, null, "a missing result");
                Check.Throws<ArgumentException>(() => { var v = doc["tool"]["a,b"]; }, "an entry name with ','");
                Check.Throws<ArgumentException>(() => doc["tool"].Add(new Dictionary<string, string> { { "A=", "1" } }, "x"),
                                                "an attribute name with '='");
                var noDirectory = Path.Combine(Program.Work, "no-such-directory", "out.xml");
                Check.Refused(() => doc.Save(noDirectory), ResultCode.NoPermissions,
                              "NO_PERMISSIONS:" + Path.GetDirectoryName(noDirectory), "saving into a missing directory");
            }
            var invalid = "<?xml version=\"1.0\"?>\n<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"/>";
            using (var doc = Document.Parse(invalid))
            {
                Check.True(!doc.IsValid, "a document that is not valid is loaded all the same");
                Check.Equal(0, doc.Structures.Count, "it has no structures");
                var e = Check.Throws<VantrelXmlException>(() => doc.Structure(1), "a structure of an empty document");
                if (e != null) Check.True(e.Message.Contains(e.Operation), "the message names the operation");
            }
        }
    }
}
