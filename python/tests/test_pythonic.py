# SPDX-License-Identifier: MIT
"""The document layer as Python code expects it: values of any number type,
new documents, paths and file objects, groups as mappings, records with a
repr, structural editing, parse errors with a place, the version."""

import io
import os
import pathlib
import subprocess

import pytest

import vantrelxml
from vantrelxml import Error, ResultCode


# -- values -----------------------------------------------------------------------

@pytest.mark.parametrize("value, text", [
    (12, "12"), (-42, "-42"), (2**40, "1099511627776"), (2.5, "2.5"), (100.0, "100"),
    (1e7, "1e+07"), (3.14159265, "3.14159265"), (0.1 + 0.2, "0.30000000000000004"),
    (True, "true"), (False, "false"), ("7 bar", "7 bar"),
])
def test_values_of_every_kind_are_written_as_text(example, value, text):
    group = example.structure(1).system_group("Pressure", 1)
    group.add({"Name": "New", "Limit": value}, value)
    assert group.read("New") == ({"Name": "New", "Limit": text}, text)
    group.edit({"Name": "Max"}, value)
    assert group["Max"] == text
    if not isinstance(value, (str, bool)):
        assert float(text) == value  # nothing lost on the way


@pytest.mark.parametrize("value", [None, b"12", [1], object()])
def test_other_values_are_a_type_error_that_says_so(example, value):
    group = example.structure(1).system_group("Pressure", 1)
    with pytest.raises(TypeError, match="a value is a str, int, float or bool"):
        group.add({"Name": "New"}, value)
    assert len(group) == 2


def test_number_texts_do_not_depend_on_the_locale(example):
    locale = pytest.importorskip("locale")
    for name in ("de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"):
        try:
            old = locale.setlocale(locale.LC_ALL, name)
            break
        except locale.Error:
            continue
    else:
        pytest.skip("no locale with a decimal comma is installed")
    try:
        group = example.structure(1).system_group("Pressure", 1)
        group.edit("Max", 12.5)
        assert group["Max"] == "12.5"
    finally:
        locale.setlocale(locale.LC_ALL, old)


# -- new, load, save ------------------------------------------------------------------

def test_new_starts_from_the_same_text_as_the_tool(tool, tmp_path):
    for tool_type in ("ToolSetup", "Prüfstand & <Co>"):
        written = tmp_path / "tool.xml"
        subprocess.run([str(tool), "new", "--force", "--tool-type", tool_type, str(written)], check=True)
        document = vantrelxml.new(tool_type)
        assert document.tool_group.type == tool_type
        saved = tmp_path / "python.xml"
        document.save(saved)
        assert saved.read_bytes() == written.read_bytes()
    assert [s.id for s in vantrelxml.new().structures] == [1]
    assert vantrelxml.new().is_valid()


@pytest.mark.parametrize("tool_type", ["", "a\nb", "\x00"])
def test_new_refuses_a_tool_type_xml_cannot_hold(tool_type):
    with pytest.raises(ValueError):
        vantrelxml.new(tool_type)


@pytest.mark.parametrize("kind", [str, os.fsencode, pathlib.Path])
def test_load_and_save_take_paths_of_every_kind(example, tmp_path, kind):
    target = tmp_path / "copy.xml"
    example.save(kind(str(target)))
    assert vantrelxml.load(kind(str(target))).to_string() == example.to_string()


def test_load_and_save_take_binary_file_objects(example):
    buffer = io.BytesIO()
    example.save(buffer)
    assert buffer.getvalue() == example.to_string().encode("utf-8")
    buffer.seek(0)
    again = vantrelxml.load(buffer)
    assert again.to_string() == example.to_string()
    assert again.structure(2).component("Pump", 2).group("Rating", 1)["Speed"] == "2900"


# -- groups as mappings, tables, reprs ---------------------------------------------------

def test_groups_iterate_subscript_and_answer_in(example):
    group = example.structure(2).system_group("Demand", 2)
    assert [(attributes["Name"], value) for attributes, value in group] == [("Peak", "180"), ("Night", "35")]
    assert group["Night"] == "35"
    assert "Peak" in group and "Noon" not in group
    assert group.get("Noon") is None and group.get("Noon", "0") == "0" and group.get("Peak") == "180"
    with pytest.raises(KeyError):
        group["Noon"]
    assert example.structure(1).parameters["Label"] == "Existing station"


def test_records_have_a_repr_that_names_them(example):
    structure = example.structure(2)
    shown = [repr(example), repr(structure), repr(structure.component("Valve")),
             repr(structure.control("PID").group("Gains")), repr(structure.system_group("Demand")),
             repr(structure.result("StartUp").table()), repr(structure.parameters)]
    assert shown[:5] == ["<vantrelxml.Document structures=2>", "<Structure id=2>",
                         "<Component type='Valve' id=3 structure=2>",
                         "<ControlGroup type='Gains' at structure=2/control=PID:1/group=Gains>",
                         "<SystemGroup type='Demand' id=2 at structure=2/system=Demand:2>"]
    assert shown[5].startswith("Table(columns=['Time [s]', 'p [bar]', 'Q [m3/h]'], rows=[[0.0, 2.1, 0.0]")
    assert shown[6] == "<entries of Structure 2>"
    assert repr(Error(-10004, "NO_XML_STRUCTURE_ELEMENT:", "iRead_SystemGroup_Parameter")) == \
        "vantrelxml.Error(-10004, 'NO_XML_STRUCTURE_ELEMENT:', 'iRead_SystemGroup_Parameter')"


