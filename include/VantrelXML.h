// VantrelXML: a flat, integer-result interface to tool set-up documents.
//
// One object holds one document. Every method that can fail returns an int:
// zero or more is success (1, a count, a number left or an index), a negative
// value is one of the result codes below. The text of the last failure is kept
// in the object and fetched with sGetLastErrormsg().
//
// Result codes:
//   -1000   the named document file does not exist
//   -1002   saving is not permitted (missing directory, read-only file,
//           a file that could not be written)
//   -10000  the document, or the part an operation changed, is not valid
//   -10001  a document could not be read into the model
//   -10002  unexpected failure (or a number that could not be formatted)
//   -10003  no document is loaded
//   -10004  the addressed element, entry or index does not exist
//   -10005  the XML text does not parse
//   -10006  a result table has no "Header" group
//   -10007  a result table has no "Data" group
//
// Entry values cross this interface in ISO-8859-1; documents hold UTF-8.
// One object must not be used from two threads at once; distinct objects
// share nothing.
#ifndef VANTRELXML_H
#define VANTRELXML_H

#include <memory>
#include <string>
#include <vector>

// VANTRELXML_API marks what the library exports. A static library
// (VANTRELXML_STATIC, set by its CMake target) exports nothing.
#if defined(VANTRELXML_STATIC)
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

class VANTRELXML_API VantrelXML {
public:
    // --- Object ---------------------------------------------------------
    VantrelXML();
    virtual ~VantrelXML();
    VantrelXML(const VantrelXML&) = delete;
    VantrelXML& operator=(const VantrelXML&) = delete;

    std::string sGetLastErrormsg();
    std::string sget_VantrelXML_Version();
    std::string sget_XSD_Version();

    // --- Loading and testing --------------------------------------------
    int iLoad_XML_File(std::string sDirectory, std::string sFileName);
    int iLoad_XML_String(std::string sXML);
    int iIsValid_XML_File(std::string sDirectory, std::string sFileName);
    int iIsValid_XML_String(const std::string& sXML);

    // --- Saving and serialising -----------------------------------------
    int iSave_XML_File(std::string sDirectory, std::string sFileName);
    int iGet_XML_String(std::string& sXML);

    // --- Validity ---------------------------------------------------------
    int isValid();

    // --- Number to text ---------------------------------------------------
    int iNumber_to_String(const double& dValue, std::string& sText, int iPrecision, bool bFlag);
    int iNumber_to_String(const float& fValue, std::string& sText, int iPrecision, bool bFlag);
    int iNumber_to_String(const double& dValue, std::string& sText);
    int iNumber_to_String(const float& fValue, std::string& sText);
    int iNumber_to_String(const int& iValue, std::string& sText);
    void remove_trailling_white_char(char* pText);
    void remove_leading_white_char(char* pText);

    // --- System structures ------------------------------------------------
    int iNumberOf_SystemStructure();
    int iGetAttribute_SystemStructure(int iIndex, int& iStructureId);
    int iAdd_SystemStructure(int iStructureId);
    int iDelete_SystemStructure(int iStructureId);
    int iCopy_SystemStructure(int iSourceId, int iNewId);
    int iNumberOf_SystemStructure_Parameter(int iStructureId);
    int iRead_SystemStructure_Parameter(int iStructureId, std::string sParameter,
                                        std::string& sAttributes, std::string& sValue);
    int iEdit_SystemStructure_Parameter(int iStructureId, std::string sParameter, std::string sValue);

