// SPDX-License-Identifier: MIT
// The C functions, one line each: the C result type, the name after vx_,
// the C parameters as vantrelxml_c.h declares them, the member of the class
// that the function calls (overload<signature> picks one of several), and
// the arguments handed to it. Plain names pass a value or a text in; out(),
// inOut(), entries(), table() and tableInOut() mark how a pointer carries a
// C++ reference (Arguments.h).
//
// Include this file with VX_FUNCTION(result, name, c_parameters, member,
// arguments) defined. Two functions need a body of their own and are
// written out in Functions.cpp, as are vx_document_new and vx_document_free.
// V is the class with its protected members made callable; Entries,
// TextTable and NumberTable are the class's list and table types.

// Object
// vx_sGetLastErrormsg: written out in Functions.cpp
VX_FUNCTION(const char*, sget_VantrelXML_Version, (vx_document * doc), &V::sget_VantrelXML_Version, ())
VX_FUNCTION(const char*, sget_XSD_Version, (vx_document * doc), &V::sget_XSD_Version, ())
// Loading and testing
VX_FUNCTION(int, iLoad_XML_File, (vx_document * doc, const char* sDirectory, const char* sFileName), &V::iLoad_XML_File,
            (sDirectory, sFileName))
VX_FUNCTION(int, iLoad_XML_String, (vx_document * doc, const char* sXML), &V::iLoad_XML_String, (sXML))
VX_FUNCTION(int, iIsValid_XML_File, (vx_document * doc, const char* sDirectory, const char* sFileName),
            &V::iIsValid_XML_File, (sDirectory, sFileName))
VX_FUNCTION(int, iIsValid_XML_String, (vx_document * doc, const char* sXML), &V::iIsValid_XML_String, (sXML))
// Saving and serialising
VX_FUNCTION(int, iSave_XML_File, (vx_document * doc, const char* sDirectory, const char* sFileName), &V::iSave_XML_File,
            (sDirectory, sFileName))
VX_FUNCTION(int, iGet_XML_String, (vx_document * doc, const char** sXML), &V::iGet_XML_String, (out(sXML)))
// Validity
VX_FUNCTION(int, isValid, (vx_document * doc), &V::isValid, ())
// Number to text
VX_FUNCTION(int, iNumber_to_String, (vx_document * doc, double dValue, const char** sText, int iPrecision, int bFlag),
            overload<int(const double&, std::string&, int, bool)>(&V::iNumber_to_String),
            (dValue, out(sText), iPrecision, bFlag))
VX_FUNCTION(int, iNumber_to_String_Float,
            (vx_document * doc, float fValue, const char** sText, int iPrecision, int bFlag),
            overload<int(const float&, std::string&, int, bool)>(&V::iNumber_to_String),
            (fValue, out(sText), iPrecision, bFlag))
VX_FUNCTION(int, iNumber_to_String_NoPrecision, (vx_document * doc, double dValue, const char** sText),
            overload<int(const double&, std::string&)>(&V::iNumber_to_String), (dValue, out(sText)))
VX_FUNCTION(int, iNumber_to_String_Float_NoPrecision, (vx_document * doc, float fValue, const char** sText),
            overload<int(const float&, std::string&)>(&V::iNumber_to_String), (fValue, out(sText)))
VX_FUNCTION(int, iNumber_to_String_Int_NoPrecision, (vx_document * doc, int iValue, const char** sText),
            overload<int(const int&, std::string&)>(&V::iNumber_to_String), (iValue, out(sText)))
VX_FUNCTION(int, remove_trailling_white_char, (vx_document * doc, char* pText), &V::remove_trailling_white_char,
            (pText))
VX_FUNCTION(int, remove_leading_white_char, (vx_document * doc, char* pText), &V::remove_leading_white_char, (pText))
// System structures
VX_FUNCTION(int, iNumberOf_SystemStructure, (vx_document * doc), &V::iNumberOf_SystemStructure, ())
VX_FUNCTION(int, iGetAttribute_SystemStructure, (vx_document * doc, int iIndex, int* iStructureId),
            &V::iGetAttribute_SystemStructure, (iIndex, out(iStructureId)))
VX_FUNCTION(int, iAdd_SystemStructure, (vx_document * doc, int iStructureId), &V::iAdd_SystemStructure, (iStructureId))
VX_FUNCTION(int, iDelete_SystemStructure, (vx_document * doc, int iStructureId), &V::iDelete_SystemStructure,
            (iStructureId))
