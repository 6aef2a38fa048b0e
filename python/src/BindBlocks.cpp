// SPDX-License-Identifier: MIT
// Controls and control groups, results and result groups, result tables.
#include "Bindings.h"
#include "Wrap.h"

namespace py = pybind11;

namespace vxpy {

namespace {

using S = std::string;

// Registers on one Python class object the VantrelXML methods that work on the controls, results
// and result tables of a structure. bindBlocks is the entry point; it hands the same class object
// to three helpers, and each adds its own share of the methods under their C++ names. Most go
// through define, which takes the member pointer and the names of the arguments a Python caller
// supplies; the one method that takes a path is bound with a lambda instead. Every method takes
// structure_id first, and no document is touched while binding.
void bindControls(PyVantrelXML& c) {
    // Two C++ overloads share this name, so overload_cast must pick each by its parameter types; a
    // bare member pointer would be ambiguous. From Python the argument count decides: one argument
    // means the first, a structure_id with a control_type the second.
    define(c, "iNumberOf_Control", py::overload_cast<int>(&VantrelXML::iNumberOf_Control), {"structure_id"});
    define(c, "iNumberOf_Control", py::overload_cast<int, S>(&VantrelXML::iNumberOf_Control),
           {"structure_id", "control_type"});
    define(c, "iGetAttribute_Control", &VantrelXML::iGetAttribute_Control, {"structure_id", "index"});
    define(c, "iAdd_Control", &VantrelXML::iAdd_Control, {"structure_id", "control_type", "control_id"});
    define(c, "iDelete_Control", &VantrelXML::iDelete_Control, {"structure_id", "control_type", "control_id"});

    define(c, "iNumberOf_ControlGroup", &VantrelXML::iNumberOf_ControlGroup,
           {"structure_id", "control_type", "control_id"});
    define(c, "iGetAttribute_ControlGroup", &VantrelXML::iGetAttribute_ControlGroup,
           {"structure_id", "control_type", "control_id", "index"});
    // Within its control a group is picked by group_type alone, so neither this method nor the
    // parameter methods below take a group_id, unlike those of the result groups.
    define(c, "iAdd_ControlGroup", &VantrelXML::iAdd_ControlGroup,
           {"structure_id", "control_type", "control_id", "group_type"});
    define(c, "iDelete_ControlGroup", &VantrelXML::iDelete_ControlGroup,
           {"structure_id", "control_type", "control_id", "group_type"});
    define(c, "iNumberOf_ControlGroup_Parameter", &VantrelXML::iNumberOf_ControlGroup_Parameter,
           {"structure_id", "control_type", "control_id", "group_type"});
    define(c, "iRead_ControlGroup_Parameter", &VantrelXML::iRead_ControlGroup_Parameter,
           {"structure_id", "control_type", "control_id", "group_type", "parameter"});
    define(c, "iEdit_ControlGroup_Parameter", &VantrelXML::iEdit_ControlGroup_Parameter,
           {"structure_id", "control_type", "control_id", "group_type", "parameter", "value"});
    define(c, "iDelete_ControlGroup_Parameter", &VantrelXML::iDelete_ControlGroup_Parameter,
           {"structure_id", "control_type", "control_id", "group_type", "parameter"});
    define(c, "iAdd_ControlGroup_Parameter", &VantrelXML::iAdd_ControlGroup_Parameter,
           {"structure_id", "control_type", "control_id", "group_type", "attributes", "value"});
}

void bindResults(PyVantrelXML& c) {
    define(c, "iNumberOf_Result", &VantrelXML::iNumberOf_Result, {"structure_id"});
    define(c, "iGetAttribute_Result", &VantrelXML::iGetAttribute_Result, {"structure_id", "index"});
    define(c, "iAdd_Result", &VantrelXML::iAdd_Result, {"structure_id", "result_type", "result_id"});
    define(c, "iDelete_Result", &VantrelXML::iDelete_Result, {"structure_id", "result_type", "result_id"});

    define(c, "iNumberOf_ResultGroup", &VantrelXML::iNumberOf_ResultGroup,
           {"structure_id", "result_type", "result_id"});
    define(c, "iGetAttribute_ResultGroup", &VantrelXML::iGetAttribute_ResultGroup,
           {"structure_id", "result_type", "result_id", "index"});
    // From here down a result group is named by type and Id together. That puts three integers in
    // each call (structure_id, result_id, group_id), and names listed in the wrong order would
    // still compile.
    define(c, "iAdd_ResultGroup", &VantrelXML::iAdd_ResultGroup,
           {"structure_id", "result_type", "result_id", "group_type", "group_id"});
    define(c, "iDelete_ResultGroup", &VantrelXML::iDelete_ResultGroup,
           {"structure_id", "result_type", "result_id", "group_type", "group_id"});
    define(c, "iNumberOf_ResultGroup_Parameter", &VantrelXML::iNumberOf_ResultGroup_Parameter,
           {"structure_id", "result_type", "result_id", "group_type", "group_id"});
    define(c, "iRead_ResultGroup_Parameter", &VantrelXML::iRead_ResultGroup_Parameter,
           {"structure_id", "result_type", "result_id", "group_type", "group_id", "parameter"});
    define(c, "iEdit_ResultGroup_Parameter", &VantrelXML::iEdit_ResultGroup_Parameter,
           {"structure_id", "result_type", "result_id", "group_type", "group_id", "parameter", "value"});
    define(c, "iDelete_ResultGroup_Parameter", &VantrelXML::iDelete_ResultGroup_Parameter,
           {"structure_id", "result_type", "result_id", "group_type", "group_id", "parameter"});
    define(c, "iAdd_ResultGroup_Parameter", &VantrelXML::iAdd_ResultGroup_Parameter,
           {"structure_id", "result_type", "result_id", "group_type", "group_id", "attributes", "value"});
}

// Registers iGetAllResults twice under one Python name: five arguments reach the first, a sixth
// the second. The first C++ method has six parameters as well, but its last is the vector that
// receives the rows, so only five names are listed for it.
void bindResultTables(PyVantrelXML& c) {
    // Without a file name the table comes back as rows of floats; with one it
    // is written to that file (a path, not a Latin-1 text).
    define(c, "iGetAllResults",
           py::overload_cast<int, S, int, S, int, std::vector<std::vector<double>>&>(&VantrelXML::iGetAllResults),
           {"structure_id", "result_type", "result_id", "group_type", "group_id"});
    // The parameter types of the lambda choose how each str is converted: the two type names as
    // Latin1Text, the file name as PathText. Without define, every argument after self needs its
    // own py::arg, six here; pybind11 rejects any other number at compile time.
    c.def(
        "iGetAllResults",
        [](VantrelXML& self, int structureId, const Latin1Text& resultType, int resultId, const Latin1Text& groupType,
           int groupId, const PathText& fileName) {
            // The type of the last argument selects the C++ overload: text picks the one that
            // takes a file name, a vector of rows would pick the other.
            return self.iGetAllResults(structureId, resultType.bytes, resultId, groupType.bytes, groupId,
                                       fileName.bytes);
        },
        describe("iGetAllResults"), py::arg("structure_id"), py::arg("result_type"), py::arg("result_id"),
        py::arg("group_type"), py::arg("group_id"), py::arg("file_name"));
}

}  // namespace

// The helpers share no method name, so their order is free. Within one name the order counts,
// since pybind11 tries overloads in the order they were registered.
void bindBlocks(PyVantrelXML& cls) {
    bindControls(cls);
    bindResults(cls);
    bindResultTables(cls);
}

}  // namespace vxpy
