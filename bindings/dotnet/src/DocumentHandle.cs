using System;
using System.Runtime.InteropServices;

namespace Vantrel.Xml
{
    /// <summary>
    /// The native handle of one document (a <c>vx_document</c>). The runtime
    /// releases it when it is disposed, and also when its owner was never
    /// disposed and the handle is finalised, so no handle outlives its use.
    /// </summary>
    internal sealed class DocumentHandle : SafeHandle
    {
        private DocumentHandle() : base(IntPtr.Zero, true)
        {
        }

        /// <summary>True for the null handle that a failed allocation gives.</summary>
        public override bool IsInvalid
        {
            get { return handle == IntPtr.Zero; }
        }

        /// <summary>Frees the native document and everything it handed out.</summary>
        protected override bool ReleaseHandle()
        {
            NativeMethods.vx_document_free(handle);
            return true;
        }
    }
}