VX_FUNCTION(int, iCopy_SystemStructure, (vx_document * doc, int iSourceId, int iNewId), &V::iCopy_SystemStructure,
            (iSourceId, iNewId))
VX_FUNCTION(int, iNumberOf_SystemStructure_Parameter, (vx_document * doc, int iStructureId),
            &V::iNumberOf_SystemStructure_Parameter, (iStructureId))
VX_FUNCTION(int, iRead_SystemStructure_Parameter,
            (vx_document * doc, int iStructureId, const char* sParameter, const char** sAttributes,
             const char** sValue),
            &V::iRead_SystemStructure_Parameter, (iStructureId, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_SystemStructure_Parameter,
            (vx_document * doc, int iStructureId, const char* sParameter, const char* sValue),
            &V::iEdit_SystemStructure_Parameter, (iStructureId, sParameter, sValue))
// System groups
VX_FUNCTION(int, iNumberOf_SystemGroup, (vx_document * doc, int iStructureId), &V::iNumberOf_SystemGroup,
            (iStructureId))
VX_FUNCTION(int, iGetAttribute_SystemGroup,
            (vx_document * doc, int iStructureId, int iIndex, const char** sGroupType, int* iGroupId),
            &V::iGetAttribute_SystemGroup, (iStructureId, iIndex, out(sGroupType), out(iGroupId)))
VX_FUNCTION(int, iAdd_SystemGroup, (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId),
            &V::iAdd_SystemGroup, (iStructureId, sGroupType, iGroupId))
VX_FUNCTION(int, iDelete_SystemGroup, (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId),
            &V::iDelete_SystemGroup, (iStructureId, sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_SystemGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId),
            &V::iNumberOf_SystemGroup_Parameter, (iStructureId, sGroupType, iGroupId))
VX_FUNCTION(int, iRead_SystemGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId, const char* sParameter,
             const char** sAttributes, const char** sValue),
            &V::iRead_SystemGroup_Parameter,
            (iStructureId, sGroupType, iGroupId, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_SystemGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId, const char* sParameter,
             const char* sValue),
            &V::iEdit_SystemGroup_Parameter, (iStructureId, sGroupType, iGroupId, sParameter, sValue))
VX_FUNCTION(int, iDelete_SystemGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId, const char* sParameter),
            &V::iDelete_SystemGroup_Parameter, (iStructureId, sGroupType, iGroupId, sParameter))
VX_FUNCTION(int, iAdd_SystemGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sGroupType, int iGroupId, const char* sAttributes,
             const char* sValue),
            &V::iAdd_SystemGroup_Parameter, (iStructureId, sGroupType, iGroupId, sAttributes, sValue))
// Components
VX_FUNCTION(int, iNumberOf_Component, (vx_document * doc, int iStructureId), &V::iNumberOf_Component, (iStructureId))
VX_FUNCTION(int, iGetAttribute_Component,
            (vx_document * doc, int iStructureId, int iIndex, const char** sComponentType, int* iComponentId),
            &V::iGetAttribute_Component, (iStructureId, iIndex, out(sComponentType), out(iComponentId)))
VX_FUNCTION(int, iAdd_Component, (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId),
            &V::iAdd_Component, (iStructureId, sComponentType, iComponentId))
VX_FUNCTION(int, iDelete_Component, (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId),
            &V::iDelete_Component, (iStructureId, sComponentType, iComponentId))
// Component groups
VX_FUNCTION(int, iNumberOf_ComponentGroup,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId),
            &V::iNumberOf_ComponentGroup, (iStructureId, sComponentType, iComponentId))
VX_FUNCTION(int, iGetAttribute_ComponentGroup,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, int iIndex,
             const char** sGroupType, int* iGroupId),
            overload<int(int, std::string, int, int, std::string&, int&)>(&V::iGetAttribute_ComponentGroup),
            (iStructureId, sComponentType, iComponentId, iIndex, out(sGroupType), out(iGroupId)))
VX_FUNCTION(int, iGetAttribute_ComponentGroup_NoGroupId,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, int iIndex,
             const char** sGroupType),
            overload<int(int, std::string, int, int, std::string&)>(&V::iGetAttribute_ComponentGroup),
            (iStructureId, sComponentType, iComponentId, iIndex, out(sGroupType)))
