using System;

namespace Vantrel.Xml
{
    /// <summary>
    /// One document, with one method for each function of the C interface
    /// (vantrelxml_c.h): the C++ method names, argument order and int
    /// results, out-texts as <c>out string</c>, tables as <c>double[,]</c>.
    /// </summary>
    /// <remarks>
    /// Texts cross as ISO-8859-1 both ways and are copied at once, so a
    /// returned string stays valid for good. A text argument with a
    /// character ISO-8859-1 cannot hold is not passed on: the method returns
    /// -10000 (the library's answer to a text it cannot write) and
    /// <see cref="sGetLastErrormsg"/> gives "NOT_VALID:", until the next
    /// failing call replaces that text. A null text is passed as the C NULL
    /// pointer, which the library answers with -10002.
    /// Disposing frees the native document; a document that is never
    /// disposed is freed when it is finalised. Calls on one object are
    /// serialised, but an object is meant for one thread at a time, as the
    /// C++ class is; distinct objects share nothing.
    /// </remarks>
    public sealed partial class VantrelXML : IDisposable
    {
        /// <summary>The result code the library gives for a text it cannot write.</summary>
        private const int NotValid = -10000;

        /// <summary>The error text of that result code.</summary>
        private const string NotValidText = "NOT_VALID:";

        private readonly object gate = new object();
        private readonly DocumentHandle handle;
        private bool refused;

        static VantrelXML()
        {
            NativeLibraryResolver.Register();
        }

        /// <summary>An empty document: loaded flag off, empty error text.</summary>
        /// <exception cref="OutOfMemoryException">No memory is left for a native document.</exception>
        public VantrelXML()
        {
            handle = NativeMethods.vx_document_new();
            if (handle.IsInvalid)
            {
                handle.SetHandleAsInvalid();
                throw new OutOfMemoryException("vx_document_new: no memory for a document");
            }
        }

        /// <summary>Frees the native document. Calling it again does nothing.</summary>
        public void Dispose()
        {
            lock (gate)
            {
                handle.Dispose();
            }
        }

        /// <summary>True once <see cref="Dispose"/> has run.</summary>
        public bool IsDisposed
        {
            get { return handle.IsClosed; }
        }

        private DocumentHandle Handle
        {
            get
            {
                if (handle.IsClosed) throw new ObjectDisposedException("VantrelXML");
                return handle;
            }
        }

        private static byte[] In(string text)
        {
            return Latin1.ToBytes(text);
        }

        /// <summary>A call refused before it reached the library (see the class remarks).</summary>
        private int Refuse()
        {
            if (handle.IsClosed) throw new ObjectDisposedException("VantrelXML");
            refused = true;
            return NotValid;
        }

        /// <summary>
        /// The result of a call that reached the library; a failure there sets
        /// the library's own text, which replaces that of a refusal.
        /// </summary>
        private int Answered(int result)
        {
            if (result < 0) refused = false;
            return result;
        }

        private string ErrorText(string native)
        {
            return refused ? NotValidText : native;
        }
    }
}
