// SPDX-License-Identifier: MIT
/* VantrelXML for C and every language that calls C functions.
 *
 * One vx_document handle holds one VantrelXML object, and every function
 * here is one method of that class (or one overload of it), with the same
 * arguments in the same order, the same result codes and the same error
 * texts; see VantrelXML.h for what each method does. This header is C99 and
 * needs only the C compiler; the functions live in the same shared library
 * as the class.
 *
 * Names. vx_ followed by the method's name: iRead_SystemGroup_Parameter is
 * vx_iRead_SystemGroup_Parameter. Of a method's overloads, the one declared
 * first in VantrelXML.h keeps the plain name; each other overload appends one
 * suffix, taken from the first argument by which it departs from the first
 * overload:
 *   _<Name>    it takes an argument the first overload lacks: that argument's
 *              name without its type letter (_ControlType, _FileName,
 *              _Selector, _AttributeName, _Key1);
 *   _No<Name>  it only leaves arguments out: the first one it leaves out
 *              (_NoGroupId, _NoPrecision, _NoName2);
 *   _<Type>    its value has another type: _Float, _Int, _Double, written
 *              before a _No suffix (vx_iNumber_to_String_Float_NoPrecision).
 * The protected building blocks of the class are here too, for tools and
 * tests that need them. A leading underscore is spelt out, since vx__ is a
 * reserved name in C++: _iSystemGroup_Parameter gives
 * vx_underscore_iSystemGroup_Parameter.
 *
 * Arguments. The handle comes first. An int, double or float is passed as
 * it is; a bool is an int (non-zero is true). A text in is a NUL-terminated
 * const char * in ISO-8859-1, as the C++ methods take it, and is copied
 * before the call changes anything, so a text that an earlier call returned
 * may be passed straight back in. A C++ out-argument becomes a pointer to
 * the C value: int * for an int, const char ** for a text, and for a table
 * const double ** (or const char *const ** for text cells) with int * row
 * and column counts: the cells row after row, rows * columns of them.
 * Out-arguments of the public methods are out only: a text starts empty, a
 * table with no cells, a number at 0. The building blocks' in-out
 * arguments (entry lists, tables, the reference texts of the dispatchers)
 * are read on entry and replaced on return.
 *
 * Lifetime. Every text, entry list and table that a function hands out lies
 * in storage owned by the handle. It stays valid until the next call of any
 * vx_ function on the same handle, or vx_document_free; copy what must
 * live longer.
 *
 * Failures. A NULL handle, a NULL pointer argument, a negative count or a
 * list or table pointer that is NULL while its counts are not zero makes the
 * function return -10002 without doing anything; with a handle, the error
 * text is then "UNEXPECTED_ERROR:". No C++ exception leaves a function: one
 * that is raised (memory exhaustion among them) gives -10002 and
 * "UNEXPECTED_ERROR:" as well. Functions that return a text return "" in
 * those cases, never NULL. The two functions whose C++ methods return
 * nothing (remove_trailling_white_char, remove_leading_white_char) return 1.
 * vx_document_new returns NULL when no memory is left.
 *
 * Threads: as with the class, a handle must not be used from two threads at
 * once; distinct handles share nothing.
 */
#ifndef VANTRELXML_C_H
#define VANTRELXML_C_H

/* VX_API marks what the library exports, as VANTRELXML_API does in
 * VantrelXML.h; a static library (VANTRELXML_STATIC) exports nothing. */
#if defined(VANTRELXML_STATIC)
#  define VX_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#  if defined(VANTRELXML_BUILDING)
#    define VX_API __declspec(dllexport)
#  else
#    define VX_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define VX_API __attribute__((visibility("default")))
#else
#  define VX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* One document: the handle of one VantrelXML object. */
typedef struct vx_document vx_document;

/* --- Handle ---------------------------------------------------------------- */
/* A new object with no document loaded; NULL when no memory is left. */
VX_API vx_document* vx_document_new(void);
/* Destroys the object and everything it handed out; NULL is allowed. */
VX_API void vx_document_free(vx_document* doc);

/* --- Object ---------------------------------------------------------------- */
VX_API const char* vx_sGetLastErrormsg(vx_document* doc);
VX_API const char* vx_sget_VantrelXML_Version(vx_document* doc);
VX_API const char* vx_sget_XSD_Version(vx_document* doc);

