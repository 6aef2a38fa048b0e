using System.Collections.Generic;

namespace Vantrel.Xml
{
    /// <summary>
    /// The cells of one result group as numbers, with the titles of the
    /// result's columns.
    /// </summary>
    public sealed class Table
    {
        internal Table(IList<string> columns, double[,] cells)
        {
            Columns = new List<string>(columns).AsReadOnly();
            Cells = cells;
        }

        /// <summary>
        /// One title per column: the Name and, in brackets, the Unit of the
        /// first named entry of the column's "Header" group ("Time [s]"), or
        /// "column N" when it has none.
        /// </summary>
        public IReadOnlyList<string> Columns { get; private set; }

        /// <summary>The cells, <c>Cells[row, column]</c> from 0; a cell no entry names is 0.</summary>
        public double[,] Cells { get; private set; }

        /// <summary>The number of rows.</summary>
        public int RowCount
        {
            get { return Cells.GetLength(0); }
        }

        /// <summary>The number of columns.</summary>
        public int ColumnCount
        {
            get { return Cells.GetLength(1); }
        }
    }
}
