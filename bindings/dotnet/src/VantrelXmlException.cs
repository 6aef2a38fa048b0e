using System;

namespace Vantrel.Xml
{
    /// <summary>A call of the document layer that the library answered with a negative result.</summary>
    [Serializable]
    public class VantrelXmlException : Exception
    {
        /// <summary>A failure of <paramref name="operation"/> with the library's result and text.</summary>
        /// <param name="result">The negative result.</param>
        /// <param name="text">The library's error text, or the binding's description.</param>
        /// <param name="operation">The method of <see cref="VantrelXML"/> that failed.</param>
        public VantrelXmlException(int result, string text, string operation)
            : base(Describe(result, text, operation))
        {
            Result = result;
            Text = text ?? "";
            Operation = operation ?? "";
        }

        /// <summary>The negative result as it came from the library.</summary>
        public int Result { get; private set; }

        /// <summary>The result as a <see cref="ResultCode"/> (a value outside the enum stays as it is).</summary>
        public ResultCode Code
        {
            get { return (ResultCode)Result; }
        }

        /// <summary>The library's error text ("NO_XML_STRUCTURE_ELEMENT:", a validity report, ...).</summary>
        public string Text { get; private set; }

        /// <summary>The name of the method of <see cref="VantrelXML"/> that failed.</summary>
        public string Operation { get; private set; }

        private static string Describe(int result, string text, string operation)
        {
            var name = Enum.IsDefined(typeof(ResultCode), result) ? ((ResultCode)result).ToString() : "result";
            var message = string.IsNullOrEmpty(operation) ? "" : operation + ": ";
            message += name + " (" + result + ")";
            return string.IsNullOrEmpty(text) ? message : message + ": " + text;
        }
    }
}
