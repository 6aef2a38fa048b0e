namespace Vantrel.Xml
{
    /// <summary>The library's negative result codes.</summary>
    public enum ResultCode
    {
        /// <summary>-1000: the named document file does not exist.</summary>
        FileNotExist = -1000,
        /// <summary>-1002: saving is not permitted (missing directory, read-only file).</summary>
        NoPermissions = -1002,
        /// <summary>-10000: the document or the changed part is not valid, or a text cannot be written.</summary>
        NotValid = -10000,
        /// <summary>-10001: the document could not be read into the model.</summary>
        ReadFailed = -10001,
        /// <summary>-10002: an unexpected failure, or a number that could not be formatted.</summary>
        Unexpected = -10002,
        /// <summary>-10003: no document is loaded.</summary>
        NoDocument = -10003,
        /// <summary>-10004: the addressed structure, element, group, entry or index does not exist.</summary>
        NoElement = -10004,
        /// <summary>-10005: the XML text does not parse.</summary>
        ParseFailed = -10005,
        /// <summary>-10006: a result table's result has no "Header" group.</summary>
        NoHeaderGroup = -10006,
        /// <summary>-10007: a result table's result has no "Data" group.</summary>
        NoDataGroup = -10007,
    }
}
