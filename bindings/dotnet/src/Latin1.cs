using System;
using System.Runtime.InteropServices;

namespace Vantrel.Xml
{
    /// <summary>
    /// Texts between .NET strings and the library's ISO-8859-1 bytes. Each
    /// character U+0000 to U+00FF is the byte of the same number, so the
    /// conversion is exact both ways; a string with a character above U+00FF
    /// cannot cross and is refused (<see cref="CanHold"/>), never replaced by
    /// another character.
    /// </summary>
    internal static class Latin1
    {
        /// <summary>False when any string (or string of a list or grid) has a character above U+00FF.</summary>
        internal static bool CanHold(params object[] values)
        {
            foreach (var value in values)
            {
                var text = value as string;
                if (text != null)
                {
                    if (!Fits(text)) return false;
                    continue;
                }
                var many = value as System.Collections.IEnumerable;
                if (many == null) continue;
                foreach (var item in many)
                {
                    var one = item as string;
                    if (one != null && !Fits(one)) return false;
                }
            }
            return true;
        }

        private static bool Fits(string text)
        {
            foreach (var c in text)
            {
                if (c > '\u00FF') return false;
            }
            return true;
        }

        /// <summary>The NUL-terminated bytes of a text that <see cref="CanHold"/> accepted; null for null.</summary>
        internal static byte[] ToBytes(string text)
        {
            if (text == null) return null;
            var bytes = new byte[text.Length + 1];
            for (var i = 0; i < text.Length; ++i) bytes[i] = (byte)text[i];
            return bytes;
        }

        /// <summary>A copy of the NUL-terminated text at <paramref name="pointer"/>; "" for null.</summary>
        internal static string FromNative(IntPtr pointer)
        {
            if (pointer == IntPtr.Zero) return "";
            var length = 0;
            while (Marshal.ReadByte(pointer, length) != 0) ++length;
            var bytes = new byte[length];
            Marshal.Copy(pointer, bytes, 0, length);
            return FromBytes(bytes, length);
        }

        /// <summary>The text of a NUL-terminated buffer that a call edited in place.</summary>
        internal static string FromBuffer(byte[] buffer)
        {
            if (buffer == null) return null;
            var length = Array.IndexOf(buffer, (byte)0);
            return FromBytes(buffer, length < 0 ? buffer.Length : length);
        }

        internal static string FromBytes(byte[] bytes, int length)
        {
            var chars = new char[length];
            for (var i = 0; i < length; ++i) chars[i] = (char)bytes[i];
            return new string(chars);
        }

        /// <summary>Copies of <paramref name="count"/> texts of a native pointer array.</summary>
        internal static string[] FromNativeList(IntPtr list, int count)
        {
            if (list == IntPtr.Zero || count <= 0) return new string[0];
            var texts = new string[count];
            for (var i = 0; i < count; ++i) texts[i] = FromNative(Marshal.ReadIntPtr(list, i * IntPtr.Size));
            return texts;
        }

        /// <summary>Copies of the cells of a native text table, row after row.</summary>
        internal static string[,] FromNativeGrid(IntPtr cells, int rows, int columns)
        {
            if (cells == IntPtr.Zero || rows <= 0 || columns <= 0) return new string[Math.Max(rows, 0), Math.Max(columns, 0)];
            var grid = new string[rows, columns];
            for (var r = 0; r < rows; ++r)
            {
                for (var c = 0; c < columns; ++c)
                {
                    grid[r, c] = FromNative(Marshal.ReadIntPtr(cells, (r * columns + c) * IntPtr.Size));
                }
            }
            return grid;
        }
    }
}
