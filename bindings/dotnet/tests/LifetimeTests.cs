using System;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Threading;

namespace Vantrel.Xml.Tests
{
    /// <summary>Dispose, finalisation and threads.</summary>
    internal static class LifetimeTests
    {
        internal static void Run()
        {
            Check.Case("Dispose twice, then every use throws ObjectDisposedException", DisposeTwice);
            Check.Case("a handle finalised without Dispose is released", Finalised);
            Check.Case("two documents on two threads", TwoThreads);
            Check.Case("the .NET resolver looks beside the assembly, then one directory up", ResolverCandidates);
        }

        private static void ResolverCandidates()
        {
            var resolver = typeof(VantrelXML).Assembly.GetType("Vantrel.Xml.NativeLibraryResolver", true);
            var candidates = (string[])resolver.GetMethod("Candidates", BindingFlags.NonPublic | BindingFlags.Static)
                                 .Invoke(null, new object[] { "/opt/vx/lib/dotnet" });
            var expected = new[]
            {
                "/opt/vx/lib/dotnet/libvantrelxml.so.1", "/opt/vx/lib/dotnet/libvantrelxml.so",
                "/opt/vx/lib/libvantrelxml.so.1", "/opt/vx/lib/libvantrelxml.so",
            };
            Check.Equal(string.Join(" ", expected), string.Join(" ", candidates), "the paths tried, in order");
        }

        private static void DisposeTwice()
        {
            var raw = new VantrelXML();
            raw.Dispose();
            raw.Dispose();
            Check.True(raw.IsDisposed, "disposed");
            string text;
            var uses = new Action[]
            {
                () => raw.sGetLastErrormsg(),
                () => raw.iLoad_XML_String("<x/>"),
                () => raw.iGet_XML_String(out text),
                () => raw.iEdit_SystemGroup_Parameter(1, "A", 1, "Name=B", "\u03a9"),  // refused before the call
                () => raw.iNumber_to_String(1.0, out text),
            };
            foreach (var use in uses) Check.Throws<ObjectDisposedException>(use, "a raw call after Dispose");

            var doc = Document.Load(Program.Example);
            var group = doc["tool"];
            doc.Dispose();
            doc.Dispose();
            Check.Throws<ObjectDisposedException>(() => doc.ToXmlString(), "ToXmlString after Dispose");
            Check.Throws<ObjectDisposedException>(() => { var v = group["Revision"]; }, "a group of a disposed document");
            Check.Throws<ObjectDisposedException>(() => doc.Save(), "Save after Dispose");
        }

        // The handle is made in a method of its own, so no local of the caller keeps it alive.
        [MethodImpl(MethodImplOptions.NoInlining)]
        private static WeakReference Abandoned()
        {
            var raw = new VantrelXML();
            raw.iLoad_XML_File("", Program.Example);
            var field = typeof(VantrelXML).GetField("handle", BindingFlags.NonPublic | BindingFlags.Instance);
            return new WeakReference(field.GetValue(raw), true);
        }

        private static void Finalised()
        {
            var handles = new WeakReference[8];
            for (var i = 0; i < handles.Length; ++i) handles[i] = Abandoned();
            for (var round = 0; round < 5; ++round)
            {
                GC.Collect();
                GC.WaitForPendingFinalizers();
            }
            // Mono scans the stack conservatively, so a stray word may keep
            // one object alive; the handles as a whole must be released.
            var released = 0;
            foreach (var handle in handles)
            {
                if (!handle.IsAlive) ++released;
            }
            Check.True(released >= handles.Length - 1, "finalised handles: " + released + " of " + handles.Length);
        }

        private static void TwoThreads()
        {
            var failures = new string[2];
            var threads = new Thread[2];
            for (var t = 0; t < 2; ++t)
            {
                var index = t;
                threads[t] = new Thread(() =>
                {
                    try
                    {
                        using (var doc = Document.Load(Program.Example))
                        {
                            var demand = doc["structure=2/system=Demand:2"];
                            for (var i = 0; i < 200; ++i)
                            {
                                var value = "t" + index + "-" + i;
                                demand["Peak"] = value;
                                if (demand["Peak"] != value) throw new Exception("read " + demand["Peak"] + " after writing " + value);
                            }
                        }
                    }
                    catch (Exception e)
                    {
                        failures[index] = e.ToString();
                    }
                });
                threads[t].Start();
            }
            foreach (var thread in threads) thread.Join();
            foreach (var failure in failures)
            {
                if (failure != null) Check.Fail(failure);
            }
        }
    }
}
