using System;
using System.Collections.Generic;

namespace Vantrel.Xml.Tests
{
    /// <summary>A small test runner: named cases, each failure reported with what was expected.</summary>
    internal static class Check
    {
        private static readonly List<string> Failures = new List<string>();
        private static string current = "";

        internal static int Failed
        {
            get { return Failures.Count; }
        }

        internal static void Case(string name, Action body)
        {
            current = name;
            try
            {
                body();
            }
            catch (Exception e)
            {
                Fail("unexpected " + e.GetType().Name + ": " + e.Message + "\n" + e.StackTrace);
            }
        }

        internal static void Fail(string what)
        {
            Failures.Add(current + ": " + what);
            Console.Error.WriteLine("FAIL " + current + ": " + what);
        }

        internal static void Equal<T>(T expected, T actual, string what)
        {
            if (!EqualityComparer<T>.Default.Equals(expected, actual))
                Fail(what + ": expected <" + expected + ">, got <" + actual + ">");
        }

        internal static void True(bool condition, string what)
        {
            if (!condition) Fail(what);
        }

        internal static T Throws<T>(Action body, string what) where T : Exception
        {
            try
            {
                body();
            }
            catch (T e)
            {
                return e;
            }
            catch (Exception e)
            {
                Fail(what + ": expected " + typeof(T).Name + ", got " + e.GetType().Name + ": " + e.Message);
                return null;
            }
            Fail(what + ": expected " + typeof(T).Name + ", nothing was thrown");
            return null;
        }

        /// <summary>The VantrelXmlException of a call, checked for its code and text.</summary>
        internal static void Refused(Action body, ResultCode code, string text, string what)
        {
            var e = Throws<VantrelXmlException>(body, what);
            if (e == null) return;
            Equal(code, e.Code, what + " (code)");
            if (text != null) Equal(text, e.Text, what + " (text)");
            True(e.Operation.Length > 0, what + ": the exception names its operation");
        }
    }
}
