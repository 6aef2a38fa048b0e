// SPDX-License-Identifier: MIT
/// @file VantrelXML.h
/// @brief VantrelXML: a flat, integer-result interface to tool set-up documents.
///
/// One VantrelXML object holds one document. Every method that can fail
/// returns an int: zero or more is success (1, a count, the number of
/// elements left or an index, as each method says), a negative value is one
/// of the result codes below. Test for a negative result, never for 1.
///
/// @par Result codes
/// | Code   | Meaning |
/// |--------|---------|
/// | -1000  | the named document file does not exist |
/// | -1002  | saving is not permitted: missing directory, read-only file, a file that could not be written |
/// | -10000 | the document, or the part an operation changed, is not valid; or an entry that cannot be written |
/// | -10001 | a document could not be read into the model |
/// | -10002 | unexpected failure, or a number that could not be formatted |
/// | -10003 | no document is loaded |
/// | -10004 | the addressed structure, element, group, entry or index does not exist |
/// | -10005 | the XML text does not parse |
/// | -10006 | a result table's result has no "Header" group |
/// | -10007 | a result table's result has no "Data" group |
///
/// @par Error text
/// The object keeps the text of the last failure; sGetLastErrormsg() fetches
/// it. A failure replaces it, a success leaves it as it was. The texts are
/// fixed words that callers compare byte for byte; most tree operations set
/// "NO_XML_STRUCTURE_ELEMENT:". The result -10003 sets no text (only
/// iGet_XML_String() does), and a few failures keep the previous text; each
/// method says which.
///
/// @par Loaded flag
/// A new object holds an empty document and its loaded flag is off. Only a
/// load that parsed (iLoad_XML_File(), iLoad_XML_String()) turns it on, and
/// nothing turns it off again. Methods that test the flag answer -10003 while
/// it is off; each method says whether it tests it.
///
/// @par Addressing
/// - A structure is named by its Id; below it an element by its type text and
///   Id, a group by its type text and group Id; the first match in list order
///   is taken, later records with the same type and Id are reached only by
///   index.
/// - Ids are compared with a record's Id text read as atoi reads it (leading
///   white space, optional sign, digits up to the first other character, 0
///   without digits; values beyond the int range saturate). Nothing keeps Ids
///   unique. A new record's Id is the decimal text of the caller's int.
/// - Type texts compare exactly: whole text, case included.
/// - Group Id 0 matches any group of the type (the first one) only for
///   component groups and global parameter groups; everywhere else Id 0
///   matches only an Id that reads as 0.
/// - Indexes (the iGetAttribute_ methods) count from 0.
///
/// @par Parameter entries
/// Every group (and every structure) holds an ordered list of entries, each
/// with named attributes and a text value.
/// - An attribute text names attributes as "Name=Mass,Unit=kg": items split at
///   ",", each item split at its first "=".
/// - A selector text picks an entry the same way with at most two items: the
///   first entry that has the first attribute with its value (and the second,
///   if given) is taken. "*" is the reading wildcard: every entry at once.
/// - Reading appends the entry's attribute text to the caller's attribute
///   text (it is not cleared first) and replaces the caller's value text.
/// - Values cross this interface in ISO-8859-1; documents hold UTF-8.
///   Attribute names and values are passed through unchanged.
/// - An entry that could not be written so that it reads back the same (an
///   attribute name that is not an XML name or is "xmlns", a character XML
///   cannot carry) is refused with -10000 and "NOT_VALID:"; nothing changes.
///
/// @par Threads
/// One object must not be used from two threads at once; distinct objects
/// share nothing.
#ifndef VANTRELXML_H
#define VANTRELXML_H

#include <memory>
#include <string>
#include <vector>

#if defined(VANTRELXML_STATIC)
/// Marks what the library exports. A static library (VANTRELXML_STATIC, set
/// by its CMake target) exports nothing.
#  define VANTRELXML_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#  if defined(VANTRELXML_BUILDING)
#    define VANTRELXML_API __declspec(dllexport)
#  else
#    define VANTRELXML_API __declspec(dllimport)
#  endif
#else
#  define VANTRELXML_API __attribute__((visibility("default")))
#endif

/// @brief One tool set-up document and every operation on it.
///
/// See VantrelXML.h for the result codes, the error text, the loaded flag,
/// addressing and the form of parameter entries.
class VANTRELXML_API VantrelXML {
public:
    /// @name Object
    /// None of these tests the loaded flag or changes the error text.
    ///@{

    /// An empty document, loaded flag off, empty error text.
    VantrelXML();
    /// Releases the document; nothing is written.
    virtual ~VantrelXML();
    VantrelXML(const VantrelXML&) = delete;             ///< Not copyable: one object, one document.
    VantrelXML& operator=(const VantrelXML&) = delete;  ///< Not assignable.

