using System.Collections.Generic;
using System.Globalization;

namespace Vantrel.Xml
{
    /// <summary>A result of a structure, whose groups hold a table: "Header" groups name the columns, a "Data" group holds the cells.</summary>
    public sealed class Result
    {
        private readonly Document document;
        private readonly string libraryType;

        internal Result(Document document, int structureId, string libraryType, int id)
        {
            this.document = document;
            this.libraryType = libraryType;
            StructureId = structureId;
            Id = id;
        }

        /// <summary>The Id of the structure that holds the result.</summary>
        public int StructureId { get; private set; }

        /// <summary>The result's type text.</summary>
        public string Type
        {
            get { return Texts.FromLibrary(libraryType); }
        }

        /// <summary>The result's Id.</summary>
        public int Id { get; private set; }

        /// <summary>The group of the type and Id (e.g. "Data", 1).</summary>
        public Group Group(string type, int id)
        {
            return document["structure=" + StructureId + "/" + Address.SegmentText(AddressKind.Result, Type, Id) + "/" +
                            Address.SegmentText(AddressKind.Group, type, id)];
        }

        /// <summary>
        /// The cells of the result's first "Data" group (or of the group of
        /// <paramref name="groupType"/> and <paramref name="groupId"/>) as a
        /// table of numbers: one column per "Header" group, as many rows as
        /// whole rows of cells the group holds.
        /// </summary>
        /// <exception cref="VantrelXmlException">No such group (<see cref="ResultCode.NoElement"/>), no "Header"
        /// group (<see cref="ResultCode.NoHeaderGroup"/>) or no "Data" group (<see cref="ResultCode.NoDataGroup"/>).</exception>
        public Table Table(string groupType = "Data", int? groupId = null)
        {
            var raw = document.Raw;
            var type = Texts.ToLibrary(groupType);
            var groups = document.ResultGroups(StructureId, libraryType, Id);
            int id;
            if (groupId.HasValue)
            {
                id = groupId.Value;
            }
            else
            {
                id = int.MinValue;
                foreach (var group in groups)
                {
                    if (group.Key == type)
                    {
                        id = group.Value;
                        break;
                    }
                }
                if (id == int.MinValue)
                {
                    // No such group: the library's own answer (-10004, -10006 or -10007).
                    id = 0;
                }
            }
            double[,] cells;
            document.Check(raw.iGetAllResults(StructureId, libraryType, Id, type, id, out cells), "iGetAllResults");
            var titles = new List<string>();
            var headers = 0;
            foreach (var group in groups)
            {
                if (group.Key != "Header") continue;
                ++headers;
                titles.Add(Title(headers, group.Value));
            }
            return new Table(titles, cells);
        }

        private string Title(int number, int headerId)
        {
            foreach (var entry in Group("Header", headerId).Entries)
            {
                string name, unit;
                if (!entry.Attributes.TryGetValue("Name", out name) || name.Length == 0) continue;
                return entry.Attributes.TryGetValue("Unit", out unit) && unit.Length > 0 ? name + " [" + unit + "]" : name;
            }
            return "column " + number.ToString(CultureInfo.InvariantCulture);
        }
    }
}
