// SPDX-License-Identifier: MIT
// The system tool group and the three lists of document-level groups.
#include "Bindings.h"
#include "Wrap.h"

namespace py = pybind11;

namespace vxpy {

namespace {

using S = std::string;
using O = std::string&;

// Registers on the Python class the methods for groups that belong to the document itself and not
// to a structure, so none of them takes a structure_id. bindDocumentGroups runs the helpers on one
// class object: the system tool group, then the system and program information groups through one
// shared table type, then the global parameter groups. The system tool group is addressed by
// group_type alone and gets no methods to count, add or delete groups. The others take a group_id
// too, which the parameter methods of the global groups also let the caller leave out.
void bindSystemToolGroup(PyVantrelXML& c) {
    define(c, "iGetAttribute_SystemToolGroup", &VantrelXML::iGetAttribute_SystemToolGroup);
    define(c, "iNumberOf_SystemToolGroup_Parameter", &VantrelXML::iNumberOf_SystemToolGroup_Parameter, {"group_type"});
    define(c, "iRead_SystemToolGroup_Parameter", &VantrelXML::iRead_SystemToolGroup_Parameter,
           {"group_type", "parameter"});
    define(c, "iEdit_SystemToolGroup_Parameter", &VantrelXML::iEdit_SystemToolGroup_Parameter,
           {"group_type", "parameter", "value"});
    define(c, "iDelete_SystemToolGroup_Parameter", &VantrelXML::iDelete_SystemToolGroup_Parameter,
           {"group_type", "parameter"});
    define(c, "iAdd_SystemToolGroup_Parameter", &VantrelXML::iAdd_SystemToolGroup_Parameter,
           {"group_type", "attributes", "value"});
}

// The system and program information groups have the same nine methods.
struct InformationFamily {
    // Python names in the order of the member pointers below: names[0] belongs to numberOf,
    // names[8] to addParameter. Nothing but position ties them together, and a list that is one
    // short compiles, leaving the last name null.
    const char* names[9];
    int (VantrelXML::*numberOf)();
    // The two references are outputs, the type and Id of the group at the index, so the binding
    // names only the index.
    int (VantrelXML::*getAttribute)(int, S&, int&);
    // add, remove and numberOfParameter have the same type, as do edit and addParameter. The
    // compiler therefore cannot notice two of them swapped in an initialiser, and a call meant to
    // add a group could delete one.
    int (VantrelXML::*add)(S, int);
    int (VantrelXML::*remove)(S, int);
    int (VantrelXML::*numberOfParameter)(S, int);
    // Three inputs followed by two outputs; the last two strings are filled by the call and get no
    // argument name.
    int (VantrelXML::*read)(S, int, S, S&, S&);
    int (VantrelXML::*edit)(S, int, S, S);
    int (VantrelXML::*removeParameter)(S, int, S);
    int (VantrelXML::*addParameter)(S, int, S, S);
};

// Binds one family by pairing names[i] with the i-th pointer and writing the argument names once
// for both families. The table may be a temporary, because its names are string literals that live
// as long as the program.
void bindInformationFamily(PyVantrelXML& c, const InformationFamily& f) {
    define(c, f.names[0], f.numberOf);
    define(c, f.names[1], f.getAttribute, {"index"});
    define(c, f.names[2], f.add, {"group_type", "group_id"});
    define(c, f.names[3], f.remove, {"group_type", "group_id"});
    define(c, f.names[4], f.numberOfParameter, {"group_type", "group_id"});
    define(c, f.names[5], f.read, {"group_type", "group_id", "parameter"});
    define(c, f.names[6], f.edit, {"group_type", "group_id", "parameter", "value"});
    define(c, f.names[7], f.removeParameter, {"group_type", "group_id", "parameter"});
    // The last two arguments differ from those of edit although the C++ types are equal: here the
    // third is the attributes of a new parameter, there it names an existing one.
    define(c, f.names[8], f.addParameter, {"group_type", "group_id", "attributes", "value"});
}

// Registers the global parameter groups, which do not fit InformationFamily because each of their
// five parameter methods exists twice, with and without a group_id. Every such pair needs
// overload_cast to choose the C++ method and shares one Python name.
void bindGlobalParameterGroups(PyVantrelXML& c) {
    define(c, "iNumberOf_GlobalParameterGroup", &VantrelXML::iNumberOf_GlobalParameterGroup);
    define(c, "iGetAttribute_GlobalParameterGroup", &VantrelXML::iGetAttribute_GlobalParameterGroup, {"index"});
    define(c, "iAdd_GlobalParameterGroup", &VantrelXML::iAdd_GlobalParameterGroup, {"group_type", "group_id"});
    define(c, "iDelete_GlobalParameterGroup", &VantrelXML::iDelete_GlobalParameterGroup, {"group_type", "group_id"});
    define(c, "iNumberOf_GlobalParameterGroup_Parameter",
           py::overload_cast<S, int>(&VantrelXML::iNumberOf_GlobalParameterGroup_Parameter),
           {"group_type", "group_id"});
    define(c, "iNumberOf_GlobalParameterGroup_Parameter",
           py::overload_cast<S>(&VantrelXML::iNumberOf_GlobalParameterGroup_Parameter), {"group_type"});
    // The two O parameters are outputs, so five C++ parameters leave three arguments here and two
    // in the form below. A call with (type, 2, parameter) takes this form, one with (type,
    // parameter) the other.
    define(c, "iRead_GlobalParameterGroup_Parameter",
           py::overload_cast<S, int, S, O, O>(&VantrelXML::iRead_GlobalParameterGroup_Parameter),
           {"group_type", "group_id", "parameter"});
    define(c, "iRead_GlobalParameterGroup_Parameter",
           py::overload_cast<S, S, O, O>(&VantrelXML::iRead_GlobalParameterGroup_Parameter),
           {"group_type", "parameter"});
    define(c, "iEdit_GlobalParameterGroup_Parameter",
           py::overload_cast<S, int, S, S>(&VantrelXML::iEdit_GlobalParameterGroup_Parameter),
           {"group_type", "group_id", "parameter", "value"});
    // Leaving out the Id moves the later arguments forward: the second is now the parameter, not
    // an integer. The forms differ by one argument, four against three, so a positional call fits
    // only one of them.
    define(c, "iEdit_GlobalParameterGroup_Parameter",
           py::overload_cast<S, S, S>(&VantrelXML::iEdit_GlobalParameterGroup_Parameter),
           {"group_type", "parameter", "value"});
    define(c, "iDelete_GlobalParameterGroup_Parameter",
           py::overload_cast<S, int, S>(&VantrelXML::iDelete_GlobalParameterGroup_Parameter),
           {"group_type", "group_id", "parameter"});
    define(c, "iDelete_GlobalParameterGroup_Parameter",
           py::overload_cast<S, S>(&VantrelXML::iDelete_GlobalParameterGroup_Parameter), {"group_type", "parameter"});
    define(c, "iAdd_GlobalParameterGroup_Parameter",
           py::overload_cast<S, int, S, S>(&VantrelXML::iAdd_GlobalParameterGroup_Parameter),
           {"group_type", "group_id", "attributes", "value"});
    define(c, "iAdd_GlobalParameterGroup_Parameter",
           py::overload_cast<S, S, S>(&VantrelXML::iAdd_GlobalParameterGroup_Parameter),
           {"group_type", "attributes", "value"});
}

}  // namespace

// Runs the four registrations on the same class object. They have no method name in common, so
// their order does not matter.
void bindDocumentGroups(PyVantrelXML& cls) {
    bindSystemToolGroup(cls);
    // The inner braces fill names, and the nine pointers after them fill the members in
    // declaration order. A new method needs a name, a pointer and a define line at the same
    // position in each.
    bindInformationFamily(cls, {{"iNumberOf_SystemInformationGroup", "iGetAttribute_SystemInformationGroup",
                                 "iAdd_SystemInformationGroup", "iDelete_SystemInformationGroup",
                                 "iNumberOf_SystemInformationGroup_Parameter", "iRead_SystemInformationGroup_Parameter",
                                 "iEdit_SystemInformationGroup_Parameter", "iDelete_SystemInformationGroup_Parameter",
                                 "iAdd_SystemInformationGroup_Parameter"},
                                &VantrelXML::iNumberOf_SystemInformationGroup,
                                &VantrelXML::iGetAttribute_SystemInformationGroup,
                                &VantrelXML::iAdd_SystemInformationGroup,
                                &VantrelXML::iDelete_SystemInformationGroup,
                                &VantrelXML::iNumberOf_SystemInformationGroup_Parameter,
                                &VantrelXML::iRead_SystemInformationGroup_Parameter,
                                &VantrelXML::iEdit_SystemInformationGroup_Parameter,
                                &VantrelXML::iDelete_SystemInformationGroup_Parameter,
                                &VantrelXML::iAdd_SystemInformationGroup_Parameter});
    // Same order as the table above, with the program information methods. Since both families
    // have equal signatures, a pointer left over from the other family would compile and act on
    // the wrong list.
    bindInformationFamily(cls, {{"iNumberOf_ProgramInformationGroup", "iGetAttribute_ProgramInformationGroup",
                                 "iAdd_ProgramInformationGroup", "iDelete_ProgramInformationGroup",
                                 "iNumberOf_ProgramInformationGroup_Parameter",
                                 "iRead_ProgramInformationGroup_Parameter", "iEdit_ProgramInformationGroup_Parameter",
                                 "iDelete_ProgramInformationGroup_Parameter", "iAdd_ProgramInformationGroup_Parameter"},
                                &VantrelXML::iNumberOf_ProgramInformationGroup,
                                &VantrelXML::iGetAttribute_ProgramInformationGroup,
                                &VantrelXML::iAdd_ProgramInformationGroup,
                                &VantrelXML::iDelete_ProgramInformationGroup,
                                &VantrelXML::iNumberOf_ProgramInformationGroup_Parameter,
                                &VantrelXML::iRead_ProgramInformationGroup_Parameter,
                                &VantrelXML::iEdit_ProgramInformationGroup_Parameter,
                                &VantrelXML::iDelete_ProgramInformationGroup_Parameter,
                                &VantrelXML::iAdd_ProgramInformationGroup_Parameter});
    bindGlobalParameterGroups(cls);
}

}  // namespace vxpy