    /// The text of the last failure; empty while nothing has failed.
    std::string sGetLastErrormsg();
    /// The fixed text "VantrelXML 1.45 depend on Vantrel.xsd xxx".
    std::string sget_VantrelXML_Version();
    /// The fixed schema version text "xxx".
    std::string sget_XSD_Version();
    ///@}

    /// @name Loading and testing
    /// None of these tests the loaded flag. A file path is the directory text,
    /// one path separator and the file name; with an empty directory text the
    /// file name alone. A parse that fails leaves the object's document as it
    /// was. After a parse error (-10005) the two load methods run the validity
    /// walk over the document the object still holds; when that is not valid
    /// its report replaces the error text.
    ///@{

    /// Loads a document file and makes it the object's document.
    /// The text is read up to its first zero byte. A document that parses is
    /// loaded (the loaded flag goes on) even when it is not valid.
    /// @return 1 when the loaded document is valid.
    /// @retval -10000 loaded, but not valid; the error text is the validity report
    /// @retval -1000 no such file: "FILE_NOT_EXIST:" and the path
    /// @retval -10005 the text does not parse: "PARSE_EXCEPTION"
    /// @retval -10001 the file could not be read: "VORK_EXCEPTION"
    /// @retval -10002 any other failure: "UNEXPECTED_ERROR"
    int iLoad_XML_File(std::string sDirectory, std::string sFileName);
    /// Loads a document from its text and makes it the object's document.
    /// As iLoad_XML_File(), except that the whole text is parsed and a parse
    /// error sets "PARSE_EXCEPTIONssssss".
    /// @return 1 when the loaded document is valid.
    /// @retval -10000 loaded, but not valid; the error text is the validity report
    /// @retval -10005 the text does not parse: "PARSE_EXCEPTIONssssss"
    /// @retval -10001 the text could not be read: "VORK_EXCEPTION"
    /// @retval -10002 any other failure: "UNEXPECTED_ERROR"
    int iLoad_XML_String(std::string sXML);
    /// Parses a document file into the object, replacing its document, and
    /// tests it; the loaded flag is not changed.
    /// The whole file is parsed. A missing file sets "FILE_NOT_EXIST" (no
    /// colon) and the path; a parse error "PARSE_EXCEPTION", without a walk.
    /// @return 1 when valid.
    /// @retval -10000 not valid; the error text is the validity report
    /// @retval -1000 no such file: "FILE_NOT_EXIST" and the path
    /// @retval -10005 the text does not parse: "PARSE_EXCEPTION"
    /// @retval -10001 the file could not be read: "VORK_EXCEPTION"
    /// @retval -10002 any other failure: "UNEXPECTED_ERROR"
    int iIsValid_XML_File(std::string sDirectory, std::string sFileName);
    /// Tests a document text without touching the object's document or its
    /// loaded flag; only the error text changes on failure.
    /// @return 1 when valid.
    /// @retval -10000 not valid; the error text is the validity report
    /// @retval -10005 the text does not parse: "PARSE_EXCEPTION"
    /// @retval -10001 the text could not be read: "VORK_EXCEPTION"
    /// @retval -10002 any other failure: "UNEXPECTED_ERROR"
    int iIsValid_XML_String(const std::string& sXML);
    ///@}

    /// @name Saving and serialising
    /// Both write the document as it is, valid or not, and return the
    /// validity walk's verdict on what was written.
    ///@{

    /// Writes the document to a file; does not test the loaded flag (a new
    /// object writes its empty document).
    /// The directory tested is the directory text, or with an empty one the
    /// part of the file name before its last separator (the working directory
    /// when there is none). The file is replaced whole or not at all.
    /// @return 1 when the written document is valid; -10000 with the validity report.
    /// @retval -1002 "NO_PERMISSIONS:" followed by the directory when it does not
    ///         exist, or by the path when the file is read-only or cannot be
    ///         written; the file is then untouched
    int iSave_XML_File(std::string sDirectory, std::string sFileName);
    /// Replaces @p sXML by the document text; tests the loaded flag.
    /// @return 1 when the document is valid; -10000 with the validity report
    ///         (the text is handed out all the same).
    /// @retval -10003 no document loaded: "NO_XML_STRUCTURE_AVAILABLE", @p sXML unchanged
    int iGet_XML_String(std::string& sXML);
    ///@}

    /// @name Validity
    ///@{

    /// Tests the loaded document; tests the loaded flag.
    /// @return 1 when valid (error text unchanged).
    /// @retval -10000 not valid; the error text is the validity report: a
    ///         header line, then a line per document part and structure
    ///         ("SystemStructure:VALID"), and for each structure that is not
    ///         valid its blocks and the components and system groups that fail
    /// @retval -10003 no document loaded (no text)
    int isValid();
    ///@}

    /// @name Number to text
    /// None of these tests the loaded flag. The texts do not depend on the
    /// process's locale: the decimal point is always ".".
    ///@{

