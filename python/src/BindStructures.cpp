// SPDX-License-Identifier: MIT
// System structures, system groups, components, component groups and their entries.
#include "Bindings.h"
#include "Wrap.h"

namespace py = pybind11;

namespace vxpy {

namespace {

using S = std::string;
using O = std::string&;

// Each method here goes to define() as a plain member pointer, with no overload_cast. That
// compiles only while VantrelXML has a single method of that name; a second overload would leave
// the template deduction ambiguous, and a cast would be needed as in the component group functions
// below.
void bindSystemStructures(PyVantrelXML& c) {
    // Without a name list, the define() for methods that take nothing from Python is chosen, and
    // its static_assert stops the build if an in-parameter is ever added.
    define(c, "iNumberOf_SystemStructure", &VantrelXML::iNumberOf_SystemStructure);
    define(c, "iGetAttribute_SystemStructure", &VantrelXML::iGetAttribute_SystemStructure, {"index"});
    define(c, "iAdd_SystemStructure", &VantrelXML::iAdd_SystemStructure, {"structure_id"});
    define(c, "iDelete_SystemStructure", &VantrelXML::iDelete_SystemStructure, {"structure_id"});
    define(c, "iCopy_SystemStructure", &VantrelXML::iCopy_SystemStructure, {"source_id", "new_id"});
    define(c, "iNumberOf_SystemStructure_Parameter", &VantrelXML::iNumberOf_SystemStructure_Parameter,
           {"structure_id"});
    // The names cover in-parameters only. Whatever the method writes through non-const references
    // gets no name here and comes back in the result tuple.
    define(c, "iRead_SystemStructure_Parameter", &VantrelXML::iRead_SystemStructure_Parameter,
           {"structure_id", "parameter"});
    define(c, "iEdit_SystemStructure_Parameter", &VantrelXML::iEdit_SystemStructure_Parameter,
           {"structure_id", "parameter", "value"});
}

// The names must follow the C++ parameter order. The static_assert in define() compares only the
// counts, so swapping "group_type" and "group_id" would still compile but give Python callers
// wrong keywords.
void bindSystemGroups(PyVantrelXML& c) {
    define(c, "iNumberOf_SystemGroup", &VantrelXML::iNumberOf_SystemGroup, {"structure_id"});
    define(c, "iGetAttribute_SystemGroup", &VantrelXML::iGetAttribute_SystemGroup, {"structure_id", "index"});
    define(c, "iAdd_SystemGroup", &VantrelXML::iAdd_SystemGroup, {"structure_id", "group_type", "group_id"});
    define(c, "iDelete_SystemGroup", &VantrelXML::iDelete_SystemGroup, {"structure_id", "group_type", "group_id"});
    define(c, "iNumberOf_SystemGroup_Parameter", &VantrelXML::iNumberOf_SystemGroup_Parameter,
           {"structure_id", "group_type", "group_id"});
    define(c, "iRead_SystemGroup_Parameter", &VantrelXML::iRead_SystemGroup_Parameter,
           {"structure_id", "group_type", "group_id", "parameter"});
    define(c, "iEdit_SystemGroup_Parameter", &VantrelXML::iEdit_SystemGroup_Parameter,
           {"structure_id", "group_type", "group_id", "parameter", "value"});
    define(c, "iDelete_SystemGroup_Parameter", &VantrelXML::iDelete_SystemGroup_Parameter,
           {"structure_id", "group_type", "group_id", "parameter"});
    define(c, "iAdd_SystemGroup_Parameter", &VantrelXML::iAdd_SystemGroup_Parameter,
           {"structure_id", "group_type", "group_id", "attributes", "value"});
}

// The string passed to define() is also the key for describe(), which throws when the method table
// lacks it, so a misspelt name shows up when the module is imported, not when it is compiled.
void bindComponents(PyVantrelXML& c) {
    define(c, "iNumberOf_Component", &VantrelXML::iNumberOf_Component, {"structure_id"});
    define(c, "iGetAttribute_Component", &VantrelXML::iGetAttribute_Component, {"structure_id", "index"});
    define(c, "iAdd_Component", &VantrelXML::iAdd_Component, {"structure_id", "component_type", "component_id"});
    define(c, "iDelete_Component", &VantrelXML::iDelete_Component, {"structure_id", "component_type", "component_id"});
}

// The getter needs a handwritten lambda because its two overloads take the same in-parameters; the
// add and delete pairs differ in their Python argument count and can go through define().
void bindComponentGroups(PyVantrelXML& c) {
    define(c, "iNumberOf_ComponentGroup", &VantrelXML::iNumberOf_ComponentGroup,
           {"structure_id", "component_type", "component_id"});

    // The two overloads differ only in the out group Id, which Python does not
    // pass: by default the group Id is returned too, with_id=False calls the
    // overload that returns the type alone.
    c.def(
        "iGetAttribute_ComponentGroup",
        [](VantrelXML& self, int structureId, const Latin1Text& componentType, int componentId, int index,
           bool withId) -> py::tuple {
            std::string groupType;
            if (withId) {
                // Starts at 0 so that the returned tuple holds a defined number even if the call
                // leaves the Id unwritten.
                int groupId = 0;
                const int result = self.iGetAttribute_ComponentGroup(structureId, componentType.bytes, componentId,
                                                                     index, groupType, groupId);
                // The tuple's length depends on with_id: three items here, two below. A negative
                // result is returned in the same shape and raises nothing, so callers must check
                // the first item before using the others.
                return py::make_tuple(result, decodeLatin1(groupType), groupId);
            }
            const int result =
                self.iGetAttribute_ComponentGroup(structureId, componentType.bytes, componentId, index, groupType);
            return py::make_tuple(result, decodeLatin1(groupType));
        },
        describe("iGetAttribute_ComponentGroup"), py::arg("structure_id"), py::arg("component_type"),
        py::arg("component_id"), py::arg("index"), py::kw_only(), py::arg("with_id") = true);

    // The cast picks the overload by its exact parameter types. Both forms share one Python name,
    // and pybind11 tries them in turn: a call with four arguments fails this one, since group_id
    // has no default, and reaches the next.
    define(c, "iAdd_ComponentGroup", py::overload_cast<int, S, int, S, int>(&VantrelXML::iAdd_ComponentGroup),
           {"structure_id", "component_type", "component_id", "group_type", "group_id"});
    define(c, "iAdd_ComponentGroup", py::overload_cast<int, S, int, S>(&VantrelXML::iAdd_ComponentGroup),
           {"structure_id", "component_type", "component_id", "group_type"});
    // The delete overloads have the same parameter types as the add overloads, so the compiler
    // cannot notice a name string paired with the wrong member pointer; keep the two in step.
    define(c, "iDelete_ComponentGroup", py::overload_cast<int, S, int, S, int>(&VantrelXML::iDelete_ComponentGroup),
           {"structure_id", "component_type", "component_id", "group_type", "group_id"});
    define(c, "iDelete_ComponentGroup", py::overload_cast<int, S, int, S>(&VantrelXML::iDelete_ComponentGroup),
           {"structure_id", "component_type", "component_id", "group_type"});
}

// Each method is bound twice, with and without group_id. Within a pair the argument counts differ
// by one, so no call fits both and their order does not affect which one runs.
void bindComponentGroupParameters(PyVantrelXML& c) {
    define(c, "iNumberOf_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, int>(&VantrelXML::iNumberOf_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "group_id"});
    define(c, "iNumberOf_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S>(&VantrelXML::iNumberOf_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type"});
    // The two trailing O types are out-parameters: eight C++ parameters less two leave the six
    // names, and Python gets (result, text, text).
    define(c, "iRead_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, int, S, O, O>(&VantrelXML::iRead_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "group_id", "parameter"});
    define(c, "iRead_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, S, O, O>(&VantrelXML::iRead_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "parameter"});
    // Here the last two texts are S, taken by value, so both are in-parameters: seven types need
    // seven names, and nothing is added to the method's own result.
    define(c, "iEdit_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, int, S, S>(&VantrelXML::iEdit_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "group_id", "parameter", "value"});
    define(c, "iEdit_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, S, S>(&VantrelXML::iEdit_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "parameter", "value"});
    define(c, "iDelete_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, int, S>(&VantrelXML::iDelete_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "group_id", "parameter"});
    define(c, "iDelete_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, S>(&VantrelXML::iDelete_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "parameter"});
    // The parameter types match those of iEdit_ComponentGroup_Parameter; only the sixth name
    // differs, "attributes" instead of "parameter", so this list is what tells Python callers the
    // two apart.
    define(c, "iAdd_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, int, S, S>(&VantrelXML::iAdd_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "group_id", "attributes", "value"});
    define(c, "iAdd_ComponentGroup_Parameter",
           py::overload_cast<int, S, int, S, S, S>(&VantrelXML::iAdd_ComponentGroup_Parameter),
           {"structure_id", "component_type", "component_id", "group_type", "attributes", "value"});
}

}  // namespace

// The helpers can run in any order because they register different Python names; overloads of one
// name stay together within one helper.
void bindStructures(PyVantrelXML& cls) {
    bindSystemStructures(cls);
    bindSystemGroups(cls);
    bindComponents(cls);
    bindComponentGroups(cls);
    bindComponentGroupParameters(cls);
}

}  // namespace vxpy
