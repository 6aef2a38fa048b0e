using System;
using System.Runtime.InteropServices;

namespace Vantrel.Xml
{
    /// <summary>Number tables between the library's row-major cells and <c>double[,]</c>.</summary>
    internal static class Cells
    {
        /// <summary>A copy of <paramref name="rows"/> x <paramref name="columns"/> cells.</summary>
        internal static double[,] FromNative(IntPtr cells, int rows, int columns)
        {
            rows = Math.Max(rows, 0);
            columns = Math.Max(columns, 0);
            var table = new double[rows, columns];
            if (cells == IntPtr.Zero || rows == 0 || columns == 0) return table;
            var flat = new double[rows * columns];
            Marshal.Copy(cells, flat, 0, flat.Length);
            Buffer.BlockCopy(flat, 0, table, 0, flat.Length * sizeof(double));
            return table;
        }
    }
}