    /// @p dValue with @p iPrecision decimals ("%.3f" for 3); @p sText is replaced.
    /// @p bFlag has no effect: true and false give the same text.
    /// @return 1.
    /// @retval -10002 "UNEXPECTED_ERROR:" for a negative precision, a precision of
    ///         500 or more, or a text longer than 499 characters; @p sText unchanged
    int iNumber_to_String(const double& dValue, std::string& sText, int iPrecision, bool bFlag);
    /// @p fValue, widened to double, with @p iPrecision decimals; as the double
    /// overload (@p bFlag has no effect).
    /// @return 1; -10002 ("UNEXPECTED_ERROR:") as the double overload.
    int iNumber_to_String(const float& fValue, std::string& sText, int iPrecision, bool bFlag);
    /// @p dValue as an output stream writes it by default: six significant
    /// digits, fixed or scientific as "%g" chooses, no trailing zeros.
    /// @return 1; -10002 with "UNEXPECTED_ERROR:" if the text is not one word.
    int iNumber_to_String(const double& dValue, std::string& sText);
    /// @p fValue as an output stream writes it by default (as the double overload).
    /// @return 1; -10002 with "UNEXPECTED_ERROR:" if the text is not one word.
    int iNumber_to_String(const float& fValue, std::string& sText);
    /// @p iValue in plain decimal.
    /// @return 1; -10002 with "UNEXPECTED_ERROR:" if the text is not one word.
    int iNumber_to_String(const int& iValue, std::string& sText);
    /// Cuts blanks, CR and LF (not tabs) off the end of a zero-terminated text,
    /// in place; a null pointer or an empty text is left alone.
    void remove_trailling_white_char(char* pText);
    /// Cuts blanks, CR and LF (not tabs) off the start of a zero-terminated
    /// text, moving the rest to the front; a null pointer or an empty text is
    /// left alone.
    void remove_leading_white_char(char* pText);
    ///@}

    /// @name System structures
    /// The structure list of the document, and the entries of one structure.
    /// Which methods test the loaded flag differs: reading an Id by index,
    /// adding and deleting do not (before a load they work on the empty
    /// document), the others do.
    ///@{