/* --- Loading and testing --------------------------------------------------- */
VX_API int vx_iLoad_XML_File(vx_document* doc, const char* sDirectory, const char* sFileName);
VX_API int vx_iLoad_XML_String(vx_document* doc, const char* sXML);
VX_API int vx_iIsValid_XML_File(vx_document* doc, const char* sDirectory, const char* sFileName);
VX_API int vx_iIsValid_XML_String(vx_document* doc, const char* sXML);

/* --- Saving and serialising ------------------------------------------------ */
VX_API int vx_iSave_XML_File(vx_document* doc, const char* sDirectory, const char* sFileName);
VX_API int vx_iGet_XML_String(vx_document* doc, const char** sXML);

/* --- Validity -------------------------------------------------------------- */
VX_API int vx_isValid(vx_document* doc);

/* --- Number to text -------------------------------------------------------- */
VX_API int vx_iNumber_to_String(vx_document* doc, double dValue, const char** sText, int iPrecision, int bFlag);
VX_API int vx_iNumber_to_String_Float(vx_document* doc, float fValue, const char** sText, int iPrecision, int bFlag);
VX_API int vx_iNumber_to_String_NoPrecision(vx_document* doc, double dValue, const char** sText);
VX_API int vx_iNumber_to_String_Float_NoPrecision(vx_document* doc, float fValue, const char** sText);
VX_API int vx_iNumber_to_String_Int_NoPrecision(vx_document* doc, int iValue, const char** sText);
VX_API int vx_remove_trailling_white_char(vx_document* doc, char* pText);
VX_API int vx_remove_leading_white_char(vx_document* doc, char* pText);

/* --- System structures ----------------------------------------------------- */
VX_API int vx_iNumberOf_SystemStructure(vx_document* doc);
VX_API int vx_iGetAttribute_SystemStructure(vx_document* doc, int iIndex, int* iStructureId);
VX_API int vx_iAdd_SystemStructure(vx_document* doc, int iStructureId);
VX_API int vx_iDelete_SystemStructure(vx_document* doc, int iStructureId);
VX_API int vx_iCopy_SystemStructure(vx_document* doc, int iSourceId, int iNewId);
VX_API int vx_iNumberOf_SystemStructure_Parameter(vx_document* doc, int iStructureId);
VX_API int vx_iRead_SystemStructure_Parameter(vx_document* doc, int iStructureId, const char* sParameter,
                                              const char** sAttributes, const char** sValue);
VX_API int vx_iEdit_SystemStructure_Parameter(vx_document* doc, int iStructureId, const char* sParameter,
                                              const char* sValue);

/* --- System groups --------------------------------------------------------- */
VX_API int vx_iNumberOf_SystemGroup(vx_document* doc, int iStructureId);
VX_API int vx_iGetAttribute_SystemGroup(vx_document* doc, int iStructureId, int iIndex, const char** sGroupType,
                                        int* iGroupId);
VX_API int vx_iAdd_SystemGroup(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId);
VX_API int vx_iDelete_SystemGroup(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_SystemGroup_Parameter(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId);
VX_API int vx_iRead_SystemGroup_Parameter(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId,
                                          const char* sParameter, const char** sAttributes, const char** sValue);
VX_API int vx_iEdit_SystemGroup_Parameter(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId,
                                          const char* sParameter, const char* sValue);
VX_API int vx_iDelete_SystemGroup_Parameter(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId,
                                            const char* sParameter);
VX_API int vx_iAdd_SystemGroup_Parameter(vx_document* doc, int iStructureId, const char* sGroupType, int iGroupId,
                                         const char* sAttributes, const char* sValue);

/* --- Components ------------------------------------------------------------ */
VX_API int vx_iNumberOf_Component(vx_document* doc, int iStructureId);
VX_API int vx_iGetAttribute_Component(vx_document* doc, int iStructureId, int iIndex, const char** sComponentType,
                                      int* iComponentId);
VX_API int vx_iAdd_Component(vx_document* doc, int iStructureId, const char* sComponentType, int iComponentId);
VX_API int vx_iDelete_Component(vx_document* doc, int iStructureId, const char* sComponentType, int iComponentId);

/* --- Component groups ------------------------------------------------------ */
VX_API int vx_iNumberOf_ComponentGroup(vx_document* doc, int iStructureId, const char* sComponentType,
                                       int iComponentId);
VX_API int vx_iGetAttribute_ComponentGroup(vx_document* doc, int iStructureId, const char* sComponentType,
                                           int iComponentId, int iIndex, const char** sGroupType, int* iGroupId);
VX_API int vx_iGetAttribute_ComponentGroup_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                                     int iComponentId, int iIndex, const char** sGroupType);
VX_API int vx_iAdd_ComponentGroup(vx_document* doc, int iStructureId, const char* sComponentType, int iComponentId,
                                  const char* sGroupType, int iGroupId);
