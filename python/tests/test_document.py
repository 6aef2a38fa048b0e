# SPDX-License-Identifier: MIT
"""The document layer: iteration over the tree and the entries of groups."""

import pytest

import vantrelxml


def outline(document):
    """(kind, type, id) of every element and group, in document order."""
    seen = []
    for structure in document.structures:
        seen.append(("Structure", None, structure.id))
        seen += [("SystemGroup", g.type, g.id) for g in structure.system_groups]
        for element in structure.components + structure.controls + structure.results:
            seen.append((type(element).__name__, element.type, element.id))
            seen += [("group", g.type, g.id) for g in element.groups]
    return seen


def test_iteration_visits_every_element_and_group(document):
    assert outline(document) == [
        ("Structure", None, 1),
        ("SystemGroup", "Pressure", 1),
        ("Component", "Pump", 1), ("group", "Rating", 1), ("group", "Curve", 2),
        ("Component", "Valve", 2), ("group", "Geometry", 0),
        ("Control", "OnOff", 1), ("group", "Limits", None),
        ("Result", "Run", 1), ("group", "Header", 1), ("group", "Header", 2), ("group", "Data", 1),
    ]
    assert [(g.type, g.id) for g in document.global_parameter_groups] == [("Units", 1)]
    assert [(g.type, g.id) for g in document.program_information_groups] == [("Program", 1)]
    assert [(g.type, g.id) for g in document.system_information_groups] == [("Site", 1)]


@pytest.mark.parametrize("pick, expected", [
    pytest.param(lambda d: d.structure(1).parameters, [({"Name": "Label"}, "Existing station")], id="structure"),
    pytest.param(lambda d: d.structure(1).system_group("Pressure", 1),
                 [({"Name": "Suction", "Unit": "bar"}, "2.1"), ({"Name": "Max", "Unit": "bar"}, "10")],
                 id="system-group"),
    pytest.param(lambda d: d.structure(1).component("Pump", 1).group("Curve", 2),
                 [({"Name": "Head", "Number": "1"}, "68"), ({"Name": "Head", "Number": "2"}, "61")],
                 id="component-group"),
    pytest.param(lambda d: d.structure(1).component("Valve", 2).group("Geometry"),
                 [({"Name": "Diameter", "Unit": "mm"}, "150")], id="component-group-without-id"),
    pytest.param(lambda d: d.structure(1).control("OnOff", 1).group("Limits"),
                 [({"Name": "On", "Unit": "bar"}, "4.5")], id="control-group"),
    pytest.param(lambda d: d.structure(1).result("Run", 1).group("Header", 2),
                 [({"Name": "Label"}, "Pressure")], id="result-group"),
    pytest.param(lambda d: d.tool_group, [({"Name": "Project"}, "Kestrel Lane")], id="tool-group"),
    pytest.param(lambda d: d.system_information_groups[0], [({"Name": "Town"}, "Zürich")], id="system-info"),
])
def test_entries_are_attribute_dicts_and_values(document, pick, expected):
    entries = pick(document)
    assert entries.entries() == expected
    assert len(entries) == len(expected)


def test_entries_follow_changes(document):
    group = document.structure(1).system_group("Pressure", 1)
    assert group.add({"Name": "Min", "Unit": "bar"}, "0.5") == 3
    assert group.edit("Name=Max", "11") == 1
    assert group.delete("Name=Suction") == 2
    assert group.entries() == [({"Name": "Max", "Unit": "bar"}, "11"), ({"Name": "Min", "Unit": "bar"}, "0.5")]
    assert group.read({"Name": "Min"}) == ({"Name": "Min", "Unit": "bar"}, "0.5")
    assert group.get("Max") == "11"


def test_entries_of_the_first_of_two_groups_with_one_address(document):
    raw = document.raw
    assert raw.iAdd_SystemGroup(1, "Pressure", 1) == 1  # a second ("Pressure", 1), as the library allows
    first, second = document.structure(1).system_groups
    # Both address the first group, as every call of the library does.
    assert second.entries() == first.entries()
    assert len(second) == 2


def test_attribute_dicts_that_have_no_attribute_text_are_refused(document):
    group = document.structure(1).system_group("Pressure", 1)
    with pytest.raises(ValueError, match="cannot be written as an attribute text"):
        group.add({"Name": "a,b"}, "1")
    with pytest.raises(ValueError, match="use entries"):
        group.read("*")
    assert len(group) == 2


def test_unknown_elements_raise_error(document):
    with pytest.raises(vantrelxml.Error) as raised:
        document.structure(7)
    assert raised.value.code == vantrelxml.ResultCode.NO_ELEMENT
    with pytest.raises(vantrelxml.Error):
        document.structure(1).component("Pump", 9)
