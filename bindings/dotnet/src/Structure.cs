using System.Collections.Generic;

namespace Vantrel.Xml
{
    /// <summary>A system structure, named by its Id.</summary>
    public sealed class Structure
    {
        private readonly Document document;

        internal Structure(Document document, int id)
        {
            this.document = document;
            Id = id;
        }

        /// <summary>The structure's Id.</summary>
        public int Id { get; private set; }

        /// <summary>The structure's own entries (read and edit only).</summary>
        public Group Entries
        {
            get { return document["structure=" + Id]; }
        }

        /// <summary>The system groups, in document order.</summary>
        public IReadOnlyList<Group> SystemGroups
        {
            get
            {
                var groups = new List<Group>();
                foreach (var item in document.SystemGroups(Id))
                {
                    groups.Add(document.GroupAt(new GroupPlace {
                        Kind = AddressKind.System, StructureId = Id, GroupType = item.Key, GroupId = item.Value,
                        Text = "structure=" + Id + "/" + Address.SegmentText(AddressKind.System, Texts.FromLibrary(item.Key), item.Value)
                    }));
                }
                return groups.AsReadOnly();
            }
        }

        /// <summary>The results, in document order.</summary>
        public IReadOnlyList<Result> Results
        {
            get
            {
                var results = new List<Result>();
                foreach (var item in document.Results(Id)) results.Add(new Result(document, Id, item.Key, item.Value));
                return results.AsReadOnly();
            }
        }

        /// <summary>The first result of the type and Id.</summary>
        /// <exception cref="VantrelXmlException">There is none (<see cref="ResultCode.NoElement"/>).</exception>
        public Result Result(string type, int id)
        {
            foreach (var result in Results)
            {
                if (result.Type == type && result.Id == id) return result;
            }
            throw new VantrelXmlException((int)ResultCode.NoElement, "no result " + type + ":" + id + " in structure " + Id,
                                          "iGetAttribute_Result");
        }
    }
}