    // --- System groups ----------------------------------------------------
    int iNumberOf_SystemGroup(int iStructureId);
    int iGetAttribute_SystemGroup(int iStructureId, int iIndex, std::string& sGroupType, int& iGroupId);
    int iAdd_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId);
    int iDelete_SystemGroup(int iStructureId, std::string sGroupType, int iGroupId);
    int iNumberOf_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId);
    int iRead_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sParameter,
                                    std::string& sAttributes, std::string& sValue);
    int iEdit_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sParameter,
                                    std::string sValue);
    int iDelete_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sParameter);
    int iAdd_SystemGroup_Parameter(int iStructureId, std::string sGroupType, int iGroupId, std::string sAttributes,
                                   std::string sValue);

    // --- Components ---------------------------------------------------------
    int iNumberOf_Component(int iStructureId);
    int iGetAttribute_Component(int iStructureId, int iIndex, std::string& sComponentType, int& iComponentId);
    int iAdd_Component(int iStructureId, std::string sComponentType, int iComponentId);
    int iDelete_Component(int iStructureId, std::string sComponentType, int iComponentId);

    // --- Component groups ---------------------------------------------------
    int iNumberOf_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId);
    int iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                     std::string& sGroupType, int& iGroupId);
    int iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,
                                     std::string& sGroupType);
    int iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, std::string sGroupType,
                            int iGroupId);
    int iAdd_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, std::string sGroupType);
    int iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                               std::string sGroupType, int iGroupId);
    int iDelete_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId,
                               std::string sGroupType);

    // --- Component group parameters -----------------------------------------
    int iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                           std::string sGroupType, int iGroupId);
    int iNumberOf_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                           std::string sGroupType);
    int iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, int iGroupId, std::string sParameter,
                                       std::string& sAttributes, std::string& sValue);
    int iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                       std::string& sValue);
    int iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, int iGroupId, std::string sParameter,
                                       std::string sValue);
    int iEdit_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                       std::string sGroupType, std::string sParameter, std::string sValue);
    int iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                         std::string sGroupType, int iGroupId, std::string sParameter);
    int iDelete_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                         std::string sGroupType, std::string sParameter);
    int iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                      std::string sGroupType, int iGroupId, std::string sAttributes,
                                      std::string sValue);
    int iAdd_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,
                                      std::string sGroupType, std::string sAttributes, std::string sValue);

    // --- Controls -----------------------------------------------------------
    int iNumberOf_Control(int iStructureId);
    int iNumberOf_Control(int iStructureId, std::string sControlType);
    int iGetAttribute_Control(int iStructureId, int iIndex, std::string& sControlType, int& iControlId);
    int iAdd_Control(int iStructureId, std::string sControlType, int iControlId);
    int iDelete_Control(int iStructureId, std::string sControlType, int iControlId);

    // --- Control groups -----------------------------------------------------
    int iNumberOf_ControlGroup(int iStructureId, std::string sControlType, int iControlId);
    int iGetAttribute_ControlGroup(int iStructureId, std::string sControlType, int iControlId, int iIndex,
                                   std::string& sGroupType);
    int iAdd_ControlGroup(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType);
    int iDelete_ControlGroup(int iStructureId, std::string sControlType, int iControlId, std::string sGroupType);
    int iNumberOf_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                         std::string sGroupType);
    int iRead_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                     std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                     std::string& sValue);
    int iEdit_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                     std::string sGroupType, std::string sParameter, std::string sValue);
    int iDelete_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                       std::string sGroupType, std::string sParameter);
    int iAdd_ControlGroup_Parameter(int iStructureId, std::string sControlType, int iControlId,
                                    std::string sGroupType, std::string sAttributes, std::string sValue);

    // --- Results ------------------------------------------------------------
    int iNumberOf_Result(int iStructureId);
    int iGetAttribute_Result(int iStructureId, int iIndex, std::string& sResultType, int& iResultId);
    int iAdd_Result(int iStructureId, std::string sResultType, int iResultId);
    int iDelete_Result(int iStructureId, std::string sResultType, int iResultId);

    // --- Result groups ------------------------------------------------------
    int iNumberOf_ResultGroup(int iStructureId, std::string sResultType, int iResultId);
    int iGetAttribute_ResultGroup(int iStructureId, std::string sResultType, int iResultId, int iIndex,
                                  std::string& sGroupType, int& iGroupId);
    int iAdd_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                         int iGroupId);
    int iDelete_ResultGroup(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                            int iGroupId);
    int iNumberOf_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                        std::string sGroupType, int iGroupId);
    int iRead_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                    std::string sGroupType, int iGroupId, std::string sParameter,
                                    std::string& sAttributes, std::string& sValue);
    int iEdit_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                    std::string sGroupType, int iGroupId, std::string sParameter,
                                    std::string sValue);
    int iDelete_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                      std::string sGroupType, int iGroupId, std::string sParameter);
    int iAdd_ResultGroup_Parameter(int iStructureId, std::string sResultType, int iResultId,
                                   std::string sGroupType, int iGroupId, std::string sAttributes,
                                   std::string sValue);

    // --- Result tables ------------------------------------------------------
    int iGetAllResults(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                       int iGroupId, std::vector<std::vector<double>>& vTable);
    int iGetAllResults(int iStructureId, std::string sResultType, int iResultId, std::string sGroupType,
                       int iGroupId, std::string sFileName);

    // --- System tool group --------------------------------------------------
    int iGetAttribute_SystemToolGroup(std::string& sGroupType);
    int iNumberOf_SystemToolGroup_Parameter(std::string sGroupType);
    int iRead_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter, std::string& sAttributes,
                                        std::string& sValue);
    int iEdit_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter, std::string sValue);
    int iDelete_SystemToolGroup_Parameter(std::string sGroupType, std::string sParameter);
    int iAdd_SystemToolGroup_Parameter(std::string sGroupType, std::string sAttributes, std::string sValue);

    // --- System information groups ------------------------------------------
    int iNumberOf_SystemInformationGroup();
    int iGetAttribute_SystemInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId);
    int iAdd_SystemInformationGroup(std::string sGroupType, int iGroupId);
    int iDelete_SystemInformationGroup(std::string sGroupType, int iGroupId);
    int iNumberOf_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId);
    int iRead_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string& sAttributes, std::string& sValue);
    int iEdit_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                               std::string sValue);
    int iDelete_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter);
    int iAdd_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                              std::string sValue);

    // --- Program information groups -----------------------------------------
    int iNumberOf_ProgramInformationGroup();
    int iGetAttribute_ProgramInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId);
    int iAdd_ProgramInformationGroup(std::string sGroupType, int iGroupId);
    int iDelete_ProgramInformationGroup(std::string sGroupType, int iGroupId);
    int iNumberOf_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId);
    int iRead_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                std::string& sAttributes, std::string& sValue);
    int iEdit_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                std::string sValue);
    int iDelete_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter);
    int iAdd_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                               std::string sValue);

    // --- Global parameter groups --------------------------------------------
    // A group Id of 0, and the overloads without a group Id, take the first
    // group of the type.
    int iNumberOf_GlobalParameterGroup();
    int iGetAttribute_GlobalParameterGroup(int iIndex, std::string& sGroupType, int& iGroupId);
    int iAdd_GlobalParameterGroup(std::string sGroupType, int iGroupId);
    int iDelete_GlobalParameterGroup(std::string sGroupType, int iGroupId);
    int iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId);
    int iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType);
    int iRead_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                             std::string& sAttributes, std::string& sValue);
    int iRead_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter,
                                             std::string& sAttributes, std::string& sValue);
    int iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                             std::string sValue);
    int iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter, std::string sValue);
    int iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter);
    int iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter);
    int iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                            std::string sValue);
    int iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sAttributes, std::string sValue);