VX_API int vx_iAdd_ComponentGroup_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                            int iComponentId, const char* sGroupType);
VX_API int vx_iDelete_ComponentGroup(vx_document* doc, int iStructureId, const char* sComponentType, int iComponentId,
                                     const char* sGroupType, int iGroupId);
VX_API int vx_iDelete_ComponentGroup_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                               int iComponentId, const char* sGroupType);

/* --- Component group parameters -------------------------------------------- */
VX_API int vx_iNumberOf_ComponentGroup_Parameter(vx_document* doc, int iStructureId, const char* sComponentType,
                                                 int iComponentId, const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_ComponentGroup_Parameter_NoGroupId(vx_document* doc, int iStructureId,
                                                           const char* sComponentType, int iComponentId,
                                                           const char* sGroupType);
VX_API int vx_iRead_ComponentGroup_Parameter(vx_document* doc, int iStructureId, const char* sComponentType,
                                             int iComponentId, const char* sGroupType, int iGroupId,
                                             const char* sParameter, const char** sAttributes, const char** sValue);
VX_API int vx_iRead_ComponentGroup_Parameter_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                                       int iComponentId, const char* sGroupType, const char* sParameter,
                                                       const char** sAttributes, const char** sValue);
VX_API int vx_iEdit_ComponentGroup_Parameter(vx_document* doc, int iStructureId, const char* sComponentType,
                                             int iComponentId, const char* sGroupType, int iGroupId,
                                             const char* sParameter, const char* sValue);
VX_API int vx_iEdit_ComponentGroup_Parameter_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                                       int iComponentId, const char* sGroupType, const char* sParameter,
                                                       const char* sValue);
VX_API int vx_iDelete_ComponentGroup_Parameter(vx_document* doc, int iStructureId, const char* sComponentType,
                                               int iComponentId, const char* sGroupType, int iGroupId,
                                               const char* sParameter);
VX_API int vx_iDelete_ComponentGroup_Parameter_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                                         int iComponentId, const char* sGroupType,
                                                         const char* sParameter);
VX_API int vx_iAdd_ComponentGroup_Parameter(vx_document* doc, int iStructureId, const char* sComponentType,
                                            int iComponentId, const char* sGroupType, int iGroupId,
                                            const char* sAttributes, const char* sValue);
VX_API int vx_iAdd_ComponentGroup_Parameter_NoGroupId(vx_document* doc, int iStructureId, const char* sComponentType,
                                                      int iComponentId, const char* sGroupType, const char* sAttributes,
                                                      const char* sValue);

/* --- Controls -------------------------------------------------------------- */
VX_API int vx_iNumberOf_Control(vx_document* doc, int iStructureId);
VX_API int vx_iNumberOf_Control_ControlType(vx_document* doc, int iStructureId, const char* sControlType);
VX_API int vx_iGetAttribute_Control(vx_document* doc, int iStructureId, int iIndex, const char** sControlType,
                                    int* iControlId);
VX_API int vx_iAdd_Control(vx_document* doc, int iStructureId, const char* sControlType, int iControlId);
VX_API int vx_iDelete_Control(vx_document* doc, int iStructureId, const char* sControlType, int iControlId);

/* --- Control groups -------------------------------------------------------- */
VX_API int vx_iNumberOf_ControlGroup(vx_document* doc, int iStructureId, const char* sControlType, int iControlId);
VX_API int vx_iGetAttribute_ControlGroup(vx_document* doc, int iStructureId, const char* sControlType, int iControlId,
                                         int iIndex, const char** sGroupType);
