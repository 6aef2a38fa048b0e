# SPDX-License-Identifier: MIT
"""The same edits made through C++ and through Python give the same document text."""

import subprocess

import vantrelxml

# The edits of same_edits.cpp, in the same order.
EDITS = [
    ("iEdit_SystemGroup_Parameter", 1, "Pressure", 1, "Name=Max", "12.5"),
    ("iAdd_SystemGroup_Parameter", 1, "Pressure", 1, "Name=Note,Unit=-", "Café ½"),
    ("iDelete_SystemGroup_Parameter", 1, "Pressure", 1, "Name=Suction"),
    ("iAdd_Component", 1, "Valve", 3),
    ("iAdd_ComponentGroup", 1, "Valve", 3, "Geometry", 2),
    ("iAdd_ComponentGroup_Parameter", 1, "Valve", 3, "Geometry", 2, "Name=Diameter,Unit=mm", "200"),
    ("iEdit_ComponentGroup_Parameter", 1, "Pump", 1, "Curve", "Name=Head,Number=2", "60"),
    ("iAdd_Control", 1, "PID", 2),
    ("iAdd_ControlGroup", 1, "PID", 2, "Gains"),
    ("iAdd_ControlGroup_Parameter", 1, "PID", 2, "Gains", "Name=Kp", "0.8"),
    ("iAdd_ResultGroup_Parameter", 1, "Run", 1, "Data", 1, "Row=3,Column=1", "1"),
    ("iEdit_SystemToolGroup_Parameter", "ToolSetup", "Name=Project", "Kestrel Lane Änderung"),
    ("iAdd_GlobalParameterGroup", "Fluid", 2),
    ("iAdd_GlobalParameterGroup_Parameter", "Fluid", "Name=Density,Unit=kg/m3", "998.2"),
    ("iEdit_SystemInformationGroup_Parameter", "Site", 1, "Name=Town", "Zürich Nord"),
    ("iDelete_ProgramInformationGroup_Parameter", "Program", 1, "Name=Name"),
    ("iCopy_SystemStructure", 1, 2),
    ("iEdit_SystemStructure_Parameter", 2, "Name=Label", "Copy"),
]


def cpp_text(helper, path):
    done = subprocess.run([str(helper), str(path)], capture_output=True, check=True)
    return done.stdout


def as_bytes(text):
    return text.encode("utf-8", "surrogateescape")


def test_binding_edits_give_the_cpp_text(raw, station_path, same_edits_helper):
    for name, *args in EDITS:
        result = getattr(raw, name)(*args)
        assert result >= 0, (name, result, raw.sGetLastErrormsg())
    result, rounded = raw.iNumber_to_String(2.375, 2, False)
    assert result == 1
    assert raw.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=Rounded", rounded) >= 0
    result, text = raw.iGet_XML_String()
    assert result == 1
    assert as_bytes(text) == cpp_text(same_edits_helper, station_path)


def test_document_layer_edits_give_the_cpp_text(document, station_path, same_edits_helper, tmp_path):
    structure = document.structure(1)
    pressure = structure.system_group("Pressure", 1)
    pressure.edit("Name=Max", "12.5")
    pressure.add({"Name": "Note", "Unit": "-"}, "Café ½")
    pressure.delete({"Name": "Suction"})
    document.raw.iAdd_Component(1, "Valve", 3)
    document.raw.iAdd_ComponentGroup(1, "Valve", 3, "Geometry", 2)
    structure.component("Valve", 3).group("Geometry", 2).add("Name=Diameter,Unit=mm", "200")
    structure.component("Pump", 1).group("Curve").edit({"Name": "Head", "Number": "2"}, "60")
    document.raw.iAdd_Control(1, "PID", 2)
    document.raw.iAdd_ControlGroup(1, "PID", 2, "Gains")
    structure.control("PID", 2).group("Gains").add({"Name": "Kp"}, "0.8")
    structure.result("Run", 1).group("Data", 1).add({"Row": 3, "Column": 1}, "1")
    document.tool_group.edit("Name=Project", "Kestrel Lane Änderung")
    document.raw.iAdd_GlobalParameterGroup("Fluid", 2)
    [fluid] = [g for g in document.global_parameter_groups if g.type == "Fluid"]
    fluid.add({"Name": "Density", "Unit": "kg/m3"}, "998.2")
    document.system_information_groups[0].edit("Name=Town", "Zürich Nord")
    document.program_information_groups[0].delete("Name=Name")
    document.raw.iCopy_SystemStructure(1, 2)
    document.structure(2).parameters.edit("Name=Label", "Copy")
    pressure.add("Name=Rounded", document.raw.iNumber_to_String(2.375, 2, False)[1])

    expected = cpp_text(same_edits_helper, station_path)
    assert as_bytes(document.to_string()) == expected
    saved = tmp_path / "saved.xml"
    document.save(saved)
    assert saved.read_bytes() == expected
    # The saved text loads again and reads back the Latin-1 value.
    again = vantrelxml.load(saved)
    assert again.structure(1).system_group("Pressure", 1).get("Note") == "Café ½"