VX_FUNCTION(int, iAdd_ComponentGroup,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             int iGroupId),
            overload<int(int, std::string, int, std::string, int)>(&V::iAdd_ComponentGroup),
            (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId))
VX_FUNCTION(int, iAdd_ComponentGroup_NoGroupId,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType),
            overload<int(int, std::string, int, std::string)>(&V::iAdd_ComponentGroup),
            (iStructureId, sComponentType, iComponentId, sGroupType))
VX_FUNCTION(int, iDelete_ComponentGroup,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             int iGroupId),
            overload<int(int, std::string, int, std::string, int)>(&V::iDelete_ComponentGroup),
            (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId))
VX_FUNCTION(int, iDelete_ComponentGroup_NoGroupId,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType),
            overload<int(int, std::string, int, std::string)>(&V::iDelete_ComponentGroup),
            (iStructureId, sComponentType, iComponentId, sGroupType))
// Component group parameters
VX_FUNCTION(int, iNumberOf_ComponentGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             int iGroupId),
            overload<int(int, std::string, int, std::string, int)>(&V::iNumberOf_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_ComponentGroup_Parameter_NoGroupId,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType),
            overload<int(int, std::string, int, std::string)>(&V::iNumberOf_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType))
VX_FUNCTION(int, iRead_ComponentGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             int iGroupId, const char* sParameter, const char** sAttributes, const char** sValue),
            overload<int(int, std::string, int, std::string, int, std::string, std::string&, std::string&)>(
                &V::iRead_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId, sParameter, out(sAttributes),
             out(sValue)))
VX_FUNCTION(int, iRead_ComponentGroup_Parameter_NoGroupId,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             const char* sParameter, const char** sAttributes, const char** sValue),
            overload<int(int, std::string, int, std::string, std::string, std::string&, std::string&)>(
                &V::iRead_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_ComponentGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             int iGroupId, const char* sParameter, const char* sValue),
            overload<int(int, std::string, int, std::string, int, std::string, std::string)>(
                &V::iEdit_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId, sParameter, sValue))
VX_FUNCTION(
    int, iEdit_ComponentGroup_Parameter_NoGroupId,
    (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
     const char* sParameter, const char* sValue),
    overload<int(int, std::string, int, std::string, std::string, std::string)>(&V::iEdit_ComponentGroup_Parameter),
    (iStructureId, sComponentType, iComponentId, sGroupType, sParameter, sValue))
VX_FUNCTION(int, iDelete_ComponentGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             int iGroupId, const char* sParameter),
            overload<int(int, std::string, int, std::string, int, std::string)>(&V::iDelete_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId, sParameter))
VX_FUNCTION(int, iDelete_ComponentGroup_Parameter_NoGroupId,
            (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
             const char* sParameter),
            overload<int(int, std::string, int, std::string, std::string)>(&V::iDelete_ComponentGroup_Parameter),
            (iStructureId, sComponentType, iComponentId, sGroupType, sParameter))
VX_FUNCTION(
    int, iAdd_ComponentGroup_Parameter,
    (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
     int iGroupId, const char* sAttributes, const char* sValue),
    overload<int(int, std::string, int, std::string, int, std::string, std::string)>(&V::iAdd_ComponentGroup_Parameter),
    (iStructureId, sComponentType, iComponentId, sGroupType, iGroupId, sAttributes, sValue))
VX_FUNCTION(
    int, iAdd_ComponentGroup_Parameter_NoGroupId,
    (vx_document * doc, int iStructureId, const char* sComponentType, int iComponentId, const char* sGroupType,
     const char* sAttributes, const char* sValue),
    overload<int(int, std::string, int, std::string, std::string, std::string)>(&V::iAdd_ComponentGroup_Parameter),
    (iStructureId, sComponentType, iComponentId, sGroupType, sAttributes, sValue))
// Controls
VX_FUNCTION(int, iNumberOf_Control, (vx_document * doc, int iStructureId), overload<int(int)>(&V::iNumberOf_Control),
            (iStructureId))
VX_FUNCTION(int, iNumberOf_Control_ControlType, (vx_document * doc, int iStructureId, const char* sControlType),
            overload<int(int, std::string)>(&V::iNumberOf_Control), (iStructureId, sControlType))
VX_FUNCTION(int, iGetAttribute_Control,
            (vx_document * doc, int iStructureId, int iIndex, const char** sControlType, int* iControlId),
            &V::iGetAttribute_Control, (iStructureId, iIndex, out(sControlType), out(iControlId)))
