# SPDX-License-Identifier: MIT
"""Failing calls of the document layer raise Error with the library's code and text."""

import pytest

import vantrelxml
from vantrelxml import Error, ResultCode

NOT_VALID_DOCUMENT = (
    '<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">'
    "<Vantrel:SystemToolGroup/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
    '<Vantrel:SystemInformation/><Vantrel:SystemStructure Id="1"><Vantrel:SystemBlock/>'
    "<Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>"
)


# (call on the station document and a temporary directory, code, expected
# error text made from that directory, or None where only the code is fixed).
FAILING_CALLS = [
    pytest.param(lambda doc, tmp: vantrelxml.load(tmp / "missing.xml"), ResultCode.FILE_NOT_EXIST,
                 lambda tmp: f"FILE_NOT_EXIST:{tmp / 'missing.xml'}", id="missing-file"),
    pytest.param(lambda doc, tmp: vantrelxml.loads("<Vantrel:SystemTool"), ResultCode.PARSE_FAILED, None,
                 id="text-that-does-not-parse"),
    pytest.param(lambda doc, tmp: doc.structure(1).system_group("Pressure", 1).read("Name=Nope"),
                 ResultCode.NO_ELEMENT, lambda tmp: "NO_XML_STRUCTURE_ELEMENT:", id="entry-not-there"),
    pytest.param(lambda doc, tmp: doc.tool_group.edit("Name=Nope", "1"), ResultCode.NO_ELEMENT,
                 lambda tmp: "NO_XML_STRUCTURE_ELEMENT:", id="edit-of-entry-not-there"),
    pytest.param(lambda doc, tmp: doc.save(tmp / "no" / "such.xml"), ResultCode.NO_PERMISSIONS,
                 lambda tmp: f"NO_PERMISSIONS:{tmp / 'no'}", id="save-into-missing-directory"),
    pytest.param(lambda doc, tmp: doc.structure(1).result("Run", 1).table("Data", 9), ResultCode.NO_ELEMENT,
                 lambda tmp: "NO_XML_STRUCTURE_ELEMENT:", id="table-of-group-not-there"),
    pytest.param(lambda doc, tmp: vantrelxml.loads(NOT_VALID_DOCUMENT), ResultCode.NOT_VALID, None,
                 id="not-valid-when-valid-required"),
]


@pytest.mark.parametrize("call, code, text", FAILING_CALLS)
def test_failing_call_raises_code_and_text(call, code, text, document, tmp_path):
    with pytest.raises(Error) as raised:
        call(document, tmp_path)
    assert raised.value.code == code
    if text is not None:
        assert raised.value.text == text(tmp_path)
    assert f"({code.value})" in str(raised.value)


def test_not_valid_document_loads_when_validity_is_not_required():
    document = vantrelxml.loads(NOT_VALID_DOCUMENT, require_valid=False)
    assert document.is_valid() is False
    assert "SystemToolGroup:NOT VALID" in document.raw.sGetLastErrormsg()
    with pytest.raises(Error) as raised:
        document.to_string()
    assert raised.value.code == ResultCode.NOT_VALID
    assert document.to_string(require_valid=False).startswith("<?xml")


def test_missing_table_groups_have_their_own_codes(document):
    raw = document.raw
    assert raw.iAdd_Result(1, "Bare", 2) == 1
    assert raw.iAdd_ResultGroup(1, "Bare", 2, "Data", 1) == 1
    with pytest.raises(Error) as raised:
        document.structure(1).result("Bare", 2).table("Data", 1)
    assert raised.value.code == ResultCode.NO_HEADER_GROUP


def test_bare_binding_reports_codes_without_raising():
    empty = vantrelxml.VantrelXML()
    assert empty.iGet_XML_String() == (ResultCode.NO_DOCUMENT, "")
    assert empty.sGetLastErrormsg() == "NO_XML_STRUCTURE_AVAILABLE"
    assert empty.iNumberOf_SystemStructure() == ResultCode.NO_DOCUMENT


def test_validity_tests_of_texts_leave_the_object_alone(raw):
    before = raw.iGet_XML_String()
    assert raw.iIsValid_XML_String(NOT_VALID_DOCUMENT) == ResultCode.NOT_VALID
    assert "SystemToolGroup:NOT VALID" in raw.sGetLastErrormsg()
    assert raw.iIsValid_XML_String(before[1]) == 1
    assert raw.iGet_XML_String() == before
    assert raw.isValid() == 1