def test_ids_are_optional_in_look_ups(example):
    structure = example.structure(2)
    assert structure.component("Pump").id == 1
    assert structure.component("Pump", 2).id == 2
    assert structure.component("PressureVessel").group("Geometry")["Volume"] == "500"


# -- structural editing -------------------------------------------------------------------

def outline(document):
    return [(s.id, [(c.type, c.id, [(g.type, g.id) for g in c.groups]) for c in s.components],
             [(g.type, g.id) for g in s.system_groups], [(c.type, [g.type for g in c.groups]) for c in s.controls],
             [(r.type, r.id, [(g.type, g.id) for g in r.groups]) for r in s.results])
            for s in document.structures]


def test_structures_and_their_records_are_added_and_removed():
    document = vantrelxml.new()
    structure = document.structure(1)
    pump = structure.add_component("Pump", 1)
    pump.add_group("Rating", 1).add({"Name": "Power", "Unit": "kW"}, 22)
    pump.add_group("Curve")
    structure.add_system_group("Pressure", 1)
    structure.add_control("PID", 1).add_group("Gains")
    result = structure.add_result("Run", 1)
    result.add_group("Header", 1)
    result.add_group("Data", 1)
    assert outline(document) == [(1, [("Pump", 1, [("Rating", 1), ("Curve", 0)])], [("Pressure", 1)],
                                  [("PID", ["Gains"])], [("Run", 1, [("Header", 1), ("Data", 1)])])]
    copy = document.copy_structure(1, 2)
    assert copy.component("Pump").group("Rating")["Power"] == "22"
    document.add_structure(3)
    assert [s.id for s in document.structures] == [1, 2, 3]

    copy.remove_component("Pump")
    copy.remove_system_group("Pressure", 1)
    copy.remove_control("PID")
    copy.result("Run").remove_group("Data", 1)
    copy.remove_result("Run", 1)
    pump.remove_group("Curve")
    document.remove_structure(3)
    assert outline(document) == [(1, [("Pump", 1, [("Rating", 1)])], [("Pressure", 1)], [("PID", ["Gains"])],
                                  [("Run", 1, [("Header", 1), ("Data", 1)])]), (2, [], [], [], [])]
    assert document.is_valid()


def test_document_level_groups_are_added_and_removed():
    document = vantrelxml.new()
    document.add_global_parameter_group("Units", 1)["Default"]
    document.add_program_information_group("Program", 1)
    document.add_system_information_group("Site", 2).add({"Name": "Town"}, "Zürich")
    assert document.system_information_group("Site")["Town"] == "Zürich"
    document.program_information_group("Program", 1).remove()
    assert document.program_information_groups == []
    assert [(g.type, g.id) for g in document.global_parameter_groups] == [("Units", 1)]


def test_removing_what_is_not_there_raises_and_changes_nothing(example):
    before = example.to_string()
    for call in (lambda: example.remove_structure(9), lambda: example.structure(1).remove_component("Fan"),
                 lambda: example.structure(2).remove_result("StartUp", 2)):
        with pytest.raises(Error) as raised:
            call()
        assert raised.value.code == ResultCode.NO_ELEMENT
    assert example.to_string() == before


# -- errors and the version ------------------------------------------------------------------

@pytest.mark.parametrize("text, lineno", [
    ('<?xml version="1.0"?>\n<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">\n  <a></b>\n', 3),
    (b"<root>\n<unclosed attr='1>\n", 2),
])
def test_a_document_that_does_not_parse_says_where(text, lineno, tmp_path):
    with pytest.raises(Error) as raised:
        vantrelxml.loads(text)
    failure = raised.value
    assert failure.code == ResultCode.PARSE_FAILED
    assert failure.lineno == lineno and failure.position[0] == lineno and failure.position[1] >= 1
    assert failure.reason and failure.reason in str(failure)
    path = tmp_path / "broken.xml"
    path.write_bytes(text.encode() if isinstance(text, str) else text)
    with pytest.raises(Error) as from_file:
        vantrelxml.load(path)
    assert (from_file.value.lineno, from_file.value.position, from_file.value.reason) == \
        (failure.lineno, failure.position, failure.reason)


def test_other_failures_have_no_place(tmp_path):
    with pytest.raises(Error) as raised:
        vantrelxml.load(tmp_path / "missing.xml")
    assert (raised.value.lineno, raised.value.position, raised.value.reason) == (None, None, None)


def test_the_version_is_the_project_version():
    expected = os.environ.get("VANTRELXML_PROJECT_VERSION")
    if not expected:
        pytest.skip("VANTRELXML_PROJECT_VERSION is not set (the tests are meant to run from ctest)")
    assert vantrelxml.__version__ == expected