VX_FUNCTION(int, iAdd_Control, (vx_document * doc, int iStructureId, const char* sControlType, int iControlId),
            &V::iAdd_Control, (iStructureId, sControlType, iControlId))
VX_FUNCTION(int, iDelete_Control, (vx_document * doc, int iStructureId, const char* sControlType, int iControlId),
            &V::iDelete_Control, (iStructureId, sControlType, iControlId))
// Control groups
VX_FUNCTION(int, iNumberOf_ControlGroup,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId), &V::iNumberOf_ControlGroup,
            (iStructureId, sControlType, iControlId))
VX_FUNCTION(int, iGetAttribute_ControlGroup,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, int iIndex,
             const char** sGroupType),
            &V::iGetAttribute_ControlGroup, (iStructureId, sControlType, iControlId, iIndex, out(sGroupType)))
VX_FUNCTION(int, iAdd_ControlGroup,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType),
            &V::iAdd_ControlGroup, (iStructureId, sControlType, iControlId, sGroupType))
VX_FUNCTION(int, iDelete_ControlGroup,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType),
            &V::iDelete_ControlGroup, (iStructureId, sControlType, iControlId, sGroupType))
VX_FUNCTION(int, iNumberOf_ControlGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType),
            &V::iNumberOf_ControlGroup_Parameter, (iStructureId, sControlType, iControlId, sGroupType))
VX_FUNCTION(int, iRead_ControlGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType,
             const char* sParameter, const char** sAttributes, const char** sValue),
            &V::iRead_ControlGroup_Parameter,
            (iStructureId, sControlType, iControlId, sGroupType, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_ControlGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType,
             const char* sParameter, const char* sValue),
            &V::iEdit_ControlGroup_Parameter, (iStructureId, sControlType, iControlId, sGroupType, sParameter, sValue))
VX_FUNCTION(int, iDelete_ControlGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType,
             const char* sParameter),
            &V::iDelete_ControlGroup_Parameter, (iStructureId, sControlType, iControlId, sGroupType, sParameter))
VX_FUNCTION(int, iAdd_ControlGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sControlType, int iControlId, const char* sGroupType,
             const char* sAttributes, const char* sValue),
            &V::iAdd_ControlGroup_Parameter, (iStructureId, sControlType, iControlId, sGroupType, sAttributes, sValue))
// Results
VX_FUNCTION(int, iNumberOf_Result, (vx_document * doc, int iStructureId), &V::iNumberOf_Result, (iStructureId))
VX_FUNCTION(int, iGetAttribute_Result,
            (vx_document * doc, int iStructureId, int iIndex, const char** sResultType, int* iResultId),
            &V::iGetAttribute_Result, (iStructureId, iIndex, out(sResultType), out(iResultId)))
VX_FUNCTION(int, iAdd_Result, (vx_document * doc, int iStructureId, const char* sResultType, int iResultId),
            &V::iAdd_Result, (iStructureId, sResultType, iResultId))
VX_FUNCTION(int, iDelete_Result, (vx_document * doc, int iStructureId, const char* sResultType, int iResultId),
            &V::iDelete_Result, (iStructureId, sResultType, iResultId))
// Result groups
VX_FUNCTION(int, iNumberOf_ResultGroup, (vx_document * doc, int iStructureId, const char* sResultType, int iResultId),
            &V::iNumberOf_ResultGroup, (iStructureId, sResultType, iResultId))
VX_FUNCTION(int, iGetAttribute_ResultGroup,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, int iIndex,
             const char** sGroupType, int* iGroupId),
            &V::iGetAttribute_ResultGroup,
            (iStructureId, sResultType, iResultId, iIndex, out(sGroupType), out(iGroupId)))
VX_FUNCTION(int, iAdd_ResultGroup,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId),
            &V::iAdd_ResultGroup, (iStructureId, sResultType, iResultId, sGroupType, iGroupId))
VX_FUNCTION(int, iDelete_ResultGroup,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId),
            &V::iDelete_ResultGroup, (iStructureId, sResultType, iResultId, sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_ResultGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId),
            &V::iNumberOf_ResultGroup_Parameter, (iStructureId, sResultType, iResultId, sGroupType, iGroupId))