VX_API int vx_iAdd_ControlGroup(vx_document* doc, int iStructureId, const char* sControlType, int iControlId,
                                const char* sGroupType);
VX_API int vx_iDelete_ControlGroup(vx_document* doc, int iStructureId, const char* sControlType, int iControlId,
                                   const char* sGroupType);
VX_API int vx_iNumberOf_ControlGroup_Parameter(vx_document* doc, int iStructureId, const char* sControlType,
                                               int iControlId, const char* sGroupType);
VX_API int vx_iRead_ControlGroup_Parameter(vx_document* doc, int iStructureId, const char* sControlType, int iControlId,
                                           const char* sGroupType, const char* sParameter, const char** sAttributes,
                                           const char** sValue);
VX_API int vx_iEdit_ControlGroup_Parameter(vx_document* doc, int iStructureId, const char* sControlType, int iControlId,
                                           const char* sGroupType, const char* sParameter, const char* sValue);
VX_API int vx_iDelete_ControlGroup_Parameter(vx_document* doc, int iStructureId, const char* sControlType,
                                             int iControlId, const char* sGroupType, const char* sParameter);
VX_API int vx_iAdd_ControlGroup_Parameter(vx_document* doc, int iStructureId, const char* sControlType, int iControlId,
                                          const char* sGroupType, const char* sAttributes, const char* sValue);

/* --- Results --------------------------------------------------------------- */
VX_API int vx_iNumberOf_Result(vx_document* doc, int iStructureId);
VX_API int vx_iGetAttribute_Result(vx_document* doc, int iStructureId, int iIndex, const char** sResultType,
                                   int* iResultId);
VX_API int vx_iAdd_Result(vx_document* doc, int iStructureId, const char* sResultType, int iResultId);
VX_API int vx_iDelete_Result(vx_document* doc, int iStructureId, const char* sResultType, int iResultId);

/* --- Result groups --------------------------------------------------------- */
VX_API int vx_iNumberOf_ResultGroup(vx_document* doc, int iStructureId, const char* sResultType, int iResultId);
VX_API int vx_iGetAttribute_ResultGroup(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                        int iIndex, const char** sGroupType, int* iGroupId);
VX_API int vx_iAdd_ResultGroup(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                               const char* sGroupType, int iGroupId);
VX_API int vx_iDelete_ResultGroup(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                  const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_ResultGroup_Parameter(vx_document* doc, int iStructureId, const char* sResultType,
                                              int iResultId, const char* sGroupType, int iGroupId);
VX_API int vx_iRead_ResultGroup_Parameter(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                          const char* sGroupType, int iGroupId, const char* sParameter,
                                          const char** sAttributes, const char** sValue);
VX_API int vx_iEdit_ResultGroup_Parameter(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                          const char* sGroupType, int iGroupId, const char* sParameter,
                                          const char* sValue);
VX_API int vx_iDelete_ResultGroup_Parameter(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                            const char* sGroupType, int iGroupId, const char* sParameter);
VX_API int vx_iAdd_ResultGroup_Parameter(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                         const char* sGroupType, int iGroupId, const char* sAttributes,
                                         const char* sValue);

/* --- Result tables --------------------------------------------------------- */
VX_API int vx_iGetAllResults(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                             const char* sGroupType, int iGroupId, const double** vTable, int* iRows, int* iColumns);
VX_API int vx_iGetAllResults_FileName(vx_document* doc, int iStructureId, const char* sResultType, int iResultId,
                                      const char* sGroupType, int iGroupId, const char* sFileName);

/* --- System tool group ----------------------------------------------------- */
VX_API int vx_iGetAttribute_SystemToolGroup(vx_document* doc, const char** sGroupType);
VX_API int vx_iNumberOf_SystemToolGroup_Parameter(vx_document* doc, const char* sGroupType);
VX_API int vx_iRead_SystemToolGroup_Parameter(vx_document* doc, const char* sGroupType, const char* sParameter,
                                              const char** sAttributes, const char** sValue);
VX_API int vx_iEdit_SystemToolGroup_Parameter(vx_document* doc, const char* sGroupType, const char* sParameter,
                                              const char* sValue);
VX_API int vx_iDelete_SystemToolGroup_Parameter(vx_document* doc, const char* sGroupType, const char* sParameter);
VX_API int vx_iAdd_SystemToolGroup_Parameter(vx_document* doc, const char* sGroupType, const char* sAttributes,
                                             const char* sValue);

/* --- System information groups --------------------------------------------- */
VX_API int vx_iNumberOf_SystemInformationGroup(vx_document* doc);
VX_API int vx_iGetAttribute_SystemInformationGroup(vx_document* doc, int iIndex, const char** sGroupType,
                                                   int* iGroupId);
VX_API int vx_iAdd_SystemInformationGroup(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iDelete_SystemInformationGroup(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_SystemInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iRead_SystemInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                     const char* sParameter, const char** sAttributes,
                                                     const char** sValue);
VX_API int vx_iEdit_SystemInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                     const char* sParameter, const char* sValue);
VX_API int vx_iDelete_SystemInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                       const char* sParameter);
VX_API int vx_iAdd_SystemInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                    const char* sAttributes, const char* sValue);

