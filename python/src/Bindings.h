// SPDX-License-Identifier: MIT
// One function per family of VantrelXML methods; each adds its methods to
// the Python class.
#ifndef VANTRELXML_PY_BINDINGS_H
#define VANTRELXML_PY_BINDINGS_H

#include "VantrelXML.h"

#include <pybind11/pybind11.h>

namespace vxpy {

using PyVantrelXML = pybind11::class_<VantrelXML>;

void bindDocument(PyVantrelXML& cls);               // object, loading, saving, validity
void bindNumberText(PyVantrelXML& cls);             // number to text, white characters
void bindStructures(PyVantrelXML& cls);             // structures, system groups, components, component groups
void bindBlocks(PyVantrelXML& cls);                 // controls, results, result tables
void bindDocumentGroups(PyVantrelXML& cls);         // tool group, information and global parameter groups
void bindModuleHelpers(pybind11::module_& module);  // new-document text, load diagnosis, version
void bindAddresses(pybind11::module_& module);      // the tool's addresses, parsed and written
void bindEntryReads(pybind11::module_& module);     // entries as dicts and lists, made in C++

}  // namespace vxpy

#endif  // VANTRELXML_PY_BINDINGS_H