protected:
    // Validity walk over the object's document; writes the report on failure.
    int isvalid();

    // Parameter entry building blocks.
    std::vector<std::string> Create_Default_ParameterVector();
    std::string separate_Parameter_Attributes(std::string& sRest);

    int iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string sName2, std::string sValue2, std::string& sAttributes, std::string& sValue);
    int iRead_Parameter(const std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string& sAttributes, std::string& sValue);
    int iRead_Parameter(const std::vector<std::string>& vEntries, std::string sSelector, std::string& sAttributes,
                        std::string& sValue);

    int iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributes, std::string sValue);
    int iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributeName,
                       std::string sAttributeValue, std::string sValue);

    int iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string sName2, std::string sValue2, std::string sNewValue);
    int iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                        std::string sNewValue);
    int iEdit_Parameter(std::vector<std::string>& vEntries, std::string sSelector, std::string sNewValue);

    int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                          std::string sName2, std::string sValue2);
    int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1);
    int iDelete_Parameter(std::vector<std::string>& vEntries, std::string sSelector);

    // Entry dispatchers: operation code 1 count, 2 read, 3 edit, 4 delete, 5 add.
    int iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                               std::string sParameter, std::string& sRef1, std::string& sRef2);
    int _iSystemGroup_Parameter(int iCode, int iStructureId, std::string sGroupType, int iGroupId,
                                std::string sParameter, std::string& sRef1, std::string& sRef2);
    int iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                  std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                                  std::string& sRef2);
    int iComponentGroup_Parameter(int iCode, int iStructureId, std::string sComponentType, int iComponentId,
                                  std::string sGroupType, int iGroupId, std::string sKey1, std::string sKey2,
                                  std::string& sRef1, std::string& sRef2);
    int iControlGroup_Parameter(int iCode, int iStructureId, std::string sControlType, int iControlId,
                                std::string sGroupType, std::string sParameter, std::string& sRef1,
                                std::string& sRef2);
    int iResultGroup_Parameter(int iCode, int iStructureId, std::string sResultType, int iResultId,
                               std::string sGroupType, int iGroupId, std::string sParameter, std::string& sRef1,
                               std::string& sRef2);

    // Result table filling from cell entries (Row, Column attributes).
    int i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<std::string>>& vTable);
    int i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<double>>& vTable);

private:
    struct Document;  // the document tree, kept out of this header

    int m_iLoaded;
    std::unique_ptr<Document> m_document;
    std::string m_sLastError;

    friend struct VantrelXMLAccess;
};

#endif  // VANTRELXML_H
