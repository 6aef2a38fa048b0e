using System;
using System.Runtime.InteropServices;

namespace Vantrel.Xml
{
    /// <summary>
    /// The C functions of the native library. The declarations of the
    /// document functions are generated (VantrelXML.g.cs); the handle's own
    /// two are here.
    /// </summary>
    internal static partial class NativeMethods
    {
        /// <summary>
        /// The name every declaration imports: "vantrelxml" is
        /// libvantrelxml.so on Linux (found through the assembly's dllmap
        /// file under Mono, through <see cref="NativeLibraryResolver"/> under
        /// .NET) and vantrelxml.dll on Windows.
        /// </summary>
        internal const string Library = "vantrelxml";

        [DllImport(Library, EntryPoint = "vx_document_new", CallingConvention = CallingConvention.Cdecl)]
        internal static extern DocumentHandle vx_document_new();

        [DllImport(Library, EntryPoint = "vx_document_free", CallingConvention = CallingConvention.Cdecl)]
        internal static extern void vx_document_free(IntPtr doc);
    }
}
