# SPDX-License-Identifier: MIT
"""Out-arguments come back as (result, out values...) tuples."""

import pytest

import vantrelxml


def test_read_returns_position_attributes_and_value(raw):
    assert raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max") == (1, "Name=Max,Unit=bar", "10")
    assert raw.iRead_ComponentGroup_Parameter(1, "Pump", 1, "Curve", 2, "Name=Head,Number=2") == (
        1, "Name=Head,Number=2", "61")
    # The short overload without a group Id takes the first group of the type.
    assert raw.iRead_ComponentGroup_Parameter(1, "Pump", 1, "Curve", "Name=Head") == (0, "Name=Head,Number=1", "68")
    assert raw.iRead_GlobalParameterGroup_Parameter("Units", "Name=Length") == (0, "Name=Length,Unit=m", "1")


def test_wildcard_read_joins_all_entries(raw):
    assert raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "*") == (
        2, "Name=Suction,Unit=bar;Name=Max,Unit=bar", "2.1;10")


def test_failed_read_gives_empty_out_texts(raw):
    assert raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Nope") == (-10004, "", "")


# The control and result families return the index itself on success.
@pytest.mark.parametrize("call, expected", [
    pytest.param(lambda d: d.iGetAttribute_SystemStructure(0), (1, 1), id="structure"),
    pytest.param(lambda d: d.iGetAttribute_SystemStructure(5), (-10004, 0), id="structure-out-of-range"),
    pytest.param(lambda d: d.iGetAttribute_SystemGroup(1, 0), (1, "Pressure", 1), id="system-group"),
    pytest.param(lambda d: d.iGetAttribute_Component(1, 1), (1, "Valve", 2), id="component"),
    pytest.param(lambda d: d.iGetAttribute_ComponentGroup(1, "Pump", 1, 1), (1, "Curve", 2),
                 id="component-group-with-id"),
    pytest.param(lambda d: d.iGetAttribute_ComponentGroup(1, "Pump", 1, 1, with_id=False), (1, "Curve"),
                 id="component-group-type-only"),
    pytest.param(lambda d: d.iGetAttribute_ComponentGroup(1, "Valve", 2, 0), (1, "Geometry", 0),
                 id="component-group-without-id"),
    pytest.param(lambda d: d.iGetAttribute_Control(1, 0), (0, "OnOff", 1), id="control"),
    pytest.param(lambda d: d.iGetAttribute_ControlGroup(1, "OnOff", 1, 0), (0, "Limits"), id="control-group"),
    pytest.param(lambda d: d.iGetAttribute_Result(1, 0), (0, "Run", 1), id="result"),
    pytest.param(lambda d: d.iGetAttribute_ResultGroup(1, "Run", 1, 2), (2, "Data", 1), id="result-group"),
    pytest.param(lambda d: d.iGetAttribute_SystemToolGroup(), (1, "ToolSetup"), id="tool-group"),
    pytest.param(lambda d: d.iGetAttribute_GlobalParameterGroup(0), (1, "Units", 1), id="global-parameter"),
    pytest.param(lambda d: d.iGetAttribute_ProgramInformationGroup(0), (1, "Program", 1), id="program-info"),
    pytest.param(lambda d: d.iGetAttribute_SystemInformationGroup(0), (1, "Site", 1), id="system-info"),
])
def test_get_attribute_tuples(raw, call, expected):
    assert call(raw) == expected


@pytest.mark.parametrize("args, kwargs, expected", [
    pytest.param((7,), {}, (1, "7"), id="int"),
    pytest.param((-42,), {}, (1, "-42"), id="negative-int"),
    pytest.param((3.14159265,), {}, (1, "3.14159"), id="double-six-digits"),
    pytest.param((100.0,), {}, (1, "100"), id="double-no-trailing-zeros"),
    pytest.param((1e7,), {}, (1, "1e+07"), id="double-scientific"),
    pytest.param((2.375, 2, False), {}, (1, "2.38"), id="fixed-two-decimals"),
    pytest.param((0.5, 3, True), {}, (1, "0.500"), id="fixed-flag-has-no-effect"),
    pytest.param((7, 0, False), {}, (1, "7"), id="fixed-int-value"),
    pytest.param((0.1, 10, False), {}, (1, "0.1000000000"), id="fixed-double"),
    # 0.1 as a C++ float is 0.100000001490116...
    pytest.param((0.1, 10, False), {"as_float": True}, (1, "0.1000000015"), id="fixed-float"),
    pytest.param((0.1,), {"as_float": True}, (1, "0.1"), id="float-default"),
])
def test_number_to_text_overloads(raw, args, kwargs, expected):
    assert raw.iNumber_to_String(*args, **kwargs) == expected


def test_float_overload_refuses_values_beyond_float_range(raw):
    with pytest.raises(ValueError, match="does not fit a C\\+\\+ float"):
        raw.iNumber_to_String(1e39, as_float=True)
    assert raw.iNumber_to_String(1e39) == (1, "1e+39")


@pytest.mark.parametrize("method, text, expected", [
    pytest.param("remove_trailling_white_char", "ab  \r\n", "ab", id="trailing-blanks-cr-lf"),
    pytest.param("remove_trailling_white_char", "   ", "", id="trailing-only-blanks"),
    pytest.param("remove_trailling_white_char", "ab\t", "ab\t", id="trailing-tab-stays"),
    pytest.param("remove_leading_white_char", "\n  ab é", "ab é", id="leading-lf-blanks"),
    pytest.param("remove_leading_white_char", "", "", id="leading-empty"),
])
def test_white_character_cutters_return_the_cut_text(raw, method, text, expected):
    assert getattr(raw, method)(text) == expected


def test_white_character_cutter_refuses_zero_character(raw):
    with pytest.raises(ValueError, match="zero character"):
        raw.remove_trailling_white_char("a\0b  ")


def test_get_xml_string_returns_result_and_text(raw):
    result, text = raw.iGet_XML_String()
    assert result == 1
    assert text.startswith('<?xml version="1.0" encoding="UTF-8"?>')
    assert vantrelxml.loads(text).to_string() == text
