using System.Text;

namespace Vantrel.Xml
{
    /// <summary>
    /// How the document layer's names and type texts cross the library. The
    /// library converts entry values between its ISO-8859-1 interface and the
    /// document's UTF-8 itself, but stores attribute names, attribute values,
    /// type texts and the document text as the bytes it is given; those go
    /// over as their UTF-8 bytes (read as ISO-8859-1 by the raw layer), so
    /// that non-ASCII names such as "Größe" match the document, as the
    /// Python module and the command-line tool hand them over.
    /// </summary>
    internal static class Texts
    {
        private static readonly Encoding Utf8 = new UTF8Encoding(false, false);

        /// <summary>The raw layer's string for a name, attribute value, type or document text.</summary>
        internal static string ToLibrary(string text)
        {
            if (text == null) return null;
            var bytes = Utf8.GetBytes(text);
            return Latin1.FromBytes(bytes, bytes.Length);
        }

        /// <summary>The string that <see cref="ToLibrary"/> turns into <paramref name="text"/>.</summary>
        internal static string FromLibrary(string text)
        {
            var bytes = Latin1.ToBytes(text);
            return Utf8.GetString(bytes, 0, bytes.Length - 1);
        }
    }

    internal static partial class NewDocument
    {
        /// <summary>The text with the characters that a double-quoted XML attribute cannot hold as references.</summary>
        private static string QuotedAttribute(string text)
        {
            return text.Replace("&", "&amp;").Replace("<", "&lt;").Replace(">", "&gt;").Replace("\"", "&quot;");
        }
    }
}