VX_FUNCTION(int, iRead_ResultGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId, const char* sParameter, const char** sAttributes, const char** sValue),
            &V::iRead_ResultGroup_Parameter,
            (iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_ResultGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId, const char* sParameter, const char* sValue),
            &V::iEdit_ResultGroup_Parameter,
            (iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter, sValue))
VX_FUNCTION(int, iDelete_ResultGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId, const char* sParameter),
            &V::iDelete_ResultGroup_Parameter, (iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter))
VX_FUNCTION(int, iAdd_ResultGroup_Parameter,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId, const char* sAttributes, const char* sValue),
            &V::iAdd_ResultGroup_Parameter,
            (iStructureId, sResultType, iResultId, sGroupType, iGroupId, sAttributes, sValue))
// Result tables
VX_FUNCTION(int, iGetAllResults,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId, const double** vTable, int* iRows, int* iColumns),
            overload<int(int, std::string, int, std::string, int, NumberTable&)>(&V::iGetAllResults),
            (iStructureId, sResultType, iResultId, sGroupType, iGroupId, table(vTable, iRows, iColumns)))
VX_FUNCTION(int, iGetAllResults_FileName,
            (vx_document * doc, int iStructureId, const char* sResultType, int iResultId, const char* sGroupType,
             int iGroupId, const char* sFileName),
            overload<int(int, std::string, int, std::string, int, std::string)>(&V::iGetAllResults),
            (iStructureId, sResultType, iResultId, sGroupType, iGroupId, sFileName))
// System tool group
VX_FUNCTION(int, iGetAttribute_SystemToolGroup, (vx_document * doc, const char** sGroupType),
            &V::iGetAttribute_SystemToolGroup, (out(sGroupType)))
VX_FUNCTION(int, iNumberOf_SystemToolGroup_Parameter, (vx_document * doc, const char* sGroupType),
            &V::iNumberOf_SystemToolGroup_Parameter, (sGroupType))
VX_FUNCTION(int, iRead_SystemToolGroup_Parameter,
            (vx_document * doc, const char* sGroupType, const char* sParameter, const char** sAttributes,
             const char** sValue),
            &V::iRead_SystemToolGroup_Parameter, (sGroupType, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_SystemToolGroup_Parameter,
            (vx_document * doc, const char* sGroupType, const char* sParameter, const char* sValue),
            &V::iEdit_SystemToolGroup_Parameter, (sGroupType, sParameter, sValue))
VX_FUNCTION(int, iDelete_SystemToolGroup_Parameter, (vx_document * doc, const char* sGroupType, const char* sParameter),
            &V::iDelete_SystemToolGroup_Parameter, (sGroupType, sParameter))
VX_FUNCTION(int, iAdd_SystemToolGroup_Parameter,
            (vx_document * doc, const char* sGroupType, const char* sAttributes, const char* sValue),
            &V::iAdd_SystemToolGroup_Parameter, (sGroupType, sAttributes, sValue))
// System information groups
VX_FUNCTION(int, iNumberOf_SystemInformationGroup, (vx_document * doc), &V::iNumberOf_SystemInformationGroup, ())
VX_FUNCTION(int, iGetAttribute_SystemInformationGroup,
            (vx_document * doc, int iIndex, const char** sGroupType, int* iGroupId),
            &V::iGetAttribute_SystemInformationGroup, (iIndex, out(sGroupType), out(iGroupId)))
VX_FUNCTION(int, iAdd_SystemInformationGroup, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iAdd_SystemInformationGroup, (sGroupType, iGroupId))
VX_FUNCTION(int, iDelete_SystemInformationGroup, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iDelete_SystemInformationGroup, (sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_SystemInformationGroup_Parameter, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iNumberOf_SystemInformationGroup_Parameter, (sGroupType, iGroupId))
VX_FUNCTION(int, iRead_SystemInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter, const char** sAttributes,
             const char** sValue),
            &V::iRead_SystemInformationGroup_Parameter,
            (sGroupType, iGroupId, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_SystemInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter, const char* sValue),
            &V::iEdit_SystemInformationGroup_Parameter, (sGroupType, iGroupId, sParameter, sValue))
VX_FUNCTION(int, iDelete_SystemInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter),
            &V::iDelete_SystemInformationGroup_Parameter, (sGroupType, iGroupId, sParameter))
