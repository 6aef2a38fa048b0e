# SPDX-License-Identifier: MIT
"""Every public method of the C++ class is there, under its own name, with a docstring."""

import re

import vantrelxml


def public_method_names(header_text):
    public = header_text.split("public:", 1)[1].split("protected:", 1)[0]
    names = re.findall(r"\b(?:int|void|std::string)\s+(\w+)\s*\(", public)
    return sorted(set(names))


def test_every_public_method_is_bound_with_a_docstring(public_header):
    names = public_method_names(public_header.read_text())
    assert len(names) > 90  # the parse found the class, not an empty section
    missing = [name for name in names if not hasattr(vantrelxml.VantrelXML, name)]
    assert missing == []
    undocumented = [name for name in names if not description_lines(getattr(vantrelxml.VantrelXML, name))]
    assert undocumented == []


def description_lines(method):
    """The lines of a docstring that are not pybind11's signatures."""
    lines = [line.strip() for line in (method.__doc__ or "").splitlines()]
    return [line for line in lines
            if line and line != "Overloaded function." and not re.match(r"(\d+\. )?" + method.__name__ + r"\(", line)]


def test_overloads_that_differ_in_arguments_are_all_reachable(raw):
    # Long and short forms (with and without group Id) reach the same group.
    assert raw.iNumberOf_ComponentGroup_Parameter(1, "Pump", 1, "Curve", 2) == 2
    assert raw.iNumberOf_ComponentGroup_Parameter(1, "Pump", 1, "Curve") == 2
    assert raw.iNumberOf_Control(1) == 1
    assert raw.iNumberOf_Control(1, "PID") == 0
    assert raw.iAdd_ComponentGroup(1, "Pump", 1, "Extra") == 1
    assert raw.iAdd_ComponentGroup(1, "Pump", 1, "Extra", 7) == 1
    assert raw.iDelete_ComponentGroup(1, "Pump", 1, "Extra", 7) == 3
    assert raw.iDelete_ComponentGroup(1, "Pump", 1, "Extra") == 2
    assert raw.iEdit_GlobalParameterGroup_Parameter("Units", 1, "Name=Length", "2") == 0
    assert raw.iEdit_GlobalParameterGroup_Parameter("Units", "Name=Length", "3") == 0
    assert raw.iRead_GlobalParameterGroup_Parameter("Units", 1, "Name=Length")[2] == "3"


def test_keyword_arguments_use_the_documented_names(raw):
    assert raw.iRead_SystemGroup_Parameter(structure_id=1, group_type="Pressure", group_id=1,
                                           parameter="Name=Max") == (1, "Name=Max,Unit=bar", "10")


def test_version_texts():
    doc = vantrelxml.VantrelXML()
    assert doc.sget_VantrelXML_Version().startswith("VantrelXML 1.45")
    assert doc.sget_XSD_Version() == doc.sget_VantrelXML_Version().rsplit(" ", 1)[1]
