using System;
using System.IO;

namespace Vantrel.Xml.Tests
{
    /// <summary>
    /// The binding's tests, run by ctest:
    ///   mono BindingTests.exe C_HEADER EXAMPLE WORK_DIR
    /// C_HEADER is vantrelxml_c.h, EXAMPLE examples/pump-station.xml, WORK_DIR
    /// an empty directory for the files the tests write.
    /// </summary>
    internal static class Program
    {
        internal static string Header = "";
        internal static string Example = "";
        internal static string Work = "";

        private static int Main(string[] args)
        {
            if (args.Length != 3)
            {
                Console.Error.WriteLine("usage: BindingTests.exe C_HEADER EXAMPLE WORK_DIR");
                return 2;
            }
            Header = args[0];
            Example = args[1];
            Work = args[2];
            Directory.CreateDirectory(Work);
            RawTests.Run();
            DocumentTests.Run();
            LifetimeTests.Run();
            if (Check.Failed > 0)
            {
                Console.Error.WriteLine(Check.Failed + " check(s) failed");
                return 1;
            }
            return 0;
        }
    }
}