/* --- Program information groups -------------------------------------------- */
VX_API int vx_iNumberOf_ProgramInformationGroup(vx_document* doc);
VX_API int vx_iGetAttribute_ProgramInformationGroup(vx_document* doc, int iIndex, const char** sGroupType,
                                                    int* iGroupId);
VX_API int vx_iAdd_ProgramInformationGroup(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iDelete_ProgramInformationGroup(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_ProgramInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iRead_ProgramInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                      const char* sParameter, const char** sAttributes,
                                                      const char** sValue);
VX_API int vx_iEdit_ProgramInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                      const char* sParameter, const char* sValue);
VX_API int vx_iDelete_ProgramInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                        const char* sParameter);
VX_API int vx_iAdd_ProgramInformationGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                     const char* sAttributes, const char* sValue);

/* --- Global parameter groups ----------------------------------------------- */
VX_API int vx_iNumberOf_GlobalParameterGroup(vx_document* doc);
VX_API int vx_iGetAttribute_GlobalParameterGroup(vx_document* doc, int iIndex, const char** sGroupType, int* iGroupId);
VX_API int vx_iAdd_GlobalParameterGroup(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iDelete_GlobalParameterGroup(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_GlobalParameterGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId);
VX_API int vx_iNumberOf_GlobalParameterGroup_Parameter_NoGroupId(vx_document* doc, const char* sGroupType);
VX_API int vx_iRead_GlobalParameterGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                   const char* sParameter, const char** sAttributes,
                                                   const char** sValue);
VX_API int vx_iRead_GlobalParameterGroup_Parameter_NoGroupId(vx_document* doc, const char* sGroupType,
                                                             const char* sParameter, const char** sAttributes,
                                                             const char** sValue);
VX_API int vx_iEdit_GlobalParameterGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                   const char* sParameter, const char* sValue);
VX_API int vx_iEdit_GlobalParameterGroup_Parameter_NoGroupId(vx_document* doc, const char* sGroupType,
                                                             const char* sParameter, const char* sValue);
VX_API int vx_iDelete_GlobalParameterGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                     const char* sParameter);
VX_API int vx_iDelete_GlobalParameterGroup_Parameter_NoGroupId(vx_document* doc, const char* sGroupType,
                                                               const char* sParameter);
VX_API int vx_iAdd_GlobalParameterGroup_Parameter(vx_document* doc, const char* sGroupType, int iGroupId,
                                                  const char* sAttributes, const char* sValue);
VX_API int vx_iAdd_GlobalParameterGroup_Parameter_NoGroupId(vx_document* doc, const char* sGroupType,
                                                            const char* sAttributes, const char* sValue);

/* --- Building blocks ------------------------------------------------------- */
/* The class's protected building blocks. Entry lists, cell tables and the
 * dispatchers' sRef1/sRef2 are in-out: read on entry, replaced on return by
 * storage of the handle. iCode: 1 count, 2 read, 3 edit, 4 delete, 5 add. */