VX_FUNCTION(int, iAdd_SystemInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sAttributes, const char* sValue),
            &V::iAdd_SystemInformationGroup_Parameter, (sGroupType, iGroupId, sAttributes, sValue))
// Program information groups
VX_FUNCTION(int, iNumberOf_ProgramInformationGroup, (vx_document * doc), &V::iNumberOf_ProgramInformationGroup, ())
VX_FUNCTION(int, iGetAttribute_ProgramInformationGroup,
            (vx_document * doc, int iIndex, const char** sGroupType, int* iGroupId),
            &V::iGetAttribute_ProgramInformationGroup, (iIndex, out(sGroupType), out(iGroupId)))
VX_FUNCTION(int, iAdd_ProgramInformationGroup, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iAdd_ProgramInformationGroup, (sGroupType, iGroupId))
VX_FUNCTION(int, iDelete_ProgramInformationGroup, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iDelete_ProgramInformationGroup, (sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_ProgramInformationGroup_Parameter, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iNumberOf_ProgramInformationGroup_Parameter, (sGroupType, iGroupId))
VX_FUNCTION(int, iRead_ProgramInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter, const char** sAttributes,
             const char** sValue),
            &V::iRead_ProgramInformationGroup_Parameter,
            (sGroupType, iGroupId, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_ProgramInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter, const char* sValue),
            &V::iEdit_ProgramInformationGroup_Parameter, (sGroupType, iGroupId, sParameter, sValue))
VX_FUNCTION(int, iDelete_ProgramInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter),
            &V::iDelete_ProgramInformationGroup_Parameter, (sGroupType, iGroupId, sParameter))
VX_FUNCTION(int, iAdd_ProgramInformationGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sAttributes, const char* sValue),
            &V::iAdd_ProgramInformationGroup_Parameter, (sGroupType, iGroupId, sAttributes, sValue))
// Global parameter groups
VX_FUNCTION(int, iNumberOf_GlobalParameterGroup, (vx_document * doc), &V::iNumberOf_GlobalParameterGroup, ())
VX_FUNCTION(int, iGetAttribute_GlobalParameterGroup,
            (vx_document * doc, int iIndex, const char** sGroupType, int* iGroupId),
            &V::iGetAttribute_GlobalParameterGroup, (iIndex, out(sGroupType), out(iGroupId)))
