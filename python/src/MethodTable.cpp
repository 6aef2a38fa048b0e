// One line per method: what it does and what it returns. The Python
// docstrings are taken from here; a method without a line fails the import.
#include <cstring>
#include <stdexcept>
#include <string>

namespace vxpy {

namespace {

struct MethodLine {
    const char* name;
    const char* line;
};

// "rc" is the int result: 0 or more on success, a negative result code on failure.
constexpr MethodLine kMethods[] = {
    // Object, loading, saving, validity
    {"sGetLastErrormsg", "The text of the last failure (str); empty when nothing has failed yet."},
    {"sget_VantrelXML_Version", "The library's version text (str)."},
    {"sget_XSD_Version", "The version text of the document schema (str)."},
    {"iLoad_XML_File", "Load the document file directory/file_name (empty directory: file_name is the path); returns rc, 1 when the document is valid."},
    {"iLoad_XML_String", "Load a document from its text (str as UTF-8, or bytes); returns rc, 1 when the document is valid."},
    {"iIsValid_XML_File", "Parse the file into this object and test it against the document model; returns rc, 1 when valid."},
    {"iIsValid_XML_String", "Test a document text (str as UTF-8, or bytes) without changing this object's document; returns rc, 1 when valid."},
    {"iSave_XML_File", "Write the document to directory/file_name; returns rc, 1 when the written document is valid."},
    {"iGet_XML_String", "The document as text; returns (rc, text), rc 1 when the document is valid."},
    {"isValid", "Test the loaded document against the document model; returns rc, 1 when valid (the report goes to the error text)."},
    // Number to text
    {"iNumber_to_String", "Turn a number into text: an int, or a float with default formatting or with a fixed number of decimals (as_float=True uses the C++ float overload); returns (rc, text)."},
    {"remove_trailling_white_char", "The text without the blanks, CR and LF at its end (str)."},
    {"remove_leading_white_char", "The text without the blanks, CR and LF at its start (str)."},
    // System structures
    {"iNumberOf_SystemStructure", "Count the system structures; returns the count or rc."},
    {"iGetAttribute_SystemStructure", "The Id of the structure at a 0-based index; returns (rc, structure_id)."},
    {"iAdd_SystemStructure", "Append a new structure with the Id; returns rc, 1 when it is valid."},
    {"iDelete_SystemStructure", "Delete the first structure with the Id; returns the number of structures left or rc."},
    {"iCopy_SystemStructure", "Append a deep copy of a structure under a new Id; returns rc."},
    {"iNumberOf_SystemStructure_Parameter", "Count the structure's parameter entries; returns the count or rc."},
    {"iRead_SystemStructure_Parameter", "Read the structure's entry picked by a selector (\"Name=X\", or \"*\" for all); returns (rc, attributes, value)."},
    {"iEdit_SystemStructure_Parameter", "Set the value of the structure's entry picked by a selector; returns the entry's position or rc."},
    // System groups
    {"iNumberOf_SystemGroup", "Count the structure's system groups; returns the count or rc."},
    {"iGetAttribute_SystemGroup", "Type and Id of the system group at a 0-based index; returns (rc, group_type, group_id)."},
    {"iAdd_SystemGroup", "Append a system group with the type and Id; returns rc, 1 when valid."},
    {"iDelete_SystemGroup", "Delete the first system group with the type and Id; returns the number of groups left or rc."},
    {"iNumberOf_SystemGroup_Parameter", "Count the system group's entries; returns the count or rc."},
    {"iRead_SystemGroup_Parameter", "Read the system group's entry picked by a selector; returns (rc, attributes, value), rc the entry's position."},
    {"iEdit_SystemGroup_Parameter", "Set the value of the system group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_SystemGroup_Parameter", "Delete the system group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_SystemGroup_Parameter", "Append an entry (attribute text \"Name=X,Unit=Y\" and value) to the system group; returns rc."},
    // Components
    {"iNumberOf_Component", "Count the structure's components; returns the count or rc."},
    {"iGetAttribute_Component", "Type and Id of the component at a 0-based index; returns (rc, component_type, component_id)."},
    {"iAdd_Component", "Append a component with the type and Id; returns rc, 1 when valid."},
    {"iDelete_Component", "Delete the first component with the type and Id; returns the number of components left or rc."},
    {"iNumberOf_ComponentGroup", "Count the component's groups; returns the count or rc."},
    {"iGetAttribute_ComponentGroup", "Type and Id of the component group at a 0-based index; returns (rc, group_type, group_id), or (rc, group_type) with with_id=False."},
    {"iAdd_ComponentGroup", "Append a group to the component (without group_id: no Id written); returns rc, 1 when valid."},
    {"iDelete_ComponentGroup", "Delete the component's first group with the type and Id (Id 0 or none: any Id); returns the number of groups left or rc."},
    {"iNumberOf_ComponentGroup_Parameter", "Count the component group's entries (group Id 0 or none: first group of the type); returns the count or rc."},
    {"iRead_ComponentGroup_Parameter", "Read the component group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_ComponentGroup_Parameter", "Set the value of the component group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_ComponentGroup_Parameter", "Delete the component group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_ComponentGroup_Parameter", "Append an entry (attribute text and value) to the component group; returns rc."},
    // Controls
    {"iNumberOf_Control", "Count the structure's controls, all or of one type; returns the count or rc."},
    {"iGetAttribute_Control", "Type and Id of the control at a 0-based index; returns (rc, control_type, control_id)."},
    {"iAdd_Control", "Append a control with the type and Id; returns rc, 1 when valid."},
    {"iDelete_Control", "Delete the first control with the type and Id; returns the number of controls left or rc."},
    {"iNumberOf_ControlGroup", "Count the control's groups; returns the count or rc."},
    {"iGetAttribute_ControlGroup", "Type of the control group at a 0-based index; returns (rc, group_type)."},
    {"iAdd_ControlGroup", "Append a group of the type to the control; returns rc, 1 when valid."},
    {"iDelete_ControlGroup", "Delete the control's first group of the type; returns the number of groups left or rc."},
    {"iNumberOf_ControlGroup_Parameter", "Count the control group's entries; returns the count or rc."},
    {"iRead_ControlGroup_Parameter", "Read the control group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_ControlGroup_Parameter", "Set the value of the control group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_ControlGroup_Parameter", "Delete the control group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_ControlGroup_Parameter", "Append an entry (attribute text and value) to the control group; returns rc."},
    // Results
    {"iNumberOf_Result", "Count the structure's results; returns the count or rc."},
    {"iGetAttribute_Result", "Type and Id of the result at a 0-based index; returns (rc, result_type, result_id)."},
    {"iAdd_Result", "Append a result with the type and Id; returns rc, 1 when valid."},
    {"iDelete_Result", "Delete the first result with the type and Id; returns the number of results left or rc."},
    {"iNumberOf_ResultGroup", "Count the result's groups; returns the count or rc."},
    {"iGetAttribute_ResultGroup", "Type and Id of the result group at a 0-based index; returns (rc, group_type, group_id)."},
    {"iAdd_ResultGroup", "Append a group with the type and Id to the result; returns rc, 1 when valid."},
    {"iDelete_ResultGroup", "Delete the result's first group with the type and Id; returns the number of groups left or rc."},
    {"iNumberOf_ResultGroup_Parameter", "Count the result group's entries; returns the count or rc."},
    {"iRead_ResultGroup_Parameter", "Read the result group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_ResultGroup_Parameter", "Set the value of the result group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_ResultGroup_Parameter", "Delete the result group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_ResultGroup_Parameter", "Append an entry (attribute text and value) to the result group; returns rc."},
    {"iGetAllResults", "The cells (Row, Column entries) of a result group as a table: without file_name returns (rc, rows), rows a list of lists of floats; with file_name writes the table as text and returns rc."},
    // System tool group
    {"iGetAttribute_SystemToolGroup", "Type of the system tool group; returns (rc, group_type)."},
    {"iNumberOf_SystemToolGroup_Parameter", "Count the system tool group's entries; returns the count or rc."},
    {"iRead_SystemToolGroup_Parameter", "Read the system tool group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_SystemToolGroup_Parameter", "Set the value of the system tool group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_SystemToolGroup_Parameter", "Delete the system tool group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_SystemToolGroup_Parameter", "Append an entry (attribute text and value) to the system tool group; returns rc."},
    // System information groups
    {"iNumberOf_SystemInformationGroup", "Count the system information groups; returns the count or rc."},
    {"iGetAttribute_SystemInformationGroup", "Type and Id of the system information group at a 0-based index; returns (rc, group_type, group_id)."},
    {"iAdd_SystemInformationGroup", "Append a system information group with the type and Id; returns rc, 1 when valid."},
    {"iDelete_SystemInformationGroup", "Delete the system information groups with the type and Id; returns the number of groups left or rc."},
    {"iNumberOf_SystemInformationGroup_Parameter", "Count the system information group's entries; returns the count or rc."},
    {"iRead_SystemInformationGroup_Parameter", "Read the system information group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_SystemInformationGroup_Parameter", "Set the value of the system information group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_SystemInformationGroup_Parameter", "Delete the system information group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_SystemInformationGroup_Parameter", "Append an entry (attribute text and value) to the system information group; returns rc."},
    // Program information groups
    {"iNumberOf_ProgramInformationGroup", "Count the program information groups; returns the count or rc."},
    {"iGetAttribute_ProgramInformationGroup", "Type and Id of the program information group at a 0-based index; returns (rc, group_type, group_id)."},
    {"iAdd_ProgramInformationGroup", "Append a program information group with the type and Id; returns rc, 1 when valid."},
    {"iDelete_ProgramInformationGroup", "Delete the program information groups with the type and Id; returns the number of groups left or rc."},
    {"iNumberOf_ProgramInformationGroup_Parameter", "Count the program information group's entries; returns the count or rc."},
    {"iRead_ProgramInformationGroup_Parameter", "Read the program information group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_ProgramInformationGroup_Parameter", "Set the value of the program information group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_ProgramInformationGroup_Parameter", "Delete the program information group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_ProgramInformationGroup_Parameter", "Append an entry (attribute text and value) to the program information group; returns rc."},
    // Global parameter groups
    {"iNumberOf_GlobalParameterGroup", "Count the global parameter groups; returns the count or rc."},
    {"iGetAttribute_GlobalParameterGroup", "Type and Id of the global parameter group at a 0-based index; returns (rc, group_type, group_id)."},
    {"iAdd_GlobalParameterGroup", "Append a global parameter group with the type and Id; returns rc, 1 when valid."},
    {"iDelete_GlobalParameterGroup", "Delete the first global parameter group with the type and Id; returns the number of groups left or rc."},
    {"iNumberOf_GlobalParameterGroup_Parameter", "Count the global parameter group's entries (group Id 0 or none: first group of the type); returns the count or rc."},
    {"iRead_GlobalParameterGroup_Parameter", "Read the global parameter group's entry picked by a selector; returns (rc, attributes, value)."},
    {"iEdit_GlobalParameterGroup_Parameter", "Set the value of the global parameter group's entry picked by a selector; returns the entry's position or rc."},
    {"iDelete_GlobalParameterGroup_Parameter", "Delete the global parameter group's entry picked by a selector; returns the number of entries left or rc."},
    {"iAdd_GlobalParameterGroup_Parameter", "Append an entry (attribute text and value) to the global parameter group; returns rc."},
};

}  // namespace

const char* describe(const char* name) {
    for (const MethodLine& method : kMethods)
        if (std::strcmp(method.name, name) == 0) return method.line;
    throw std::logic_error(std::string("no description for the method ") + name);
}

}  // namespace vxpy
