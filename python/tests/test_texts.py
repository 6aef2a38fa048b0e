# SPDX-License-Identifier: MIT
"""Texts cross the library in Latin-1, documents in UTF-8, paths as file-system bytes."""

import os
import pathlib

import pytest

import vantrelxml

# Calls whose text arguments hold a character that Latin-1 cannot hold, in
# every kind of text position: type text, selector, attribute text, value.
REFUSED = [
    pytest.param("iNumberOf_SystemGroup_Parameter", (1, "Pressure€", 1), id="type-text"),
    pytest.param("iRead_SystemGroup_Parameter", (1, "Pressure", 1, "Name=Max€"), id="selector"),
    pytest.param("iAdd_SystemGroup_Parameter", (1, "Pressure", 1, "Name=Ω", "1"), id="attribute-text"),
    pytest.param("iEdit_SystemGroup_Parameter", (1, "Pressure", 1, "Name=Max", "12 €"), id="value"),
    pytest.param("iAdd_SystemToolGroup_Parameter", ("ToolSetup", "Name=X", "😀"), id="astral-character"),
]


@pytest.mark.parametrize("method, args", REFUSED)
def test_text_outside_latin1_is_refused_before_the_call(raw, method, args):
    assert raw.iNumberOf_SystemGroup(99) < 0  # leaves a known error text
    before_text, before_error = raw.iGet_XML_String()[1], raw.sGetLastErrormsg()
    with pytest.raises(ValueError, match=r"ISO-8859-1 \(Latin-1\); the character U\+[0-9A-F]{4,}"):
        getattr(raw, method)(*args)
    assert raw.iGet_XML_String()[1] == before_text
    assert raw.sGetLastErrormsg() == before_error


def test_document_layer_refuses_the_same_way(document):
    group = document.structure(1).system_group("Pressure", 1)
    with pytest.raises(ValueError, match="U\\+20AC"):
        group.add({"Name": "Price"}, "5 €")
    assert len(group) == 2


def test_latin1_value_is_stored_as_utf8_and_read_back(raw):
    assert raw.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=Note", "Café ½ ÿ") >= 0
    assert raw.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Note") == (2, "Name=Note", "Café ½ ÿ")
    text = raw.iGet_XML_String()[1]
    assert ">Café ½ ÿ<" in text
    assert ">Café ½ ÿ<".encode("utf-8") in text.encode("utf-8", "surrogateescape")


def test_utf8_value_from_a_file_comes_out_as_latin1(document):
    assert document.raw.iRead_SystemInformationGroup_Parameter("Site", 1, "Name=Town") == (0, "Name=Town", "Zürich")


def test_latin1_type_text_survives_text_round_trip(raw):
    # Type texts go into the document unconverted: the text then holds the
    # Latin-1 byte, which must come back out and load again unchanged.
    assert raw.iAdd_SystemGroup(1, "Druck-ä", 5) == 1
    assert raw.iGetAttribute_SystemGroup(1, 1) == (1, "Druck-ä", 5)
    text = raw.iGet_XML_String()[1]
    other = vantrelxml.VantrelXML()
    assert other.iLoad_XML_String(text) == 1
    assert other.iGet_XML_String()[1] == text
    assert other.iNumberOf_SystemGroup_Parameter(1, "Druck-ä", 5) == 1
    # The document layer shows that byte (not UTF-8) as a surrogate escape,
    # and takes the text it shows back to the same group.
    listed = vantrelxml.Document(other).structure(1).system_groups[1]
    assert listed.type == "Druck-\udce4"
    group = vantrelxml.Document(other).structure(1).system_group(listed.type, 5)
    assert group.entries() == [({"Name": "Default"}, "0")]


def test_document_text_may_be_bytes_in_its_declared_encoding():
    latin1 = ('<?xml version="1.0" encoding="ISO-8859-1"?>'
              '<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">'
              '<Vantrel:SystemToolGroup TypeOfGroup="T"><Vantrel:Parameter Name="P">Grüße</Vantrel:Parameter>'
              '</Vantrel:SystemToolGroup><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>'
              '<Vantrel:SystemInformation/><Vantrel:SystemStructure Id="1"><Vantrel:SystemBlock/>'
              '<Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>')
    from_bytes = vantrelxml.loads(latin1.encode("latin-1"))
    from_str = vantrelxml.loads(latin1.replace("ISO-8859-1", "UTF-8"))
    assert from_bytes.tool_group.get("P") == from_str.tool_group.get("P") == "Grüße"


@pytest.mark.parametrize("kind", [str, bytes, pathlib.Path], ids=["str", "bytes", "pathlib"])
def test_paths_take_str_bytes_and_path_objects(raw, tmp_path, kind):
    directory = tmp_path / "Prüfstand"
    directory.mkdir()
    name = "Gerät.xml"
    convert = os.fsencode if kind is bytes else kind
    assert raw.iSave_XML_File(convert(directory), convert(name)) == 1
    other = vantrelxml.VantrelXML()
    assert other.iLoad_XML_File(convert(directory), convert(name)) == 1
    assert other.iGet_XML_String() == raw.iGet_XML_String()


def test_path_with_zero_byte_is_refused(raw, station_path):
    with pytest.raises(ValueError, match="zero byte"):
        raw.iLoad_XML_File("", str(station_path) + "\0ignored")


def test_non_text_argument_is_a_type_error(raw):
    with pytest.raises(TypeError):
        raw.iNumberOf_SystemGroup_Parameter(1, b"Pressure", 1)