    /// Counts the structures; tests the loaded flag.
    /// @return the number of structures.
    /// @retval -10004 a document without any structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_SystemStructure();
    /// The Id of the structure at 0-based @p iIndex; does not test the loaded flag.
    /// @return 1.
    /// @retval -10004 index out of range: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_SystemStructure(int iIndex, int& iStructureId);
    /// Appends an empty structure with the Id; does not test the loaded flag.
    /// Then the whole document is tested (an otherwise empty document is not
    /// valid); the structure stays added either way.
    /// @return 1 when the document is valid.
    /// @retval -10000 not valid: "NOT_VALID:"
    int iAdd_SystemStructure(int iStructureId);
    /// Deletes the first structure with the Id; does not test the loaded flag.
    /// @return the number of structures left.
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_SystemStructure(int iStructureId);
    /// Appends a deep copy of the first structure with @p iSourceId under
    /// @p iNewId; tests the loaded flag. No validity test follows.
    /// @return 1.
    /// @retval -10004 no such source structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iCopy_SystemStructure(int iSourceId, int iNewId);
    /// Counts the structure's entries; tests the loaded flag.
    /// @return the number of entries.
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_SystemStructure_Parameter(int iStructureId);
    /// Reads the structure's entry picked by the selector text @p sParameter
    /// ("*": every entry); tests the loaded flag.
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 no such structure or entry: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string& sAttributes,
                                        std::string& sValue);
    /// Sets the value of the structure's entry picked by the selector text
    /// @p sParameter; the entry keeps its attributes. Tests the loaded flag.
    /// @return the entry's 0-based position.
    /// @retval -10004 no such structure or entry: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 a value that cannot be written: "NOT_VALID:"
    int iEdit_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string sValue);
    ///@}

    /// @name System groups
    /// The system groups of a structure's system block, named by type text and
    /// Id (Id 0 matches only an Id that reads as 0). Every method tests the
    /// loaded flag. The entry methods work on the first matching group and
    /// fail with -10004 and "NO_XML_STRUCTURE_ELEMENT:" when the structure,
    /// the group or the entry is missing, or with -10000 and "NOT_VALID:" for
    /// an entry that cannot be written.
    ///@{

    /// Counts the structure's system groups.
    /// @return the number of groups.
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_SystemGroup(int iStructureId);
    /// Type and Id of the system group at 0-based @p iIndex.
    /// @return 1.
    /// @retval -10004 no such structure, or index out of range: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_SystemGroup(int iStructureId, int iIndex, std::string& sGroupType, int& iGroupId);
    /// Appends a system group with the type, the Id and the default entry
    /// (Name=Default, value 0). Then the structure's system block is tested;
    /// the group stays added either way.
    /// @return 1 when the system block is valid.
    /// @retval -10000 not valid: "NOT_VALID:"
    /// @retval -10004 no such structure; the error text is left as it was
    int iAdd_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId);
    /// Deletes the first system group with the type and Id.
    /// @return the number of groups left.
    /// @retval -10004 no such structure or group: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId);
    /// Counts the system group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId);
    /// Reads the system group's entry picked by the selector text @p sParameter
    /// ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sParameter,
                                    std::string& sAttributes, std::string& sValue);
    /// Sets the value of the system group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sParameter,
                                    std::string sValue);
    /// Deletes the system group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes ("Name=X,Unit=Y")
    /// and the value to the system group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sAttributes,
                                   std::string sValue);
    ///@}

    /// @name Components
    /// The components of a structure's system block, named by type text and Id
    /// (Id 0 matches only an Id that reads as 0). Every method tests the
    /// loaded flag.
    ///@{

    /// Counts the structure's components.
    /// @return the number of components.
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_Component(int iStructureId);
    /// Type and Id of the component at 0-based @p iIndex.
    /// @return 1.
    /// @retval -10004 no such structure, or index out of range: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_Component(int iStructureId, int iIndex, std::string& sComponentType, int& iComponentId);
    /// Appends a component with the type and Id and no groups. Then the new
    /// component alone is tested; it stays added either way.
    /// @return 1 when the component is valid.
    /// @retval -10000 not valid: "NOT_VALID:"
    /// @retval -10004 no such structure; the error text is left as it was
    int iAdd_Component(int iStructureId, std::string sComponentType, int iComponentId);
    /// Deletes the first component with the type and Id, with its groups.
    /// @return the number of components left.
    /// @retval -10004 no such structure or component: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_Component(int iStructureId, std::string sComponentType, int iComponentId);
    ///@}

    /// @name Component groups
    /// The groups of the first component with the type and Id, named by type
    /// text and group Id. Group Id 0 matches the first group of the type
    /// whatever its Id (or one without an Id); the overloads without a group
    /// Id pass 0. Every method tests the loaded flag and fails with -10004
    /// and "NO_XML_STRUCTURE_ELEMENT:" when the structure, component or group
    /// is missing or an index is out of range.
    ///@{

    /// Counts the component's groups.
    /// @return the number of groups.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId);
    /// Type and Id of the component group at 0-based @p iIndex (a group without
    /// an Id gives 0).
    /// @return 1.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                     std::string& sGroupType, int& iGroupId);
    /// Type of the component group at 0-based @p iIndex.
    /// @return 1.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                     std::string& sGroupType);
    /// Appends a group with the type, the Id (Id 0: no Id written) and the
    /// default entry (Name=Default, value 0). Then the component is tested;
    /// the group stays added either way.
    /// @return 1 when the component is valid.
    /// @retval -10000 not valid: "NO_XML_STRUCTURE_ELEMENT:" (not "NOT_VALID:")
    /// @retval -10004 no such structure or component: "NO_XML_STRUCTURE_ELEMENT:"
    int iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, std::string sGroupType,
                            int iGroupId);
    /// Appends a group of the type without an Id (as group Id 0).
    /// @return 1; -10000 or -10004 as the overload with a group Id.
    int iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, std::string sGroupType);
    /// Deletes the component's first group with the type and Id (Id 0: the
    /// first of the type).
    /// @return the number of groups left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, std::string sGroupType,
                               int iGroupId);
    /// Deletes the component's first group of the type.
    /// @return the number of groups left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, std::string sGroupType);
    ///@}

    /// @name Component group parameters
    /// The entries of the first matching component group (group Id 0, or no
    /// group Id: the first group of the type). Every method tests the loaded
    /// flag and fails with -10004 and "NO_XML_STRUCTURE_ELEMENT:" when the
    /// structure, component, group or entry is missing, or with -10000 and
    /// "NOT_VALID:" for an entry that cannot be written.
    ///@{

    /// Counts the group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                           std::string sGroupType, int iGroupId);
    /// Counts the entries of the first group of the type.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                           std::string sGroupType);
    /// Reads the group's entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, int iGroupId, std::string sParameter,
                                       std::string& sAttributes, std::string& sValue);
    /// Reads an entry of the first group of the type (as the overload with a group Id).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                       std::string& sValue);
    /// Sets the value of the group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, int iGroupId, std::string sParameter,
                                       std::string sValue);
    /// Sets the value of an entry of the first group of the type.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, std::string sParameter, std::string sValue);
    /// Deletes the group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                         std::string sGroupType, int iGroupId, std::string sParameter);
    /// Deletes an entry of the first group of the type.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                         std::string sGroupType, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value to the group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                      std::string sGroupType, int iGroupId, std::string sAttributes,
                                      std::string sValue);
    /// Appends an entry to the first group of the type.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                      std::string sGroupType, std::string sAttributes, std::string sValue);
    ///@}

    /// @name Controls
    /// The controls of a structure's control block, named by type text and Id
    /// (Id 0 matches only an Id that reads as 0). Every method tests the
    /// loaded flag.
    ///@{

    /// Counts the structure's controls.
    /// @return the number of controls.
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_Control(int iStructureId);
    /// Counts the structure's controls of the type; an empty type counts all.
    /// @return the number of controls; -10004 as the overload without a type.
    int iNumberOf_Control(int iStructureId, std::string sControlType);
    /// Type and Id of the control at 0-based @p iIndex. Every structure with
    /// the Id is tried in turn with the same index, so an index beyond the
    /// first one's controls may name a control of a later one.
    /// @return @p iIndex.
    /// @retval -10004 no structure with the Id has that index: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_Control(int iStructureId, int iIndex, std::string& sControlType, int& iControlId);
    /// Appends a control with the type and Id. Then the control block is
    /// tested; the control stays added either way.
    /// @return 1 when the block is valid.
    /// @retval -10000 not valid: "NO_XML_STRUCTURE_ELEMENT:" (not "NOT_VALID:")
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iAdd_Control(int iStructureId, std::string sControlType, int iControlId);
    /// Deletes the first control with the type and Id, with its groups.
    /// @return the number of controls left.
    /// @retval -10004 no such structure or control: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_Control(int iStructureId, std::string sControlType, int iControlId);
    ///@}

    /// @name Control groups
    /// The groups of the first control with the type and Id. Control groups
    /// have no Id: a group is named by its type text alone (the first of the
    /// type). Every method tests the loaded flag and fails with -10004 and
    /// "NO_XML_STRUCTURE_ELEMENT:" when the structure, control, group or entry
    /// is missing or an index is out of range; an entry that cannot be
    /// written gives -10000 and "NOT_VALID:".
    ///@{

    /// Counts the control's groups.
    /// @return the number of groups.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ControlGroup(int iStructureId, std::string sControlType, int iControlId);
    /// Type of the control group at 0-based @p iIndex.
    /// @return @p iIndex.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_ControlGroup(int iStructureId, std::string sControlType, int iControlId, int iIndex,
                                   std::string& sGroupType);
    /// Appends a group of the type with the default entry (Name=Default,
    /// value 0). Then the control is tested; the group stays added either way.
    /// @return 1 when the control is valid.
    /// @retval -10000 not valid: "NO_XML_STRUCTURE_ELEMENT:" (not "NOT_VALID:")
    /// @retval -10004 no such structure or control
    int iAdd_ControlGroup(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType);
    /// Deletes the control's first group of the type.
    /// @return the number of groups left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ControlGroup(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType);
    /// Counts the control group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                         std::string sGroupType);
    /// Reads the control group's entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType,
                                     std::string sParameter, std::string& sAttributes, std::string& sValue);
    /// Sets the value of the control group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType,
                                     std::string sParameter, std::string sValue);
    /// Deletes the control group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                       std::string sGroupType, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value to the control group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType,
                                    std::string sAttributes, std::string sValue);
    ///@}

    /// @name Results
    /// The results of a structure's result block, named by type text and Id
    /// (Id 0 matches only an Id that reads as 0). A result block holds no
    /// result list until the first result is added. Every method tests the
    /// loaded flag.
    ///@{

    /// Counts the structure's results.
    /// @return the number of results.
    /// @retval -10004 no such structure, or its block holds no result list
    ///         (it has never had a result): "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_Result(int iStructureId);
    /// Type and Id of the result at 0-based @p iIndex. Structures with the Id
    /// are tried in turn with the same index; one whose block holds no result
    /// list ends the search.
    /// @return @p iIndex.
    /// @retval -10004 not found: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_Result(int iStructureId, int iIndex, std::string& sResultType, int& iResultId);
    /// Appends a result with the type and Id and no groups, creating the
    /// block's result list if needed. Then that list is tested; the result
    /// stays added either way.
    /// @return 1 when valid.
    /// @retval -10000 not valid: "NO_XML_STRUCTURE_ELEMENT:" (not "NOT_VALID:")
    /// @retval -10004 no such structure: "NO_XML_STRUCTURE_ELEMENT:"
    int iAdd_Result(int iStructureId, std::string sResultType, int iResultId);
    /// Deletes the first result with the type and Id, with its groups.
    /// @return the number of results left.
    /// @retval -10004 no such structure, result list or result: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_Result(int iStructureId, std::string sResultType, int iResultId);
    ///@}

    /// @name Result groups
    /// The groups of the first result with the type and Id, named by type text
    /// and group Id (Id 0 matches only an Id that reads as 0). A result holds
    /// no group list until its first group is added. Every method tests the
    /// loaded flag and fails with -10004 and "NO_XML_STRUCTURE_ELEMENT:" when
    /// the structure, result, group list, group or entry is missing or an
    /// index is out of range; an entry that cannot be written gives -10000
    /// and "NOT_VALID:". A group read from a document without entries has no
    /// entry list: only adding an entry works on it, and creates the list.
    ///@{

    /// Counts the result's groups.
    /// @return the number of groups.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ResultGroup(int iStructureId, std::string sResultType, int iResultId);
    /// Type and Id of the result group at 0-based @p iIndex.
    /// @return @p iIndex.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_ResultGroup(int iStructureId, std::string sResultType, int iResultId, int iIndex,
                                  std::string& sGroupType, int& iGroupId);
    /// Appends a group with the type, the Id and an empty entry list (no
    /// default entry), creating the result's group list if needed. Then that
    /// list is tested; the group stays added either way.
    /// @return 1 when valid.
    /// @retval -10000 not valid: "NO_XML_STRUCTURE_ELEMENT:" (not "NOT_VALID:")
    /// @retval -10004 no such structure, result list or result
    int iAdd_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                         int iGroupId);
    /// Deletes the result's first group with the type and Id.
    /// @return the number of groups left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                            int iGroupId);
    /// Counts the result group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                        std::string sGroupType, int iGroupId);
    /// Reads the result group's entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                    int iGroupId, std::string sParameter, std::string& sAttributes,
                                    std::string& sValue);
    /// Sets the value of the result group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                    int iGroupId, std::string sParameter, std::string sValue);
    /// Deletes the result group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                      int iGroupId, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value to the result group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                                   int iGroupId, std::string sAttributes, std::string sValue);
    ///@}

    /// @name Result tables
    /// The cells of a result group as a table. The result's "Header" groups
    /// give the number of columns; each entry of the addressed group names its
    /// cell by the attributes Row and Column (both from 1), and the rows are
    /// the whole rows of entries (entries divided by columns). Entries naming
    /// a cell outside the table are passed over. Every group of the result
    /// with the type and Id that holds an entry list is handled in turn; the
    /// last one's table stays. Neither overload tests the loaded flag.
    /// Failures set "NO_XML_STRUCTURE_ELEMENT:" unless said otherwise.
    ///@{

    /// The table as numbers: @p vTable is resized to the table's shape, and
    /// each named cell gets its entry's value read as atof reads it, with "."
    /// as the decimal point whatever the locale (a text without a number
    /// gives 0). Cells no entry names keep the caller's numbers.
    /// @return 1.
    /// @retval -10004 no such structure, result, result group list or matching group with entries
    /// @retval -10006 the result has no "Header" group
    /// @retval -10007 the result has no "Data" group
    int iGetAllResults(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType, int iGroupId,
                       std::vector<std::vector<double>>& vTable);
    /// The table written to the file @p sFileName as text: each cell's stored
    /// text followed by a blank, one more blank between cells, a line end
    /// between rows. The file is replaced whole or not at all.
    /// @return 1.
    /// @retval -10004, -10006 as the table overload
    /// @retval -10007 the result has no "Data" group, or the group has no entries
    /// @retval -1002 the file is read-only or cannot be written: "NO_PERMISSIONS:" and the file name
    int iGetAllResults(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType, int iGroupId,
                       std::string sFileName);
    ///@}

    /// @name System tool group
    /// The document's one system tool group. Every method tests the loaded
    /// flag. Counting and reading check the type text first; edit, delete and
    /// add take it without looking at it. Entry failures give -10004 and
    /// "NO_XML_STRUCTURE_ELEMENT:", or -10000 and "NOT_VALID:" for an entry
    /// that cannot be written.
    ///@{

    /// The group's type text.
    /// @return 1.
    int iGetAttribute_SystemToolGroup(std::string& sGroupType);
    /// Counts the group's entries.
    /// @return the number of entries.
    /// @retval -10004 another type: "NO_XML_STRUCTURE_ELEMENT:" followed by @p sGroupType
    int iNumberOf_SystemToolGroup_Parameter(std::string sGroupType);
    /// Reads the entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 another type: "NO_XML_STRUCTURE_ELEMENT:" followed by
    ///         @p sGroupType; no such entry: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                        std::string& sValue);
    /// Sets the value of the entry picked by the selector text (@p sGroupType is not compared).
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter, std::string sValue);
    /// Deletes the first entry picked by the selector text (@p sGroupType is not compared).
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value
    /// (@p sGroupType is not compared).
    /// @return the number of entries after the add.
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_SystemToolGroup_Parameter(std::string sGroupType, std::string sAttributes, std::string sValue);
    ///@}

    /// @name System information groups
    /// The document's system information groups, named by type text and Id
    /// (Id 0 matches only an Id that reads as 0). Every method tests the
    /// loaded flag. The entry methods work on the first matching group and
    /// fail with -10004 and "NO_XML_STRUCTURE_ELEMENT:" when the group or the
    /// entry is missing, or with -10000 and "NOT_VALID:" for an entry that
    /// cannot be written.
    ///@{

    /// Counts the groups.
    /// @return the number of groups.
    int iNumberOf_SystemInformationGroup();
    /// Type and Id of the group at 0-based @p iIndex.
    /// @return 1.
    /// @retval -10004 index out of range: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_SystemInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId);
    /// Appends a group with the type, the Id and the default entry (Name=Default,
    /// value 0). Then the list's holder is tested; the group stays added either way.
    /// @return 1 when valid.
    /// @retval -10000 not valid; the error text is left as it was
    int iAdd_SystemInformationGroup(std::string sGroupType, int iGroupId);
    /// Deletes every group with the type and Id.
    /// @return the number of groups left, also when none matched (never -10004).
    int iDelete_SystemInformationGroup(std::string sGroupType, int iGroupId);
    /// Counts the group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId);
    /// Reads the group's entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string& sAttributes, std::string& sValue);
    /// Sets the value of the group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string sValue);
    /// Deletes the group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value to the group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                              std::string sValue);
    ///@}

    /// @name Program information groups
    /// The document's program information groups; every rule of the system
    /// information groups holds for them too.
    ///@{

    /// Counts the groups.
    /// @return the number of groups.
    int iNumberOf_ProgramInformationGroup();
    /// Type and Id of the group at 0-based @p iIndex.
    /// @return 1.
    /// @retval -10004 index out of range: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_ProgramInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId);
    /// Appends a group with the type, the Id and the default entry (Name=Default,
    /// value 0). Then the list's holder is tested; the group stays added either way.
    /// @return 1 when valid.
    /// @retval -10000 not valid; the error text is left as it was
    int iAdd_ProgramInformationGroup(std::string sGroupType, int iGroupId);
    /// Deletes every group with the type and Id.
    /// @return the number of groups left, also when none matched (never -10004).
    int iDelete_ProgramInformationGroup(std::string sGroupType, int iGroupId);
    /// Counts the group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId);
    /// Reads the group's entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                std::string& sAttributes, std::string& sValue);
    /// Sets the value of the group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                std::string sValue);
    /// Deletes the group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value to the group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                               std::string sValue);
    ///@}

    /// @name Global parameter groups
    /// The document's global parameter groups, named by type text and group
    /// Id. Group Id 0, and the overloads without a group Id, take the first
    /// group of the type whatever its Id. Every method tests the loaded flag.
    /// The entry methods fail with -10004 and "NO_XML_STRUCTURE_ELEMENT:" when
    /// the group or the entry is missing, or with -10000 and "NOT_VALID:" for
    /// an entry that cannot be written.
    ///@{

    /// Counts the groups.
    /// @return the number of groups.
    int iNumberOf_GlobalParameterGroup();
    /// Type and Id of the group at 0-based @p iIndex.
    /// @return 1.
    /// @retval -10004 index out of range: "NO_XML_STRUCTURE_ELEMENT:"
    int iGetAttribute_GlobalParameterGroup(int iIndex, std::string& sGroupType, int& iGroupId);
    /// Appends a group with the type, the Id and the default entry (Name=Default,
    /// value 0). Then the list's holder is tested; the group stays added either way.
    /// @return 1 when valid.
    /// @retval -10000 not valid: "NOT_VALID:"
    int iAdd_GlobalParameterGroup(std::string sGroupType, int iGroupId);
    /// Deletes the first group with the type and Id (Id 0: the first of the type).
    /// @return the number of groups left.
    /// @retval -10004 no such group: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_GlobalParameterGroup(std::string sGroupType, int iGroupId);
    /// Counts the group's entries.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId);
    /// Counts the entries of the first group of the type.
    /// @return the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType);
    /// Reads the group's entry picked by the selector text @p sParameter ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                             std::string& sAttributes, std::string& sValue);
    /// Reads an entry of the first group of the type.
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                             std::string& sValue);
    /// Sets the value of the group's entry picked by the selector text.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                             std::string sValue);
    /// Sets the value of an entry of the first group of the type.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter, std::string sValue);
    /// Deletes the group's first entry picked by the selector text.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter);
    /// Deletes an entry of the first group of the type.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter);
    /// Appends an entry with the attribute text @p sAttributes and the value to the group.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                            std::string sValue);
    /// Appends an entry to the first group of the type.
    /// @return the number of entries after the add.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sAttributes, std::string sValue);
    ///@}

