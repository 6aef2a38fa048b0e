using System;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;

namespace Vantrel.Xml
{
    /// <summary>
    /// Lets .NET (Core 3.0 and later) find the native library with no set-up:
    /// beside the assembly (a NuGet package's runtimes folder, a Windows
    /// application folder), then in the folder above it (an installed
    /// prefix: lib/dotnet/Vantrel.Xml.dll and lib/libvantrelxml.so), then
    /// the system's own search. Mono has no such hook and reads the dllmap
    /// file beside the assembly instead, so there this does nothing. The
    /// assembly targets netstandard2.0, where NativeLibrary is not declared,
    /// so it is reached by reflection.
    /// </summary>
    internal static class NativeLibraryResolver
    {
        private static readonly string[] LinuxNames = { "libvantrelxml.so.1", "libvantrelxml.so" };
        private static readonly string[] WindowsNames = { "vantrelxml.dll", "libvantrelxml.dll" };
        private static readonly string[] MacNames = { "libvantrelxml.1.dylib", "libvantrelxml.dylib" };

        internal static void Register()
        {
            var nativeLibrary = Type.GetType("System.Runtime.InteropServices.NativeLibrary", false);
            var resolverType = Type.GetType("System.Runtime.InteropServices.DllImportResolver", false);
            if (nativeLibrary == null || resolverType == null) return;
            var register = nativeLibrary.GetMethod("SetDllImportResolver", new[] { typeof(Assembly), resolverType });
            var resolve = typeof(NativeLibraryResolver).GetMethod("Resolve", BindingFlags.NonPublic | BindingFlags.Static);
            if (register == null || resolve == null) return;
            try
            {
                register.Invoke(null, new object[] { typeof(NativeLibraryResolver).Assembly,
                                                     Delegate.CreateDelegate(resolverType, resolve) });
            }
            catch (TargetInvocationException)
            {
                // Another part of the program has set a resolver for this
                // assembly already; the system's search is then used.
            }
        }

        /// <summary>The candidate paths of the native library, in the order they are tried.</summary>
        internal static string[] Candidates(string assemblyDirectory)
        {
            string[] names;
            if (Path.DirectorySeparatorChar == '\\') names = WindowsNames;
            else if (Directory.Exists("/System/Library")) names = MacNames;
            else names = LinuxNames;
            var above = Path.GetDirectoryName(assemblyDirectory.TrimEnd(Path.DirectorySeparatorChar));
            var paths = new System.Collections.Generic.List<string>();
            foreach (var name in names) paths.Add(Path.Combine(assemblyDirectory, name));
            if (!string.IsNullOrEmpty(above))
            {
                foreach (var name in names) paths.Add(Path.Combine(above, name));
            }
            return paths.ToArray();
        }

        // Matches System.Runtime.InteropServices.DllImportResolver:
        // IntPtr (string libraryName, Assembly assembly, DllImportSearchPath? searchPath).
        private static IntPtr Resolve(string libraryName, Assembly assembly, DllImportSearchPath? searchPath)
        {
            if (libraryName != NativeMethods.Library) return IntPtr.Zero;
            var nativeLibrary = Type.GetType("System.Runtime.InteropServices.NativeLibrary", false);
            var tryLoad = nativeLibrary == null
                              ? null
                              : nativeLibrary.GetMethod("TryLoad", new[] { typeof(string), typeof(IntPtr).MakeByRefType() });
            if (tryLoad == null) return IntPtr.Zero;
            var directory = Path.GetDirectoryName(assembly.Location);
            if (string.IsNullOrEmpty(directory)) return IntPtr.Zero;
            foreach (var path in Candidates(directory))
            {
                if (!File.Exists(path)) continue;
                var arguments = new object[] { path, IntPtr.Zero };
                if ((bool)tryLoad.Invoke(null, arguments)) return (IntPtr)arguments[1];
            }
            return IntPtr.Zero;  // the system's own search
        }
    }
}
