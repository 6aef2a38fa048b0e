using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Vantrel.Xml
{
    /// <summary>
    /// Native copies of the lists, tables and in-out texts of one call,
    /// freed when the call is over. What the library hands back lies in the
    /// handle's own storage and is copied out before this is disposed.
    /// </summary>
    internal sealed class NativeTexts : IDisposable
    {
        private readonly List<IntPtr> blocks = new List<IntPtr>();

        private IntPtr Allocate(int bytes)
        {
            var block = Marshal.AllocHGlobal(Math.Max(bytes, 1));
            blocks.Add(block);
            return block;
        }

        /// <summary>A native copy of one text; IntPtr.Zero for null.</summary>
        internal IntPtr Text(byte[] bytes)
        {
            if (bytes == null) return IntPtr.Zero;
            var block = Allocate(bytes.Length);
            Marshal.Copy(bytes, 0, block, bytes.Length);
            return block;
        }

        /// <summary>A native array of pointers to copies of the texts.</summary>
        internal IntPtr List(string[] texts, string name)
        {
            if (texts == null) throw new ArgumentNullException(name);
            var array = Allocate(texts.Length * IntPtr.Size);
            for (var i = 0; i < texts.Length; ++i)
            {
                if (texts[i] == null) throw new ArgumentNullException(name, "an element of the list is null");
                Marshal.WriteIntPtr(array, i * IntPtr.Size, Text(Latin1.ToBytes(texts[i])));
            }
            return array;
        }

        /// <summary>A native row-major array of pointers to copies of the cells.</summary>
        internal IntPtr Grid(string[,] cells, string name)
        {
            if (cells == null) throw new ArgumentNullException(name);
            int rows = cells.GetLength(0), columns = cells.GetLength(1);
            var array = Allocate(rows * columns * IntPtr.Size);
            for (var r = 0; r < rows; ++r)
            {
                for (var c = 0; c < columns; ++c)
                {
                    var text = cells[r, c] ?? "";
                    Marshal.WriteIntPtr(array, (r * columns + c) * IntPtr.Size, Text(Latin1.ToBytes(text)));
                }
            }
            return array;
        }

        /// <summary>A native row-major copy of the numbers.</summary>
        internal IntPtr Numbers(double[,] cells, string name)
        {
            if (cells == null) throw new ArgumentNullException(name);
            var flat = new double[cells.Length];
            Buffer.BlockCopy(cells, 0, flat, 0, flat.Length * sizeof(double));
            var array = Allocate(flat.Length * sizeof(double));
            if (flat.Length > 0) Marshal.Copy(flat, 0, array, flat.Length);
            return array;
        }

        /// <summary>Frees every copy.</summary>
        public void Dispose()
        {
            foreach (var block in blocks) Marshal.FreeHGlobal(block);
            blocks.Clear();
        }
    }
}