protected:
    /// @name Building blocks for subclasses
    /// The pieces the public methods are made of. None tests the loaded flag.
    ///@{

    /// The validity walk over the object's document.
    /// @return 1 when valid (error text unchanged); -10000 with the validity report.
    int isvalid();

    /// The entry list of a new group: one entry Name=Default with the value 0.
    std::vector<std::string> Create_Default_ParameterVector();
    /// Takes the first item off an attribute text: the part before the first
    /// ",", removed from @p sRest with that comma. An empty item (empty text,
    /// or one starting with ",") leaves @p sRest unchanged.
    /// @return the item.
    std::string separate_Parameter_Attributes(std::string& sRest);

    /// Reads the first entry of @p vEntries with attribute @p sName1 = @p sValue1
    /// and, when @p sName2 is not empty, @p sName2 = @p sValue2; @p sName1 "*"
    /// reads every entry, joined by ";".
    /// @return the entry's 0-based position (with "*" the number of entries).
    /// @retval -10004 no match or an empty list: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string sName2, std::string sValue2, std::string& sAttributes, std::string& sValue);
    /// Reads the first entry with attribute @p sName1 = @p sValue1.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string& sAttributes, std::string& sValue);
    /// Reads the entry picked by a selector text ("*": every entry).
    /// @return the entry's 0-based position; with "*" the number of entries.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_Parameter(const std::vector<std::string>& vEntries, std::string sSelector, std::string& sAttributes,
                        std::string& sValue);

    /// Appends an entry with the attribute text @p sAttributes and the value.
    /// @return the number of entries after the add.
    /// @retval -10000 an entry that cannot be written: "NOT_VALID:"; the list is unchanged
    int iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributes, std::string sValue);
    /// Appends an entry with the one attribute @p sAttributeName = @p sAttributeValue
    /// (taken whole, "," and "=" included).
    /// @return the number of entries after the add; -10000 as the other add.
    int iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributeName, std::string sAttributeValue,
                       std::string sValue);

    /// Sets the value of the first entry with @p sName1 = @p sValue1 (and
    /// @p sName2 = @p sValue2 when @p sName2 is not empty); its attributes stay.
    /// @return the entry's 0-based position.
    /// @retval -10004 no match: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 a value that cannot be written: "NOT_VALID:"
    int iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1, std::string sName2,
                        std::string sValue2, std::string sNewValue);
    /// Sets the value of the first entry with @p sName1 = @p sValue1.
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string sNewValue);
    /// Sets the value of the entry picked by a selector text ("*" is no wildcard here).
    /// @return the entry's 0-based position.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    /// @retval -10000 the entry cannot be written: "NOT_VALID:", nothing changed
    int iEdit_Parameter(std::vector<std::string>& vEntries, std::string sSelector, std::string sNewValue);

    /// Removes the first entry with @p sName1 = @p sValue1 (and @p sName2 =
    /// @p sValue2 when @p sName2 is not empty).
    /// @return the number of entries left.
    /// @retval -10004 no match: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                          std::string sName2, std::string sValue2);
    /// Removes the first entry with @p sName1 = @p sValue1.
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1);
    /// Removes the first entry picked by a selector text ("*" is no wildcard here).
    /// @return the number of entries left.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sSelector);

    /// Runs operation @p iCode on the entries of a system group: 1 count,
    /// 2 read, 3 edit, 4 delete, 5 add; the entry is named by the selector
    /// text @p sParameter. Read fills @p sRef1 (attributes) and @p sRef2
    /// (value); edit takes the new value from @p sRef2; add the attribute text
    /// from @p sRef1 and the value from @p sRef2.
    /// @return the entry operation's result.
    /// @retval -10004 no such group, or another code: "NO_XML_STRUCTURE_ELEMENT:"
    int iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                               std::string sParameter, std::string& sRef1, std::string& sRef2);
    /// As iSystemGroup_Parameter(), with the entry named by its attribute Name
    /// = @p sParameter; add writes that one attribute with the value from @p sRef2.
    /// @return the entry operation's result.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int _iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                                std::string sParameter, std::string& sRef1, std::string& sRef2);
    /// As iSystemGroup_Parameter(), on a component group (group Id 0: the first of the type).
    /// @return the entry operation's result.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                  std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                                  std::string& sRef2);
    /// As the other component group dispatcher, with the entry named by its
    /// attribute Name = @p sKey1; reading also by Number = @p sKey2 when that is
    /// not empty. Add takes the attribute text from @p sRef1.
    /// @return the entry operation's result.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                  std::string sGroupType, int iGroupId, std::string sKey1, std::string sKey2,
                                  std::string& sRef1, std::string& sRef2);
    /// As iSystemGroup_Parameter(), on a control group (named by type alone).
    /// @return the entry operation's result.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iControlGroup_Parameter(int iCode, int iStructureId, std::string sControlType, int iControlId,
                                std::string sGroupType, std::string sParameter, std::string& sRef1, std::string& sRef2);
    /// As iSystemGroup_Parameter(), on a result group.
    /// @return the entry operation's result.
    /// @retval -10004 the addressed record or entry does not exist: "NO_XML_STRUCTURE_ELEMENT:"
    int iResultGroup_Parameter(int iCode, int iStructureId, std::string sResultType, int iResultId,
                               std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                               std::string& sRef2);

    /// Fills the cells of @p vTable named by the entries' Row and Column
    /// attributes (from 1) with the stored texts; the table's shape is kept.
    /// @return 0.
    int i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<std::string>>& vTable);
    /// Fills the cells of @p vTable with the entries' values read as numbers.
    /// @return 0.
    int i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<double>>& vTable);
    ///@}

private:
    struct Document;  // the document tree, kept out of this header

    int m_iLoaded;
    std::unique_ptr<Document> m_document;
    std::string m_sLastError;

    friend struct VantrelXMLAccess;
};

#endif  // VANTRELXML_H