VX_FUNCTION(int, iAdd_GlobalParameterGroup, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iAdd_GlobalParameterGroup, (sGroupType, iGroupId))
VX_FUNCTION(int, iDelete_GlobalParameterGroup, (vx_document * doc, const char* sGroupType, int iGroupId),
            &V::iDelete_GlobalParameterGroup, (sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_GlobalParameterGroup_Parameter, (vx_document * doc, const char* sGroupType, int iGroupId),
            overload<int(std::string, int)>(&V::iNumberOf_GlobalParameterGroup_Parameter), (sGroupType, iGroupId))
VX_FUNCTION(int, iNumberOf_GlobalParameterGroup_Parameter_NoGroupId, (vx_document * doc, const char* sGroupType),
            overload<int(std::string)>(&V::iNumberOf_GlobalParameterGroup_Parameter), (sGroupType))
VX_FUNCTION(
    int, iRead_GlobalParameterGroup_Parameter,
    (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter, const char** sAttributes,
     const char** sValue),
    overload<int(std::string, int, std::string, std::string&, std::string&)>(&V::iRead_GlobalParameterGroup_Parameter),
    (sGroupType, iGroupId, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(
    int, iRead_GlobalParameterGroup_Parameter_NoGroupId,
    (vx_document * doc, const char* sGroupType, const char* sParameter, const char** sAttributes, const char** sValue),
    overload<int(std::string, std::string, std::string&, std::string&)>(&V::iRead_GlobalParameterGroup_Parameter),
    (sGroupType, sParameter, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iEdit_GlobalParameterGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter, const char* sValue),
            overload<int(std::string, int, std::string, std::string)>(&V::iEdit_GlobalParameterGroup_Parameter),
            (sGroupType, iGroupId, sParameter, sValue))
VX_FUNCTION(int, iEdit_GlobalParameterGroup_Parameter_NoGroupId,
            (vx_document * doc, const char* sGroupType, const char* sParameter, const char* sValue),
            overload<int(std::string, std::string, std::string)>(&V::iEdit_GlobalParameterGroup_Parameter),
            (sGroupType, sParameter, sValue))
VX_FUNCTION(int, iDelete_GlobalParameterGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sParameter),
            overload<int(std::string, int, std::string)>(&V::iDelete_GlobalParameterGroup_Parameter),
            (sGroupType, iGroupId, sParameter))
VX_FUNCTION(int, iDelete_GlobalParameterGroup_Parameter_NoGroupId,
            (vx_document * doc, const char* sGroupType, const char* sParameter),
            overload<int(std::string, std::string)>(&V::iDelete_GlobalParameterGroup_Parameter),
            (sGroupType, sParameter))
VX_FUNCTION(int, iAdd_GlobalParameterGroup_Parameter,
            (vx_document * doc, const char* sGroupType, int iGroupId, const char* sAttributes, const char* sValue),
            overload<int(std::string, int, std::string, std::string)>(&V::iAdd_GlobalParameterGroup_Parameter),
            (sGroupType, iGroupId, sAttributes, sValue))
VX_FUNCTION(int, iAdd_GlobalParameterGroup_Parameter_NoGroupId,
            (vx_document * doc, const char* sGroupType, const char* sAttributes, const char* sValue),
            overload<int(std::string, std::string, std::string)>(&V::iAdd_GlobalParameterGroup_Parameter),
            (sGroupType, sAttributes, sValue))
// Building blocks
VX_FUNCTION(int, isvalid, (vx_document * doc), &V::isvalid, ())
// vx_Create_Default_ParameterVector: written out in Functions.cpp
VX_FUNCTION(const char*, separate_Parameter_Attributes, (vx_document * doc, const char** sRest),
            &V::separate_Parameter_Attributes, (inOut(sRest)))
VX_FUNCTION(int, iRead_Parameter,
            (vx_document * doc, const char* const* vEntries, int iCount, const char* sName1, const char* sValue1,
             const char* sName2, const char* sValue2, const char** sAttributes, const char** sValue),
            overload<int(const Entries&, std::string, std::string, std::string, std::string, std::string&,
                         std::string&)>(&V::iRead_Parameter),
            (entries(vEntries, iCount), sName1, sValue1, sName2, sValue2, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iRead_Parameter_NoName2,
            (vx_document * doc, const char* const* vEntries, int iCount, const char* sName1, const char* sValue1,
             const char** sAttributes, const char** sValue),
            overload<int(const Entries&, std::string, std::string, std::string&, std::string&)>(&V::iRead_Parameter),
            (entries(vEntries, iCount), sName1, sValue1, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iRead_Parameter_Selector,
            (vx_document * doc, const char* const* vEntries, int iCount, const char* sSelector,
             const char** sAttributes, const char** sValue),
            overload<int(const Entries&, std::string, std::string&, std::string&)>(&V::iRead_Parameter),
            (entries(vEntries, iCount), sSelector, out(sAttributes), out(sValue)))
VX_FUNCTION(int, iAdd_Parameter,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sAttributes, const char* sValue),
            overload<int(Entries&, std::string, std::string)>(&V::iAdd_Parameter),
            (entries(vEntries, iCount), sAttributes, sValue))
VX_FUNCTION(int, iAdd_Parameter_AttributeName,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sAttributeName,
             const char* sAttributeValue, const char* sValue),
            overload<int(Entries&, std::string, std::string, std::string)>(&V::iAdd_Parameter),
            (entries(vEntries, iCount), sAttributeName, sAttributeValue, sValue))
VX_FUNCTION(
    int, iEdit_Parameter,
    (vx_document * doc, const char* const** vEntries, int* iCount, const char* sName1, const char* sValue1,
     const char* sName2, const char* sValue2, const char* sNewValue),
    overload<int(Entries&, std::string, std::string, std::string, std::string, std::string)>(&V::iEdit_Parameter),
    (entries(vEntries, iCount), sName1, sValue1, sName2, sValue2, sNewValue))
VX_FUNCTION(int, iEdit_Parameter_NoName2,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sName1, const char* sValue1,
             const char* sNewValue),
            overload<int(Entries&, std::string, std::string, std::string)>(&V::iEdit_Parameter),
            (entries(vEntries, iCount), sName1, sValue1, sNewValue))
VX_FUNCTION(int, iEdit_Parameter_Selector,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sSelector,
             const char* sNewValue),
            overload<int(Entries&, std::string, std::string)>(&V::iEdit_Parameter),
            (entries(vEntries, iCount), sSelector, sNewValue))