VX_API int vx_isvalid(vx_document* doc);
VX_API int vx_Create_Default_ParameterVector(vx_document* doc, const char* const** vEntries, int* iCount);
VX_API const char* vx_separate_Parameter_Attributes(vx_document* doc, const char** sRest);
VX_API int vx_iRead_Parameter(vx_document* doc, const char* const* vEntries, int iCount, const char* sName1,
                              const char* sValue1, const char* sName2, const char* sValue2, const char** sAttributes,
                              const char** sValue);
VX_API int vx_iRead_Parameter_NoName2(vx_document* doc, const char* const* vEntries, int iCount, const char* sName1,
                                      const char* sValue1, const char** sAttributes, const char** sValue);
VX_API int vx_iRead_Parameter_Selector(vx_document* doc, const char* const* vEntries, int iCount, const char* sSelector,
                                       const char** sAttributes, const char** sValue);
VX_API int vx_iAdd_Parameter(vx_document* doc, const char* const** vEntries, int* iCount, const char* sAttributes,
                             const char* sValue);
VX_API int vx_iAdd_Parameter_AttributeName(vx_document* doc, const char* const** vEntries, int* iCount,
                                           const char* sAttributeName, const char* sAttributeValue, const char* sValue);
VX_API int vx_iEdit_Parameter(vx_document* doc, const char* const** vEntries, int* iCount, const char* sName1,
                              const char* sValue1, const char* sName2, const char* sValue2, const char* sNewValue);
VX_API int vx_iEdit_Parameter_NoName2(vx_document* doc, const char* const** vEntries, int* iCount, const char* sName1,
                                      const char* sValue1, const char* sNewValue);
VX_API int vx_iEdit_Parameter_Selector(vx_document* doc, const char* const** vEntries, int* iCount,
                                       const char* sSelector, const char* sNewValue);
VX_API int vx_iDelete_Parameter(vx_document* doc, const char* const** vEntries, int* iCount, const char* sName1,
                                const char* sValue1, const char* sName2, const char* sValue2);
VX_API int vx_iDelete_Parameter_NoName2(vx_document* doc, const char* const** vEntries, int* iCount, const char* sName1,
                                        const char* sValue1);
VX_API int vx_iDelete_Parameter_Selector(vx_document* doc, const char* const** vEntries, int* iCount,
                                         const char* sSelector);
VX_API int vx_iSystemGroup_Parameter(vx_document* doc, int iCode, int iStructureId, const char* sGroupType,
                                     int iGroupId, const char* sParameter, const char** sRef1, const char** sRef2);
VX_API int vx_underscore_iSystemGroup_Parameter(vx_document* doc, int iCode, int iStructureId, const char* sGroupType,
                                                int iGroupId, const char* sParameter, const char** sRef1,
                                                const char** sRef2);
VX_API int vx_iComponentGroup_Parameter(vx_document* doc, int iCode, int iStructureId, const char* sComponentType,
                                        int iComponentId, const char* sGroupType, int iGroupId, const char* sParameter,
                                        const char** sRef1, const char** sRef2);
VX_API int vx_iComponentGroup_Parameter_Key1(vx_document* doc, int iCode, int iStructureId, const char* sComponentType,
                                             int iComponentId, const char* sGroupType, int iGroupId, const char* sKey1,
                                             const char* sKey2, const char** sRef1, const char** sRef2);
VX_API int vx_iControlGroup_Parameter(vx_document* doc, int iCode, int iStructureId, const char* sControlType,
                                      int iControlId, const char* sGroupType, const char* sParameter,
                                      const char** sRef1, const char** sRef2);
VX_API int vx_iResultGroup_Parameter(vx_document* doc, int iCode, int iStructureId, const char* sResultType,
                                     int iResultId, const char* sGroupType, int iGroupId, const char* sParameter,
                                     const char** sRef1, const char** sRef2);
VX_API int vx_i2dresult(vx_document* doc, const char* const** vEntries, int* iCount, const char* const** vTable,
                        int* iRows, int* iColumns);
VX_API int vx_i2dresult_Double(vx_document* doc, const char* const** vEntries, int* iCount, const double** vTable,
                               int* iRows, int* iColumns);
#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* VANTRELXML_C_H */