VX_FUNCTION(int, iDelete_Parameter,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sName1, const char* sValue1,
             const char* sName2, const char* sValue2),
            overload<int(Entries&, std::string, std::string, std::string, std::string)>(&V::iDelete_Parameter),
            (entries(vEntries, iCount), sName1, sValue1, sName2, sValue2))
VX_FUNCTION(int, iDelete_Parameter_NoName2,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sName1, const char* sValue1),
            overload<int(Entries&, std::string, std::string)>(&V::iDelete_Parameter),
            (entries(vEntries, iCount), sName1, sValue1))
VX_FUNCTION(int, iDelete_Parameter_Selector,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* sSelector),
            overload<int(Entries&, std::string)>(&V::iDelete_Parameter), (entries(vEntries, iCount), sSelector))
VX_FUNCTION(int, iSystemGroup_Parameter,
            (vx_document * doc, int iCode, int iStructureId, const char* sGroupType, int iGroupId,
             const char* sParameter, const char** sRef1, const char** sRef2),
            &V::iSystemGroup_Parameter,
            (iCode, iStructureId, sGroupType, iGroupId, sParameter, inOut(sRef1), inOut(sRef2)))
VX_FUNCTION(int, underscore_iSystemGroup_Parameter,
            (vx_document * doc, int iCode, int iStructureId, const char* sGroupType, int iGroupId,
             const char* sParameter, const char** sRef1, const char** sRef2),
            &V::_iSystemGroup_Parameter,
            (iCode, iStructureId, sGroupType, iGroupId, sParameter, inOut(sRef1), inOut(sRef2)))
VX_FUNCTION(int, iComponentGroup_Parameter,
            (vx_document * doc, int iCode, int iStructureId, const char* sComponentType, int iComponentId,
             const char* sGroupType, int iGroupId, const char* sParameter, const char** sRef1, const char** sRef2),
            overload<int(int, int, std::string, int, std::string, int, std::string, std::string&, std::string&)>(
                &V::iComponentGroup_Parameter),
            (iCode, iStructureId, sComponentType, iComponentId, sGroupType, iGroupId, sParameter, inOut(sRef1),
             inOut(sRef2)))
VX_FUNCTION(
    int, iComponentGroup_Parameter_Key1,
    (vx_document * doc, int iCode, int iStructureId, const char* sComponentType, int iComponentId,
     const char* sGroupType, int iGroupId, const char* sKey1, const char* sKey2, const char** sRef1,
     const char** sRef2),
    overload<int(int, int, std::string, int, std::string, int, std::string, std::string, std::string&, std::string&)>(
        &V::iComponentGroup_Parameter),
    (iCode, iStructureId, sComponentType, iComponentId, sGroupType, iGroupId, sKey1, sKey2, inOut(sRef1), inOut(sRef2)))
VX_FUNCTION(int, iControlGroup_Parameter,
            (vx_document * doc, int iCode, int iStructureId, const char* sControlType, int iControlId,
             const char* sGroupType, const char* sParameter, const char** sRef1, const char** sRef2),
            &V::iControlGroup_Parameter,
            (iCode, iStructureId, sControlType, iControlId, sGroupType, sParameter, inOut(sRef1), inOut(sRef2)))
VX_FUNCTION(int, iResultGroup_Parameter,
            (vx_document * doc, int iCode, int iStructureId, const char* sResultType, int iResultId,
             const char* sGroupType, int iGroupId, const char* sParameter, const char** sRef1, const char** sRef2),
            &V::iResultGroup_Parameter,
            (iCode, iStructureId, sResultType, iResultId, sGroupType, iGroupId, sParameter, inOut(sRef1), inOut(sRef2)))
VX_FUNCTION(int, i2dresult,
            (vx_document * doc, const char* const** vEntries, int* iCount, const char* const** vTable, int* iRows,
             int* iColumns),
            overload<int(Entries&, TextTable&)>(&V::i2dresult),
            (entries(vEntries, iCount), tableInOut(vTable, iRows, iColumns)))
VX_FUNCTION(int, i2dresult_Double,
            (vx_document * doc, const char* const** vEntries, int* iCount, const double** vTable, int* iRows,
             int* iColumns),
            overload<int(Entries&, NumberTable&)>(&V::i2dresult),
            (entries(vEntries, iCount), tableInOut(vTable, iRows, iColumns)))
