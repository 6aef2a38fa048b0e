# SPDX-License-Identifier: MIT
"""Located faults, short error texts, strict loads and the system's file
errors; the tool and Python name the same faults for the same file."""

import errno
import json
import os
import pathlib
import subprocess

import pytest

import vantrelxml
from vantrelxml import Error, Fault, ResultCode

HERE = pathlib.Path(__file__).resolve().parent
FIXTURES = sorted((HERE.parent.parent / "tests" / "fixtures").rglob("*.xml")) + sorted((HERE / "fixtures").glob("*.xml"))

HEAD = ('<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">\n'
        '<Vantrel:SystemToolGroup TypeOfGroup="T"/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>'
        '<Vantrel:SystemInformation/>\n<Vantrel:SystemStructure Id="1"><Vantrel:SystemBlock>\n')
TAIL = "</Vantrel:SystemBlock><Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>\n"


def broken(count):
    """A document with `count` system groups without a type, one a line from line 4."""
    return HEAD + "".join(f'  <Vantrel:SystemGroup Id="{i}"/>\n' for i in range(count)) + TAIL


@pytest.mark.parametrize("path", FIXTURES, ids=lambda p: p.name)
def test_the_tool_and_python_name_the_same_faults(path, tool):
    answer = subprocess.run([str(tool), "validate", "--json", str(path)], capture_output=True, text=True)
    verdict = json.loads(answer.stdout)["files"][0]
    try:
        document = vantrelxml.load(path, strict=False)
    except Error as failure:
        assert verdict["status"] == "error", verdict
        error = verdict["error"]
        assert (error["line"], error["column"]) == (failure.position or (0, 0))
        assert failure.reason and failure.reason in error["message"]
        return
    faults = [{"line": f.line, "column": f.column, "address": f.address, "element": f.element,
               "attribute": f.attribute or None, "message": f.message} for f in document.faults()]
    assert verdict["faults"] == faults
    assert verdict["count"] == len(faults)
    assert verdict["status"] == ("not valid" if faults else "valid")


def test_a_not_valid_document_raises_with_every_fault_and_a_short_text():
    with pytest.raises(Error) as raised:
        vantrelxml.loads(broken(500))
    failure = raised.value
    assert failure.code == ResultCode.NOT_VALID
    assert [(f.line, f.address, f.message) for f in failure.faults] == \
        [(4 + i, f"structure=1/system=?:{i}", "TypeOfGroup missing") for i in range(500)]
    assert all(isinstance(f, Fault) and f.column == 4 and f.element == "SystemGroup" and f.attribute == "TypeOfGroup"
               for f in failure.faults)
    text = str(failure).splitlines()
    assert len(text) <= 5
    assert text[0] == "iLoad_XML_String: NOT_VALID (-10000): 500 faults"
    assert text[1] == "  line 4, column 4: structure=1/system=?:0: TypeOfGroup missing"
    assert "497 more" in text[-1]
    assert "SystemStructure:NOT VALID" in failure.text, "the library's report stays in .text"


@pytest.mark.parametrize("count, lines", [(1, 2), (3, 4), (4, 5)])
def test_the_text_shows_the_first_faults_and_the_count(count, lines):
    with pytest.raises(Error) as raised:
        vantrelxml.loads(broken(count))
    text = str(raised.value).splitlines()
    assert len(text) == lines
    assert text[0].endswith(f": {count} fault{'' if count == 1 else 's'}")
    assert ("more in .faults" in text[-1]) == (count > 3)


def test_strict_false_loads_and_lets_the_faults_be_read(tmp_path):
    path = tmp_path / "broken.xml"
    path.write_text(broken(2), encoding="utf-8")
    with pytest.raises(Error) as raised:
        vantrelxml.load(path)
    for document in (vantrelxml.load(path, strict=False), vantrelxml.loads(broken(2), strict=False),
                     vantrelxml.load(path, require_valid=False)):
        assert document.faults() == raised.value.faults
        assert document.is_valid() is False
    fixed = vantrelxml.load(path, strict=False)
    for group in fixed.structure(1).system_groups:
        fixed.raw.iDelete_SystemGroup(1, group.type, group.id)
    assert fixed.faults() == [] and fixed.is_valid()


@pytest.mark.parametrize("text, line, column, reason", [
    ("<a>\n  <b></c>\n</a>", 2, 8, "Start-end tags mismatch"),
    ('<v:SystemTool xmlns:v="urn:other"/>', 1, 2,
     "root element 'v:SystemTool' is not a tool set-up document: namespace 'urn:other', expected "
     "'http://vantrel.org/Vantrel'"),
    ("<SystemTool/>", 1, 2,
     "root element 'SystemTool' is not a tool set-up document: no namespace, expected 'http://vantrel.org/Vantrel'"),
])
def test_a_document_that_does_not_load_says_where_and_why_first(text, line, column, reason):
    with pytest.raises(Error) as raised:
        vantrelxml.loads(text)
    failure = raised.value
    assert (failure.lineno, failure.position, failure.reason) == (line, (line, column), reason)
    assert str(failure).startswith(f"line {line}, column {column}: {reason} (iLoad_XML_String: ")
    assert "\n" not in str(failure) and "NOT VALID" not in str(failure)
    assert failure.faults == []


def test_files_that_cannot_be_read_raise_the_systems_errors(tmp_path):
    cases = [(tmp_path / "missing.xml", FileNotFoundError, errno.ENOENT, ResultCode.FILE_NOT_EXIST),
             (tmp_path, IsADirectoryError, errno.EISDIR, ResultCode.READ_FAILED)]
    locked = tmp_path / "locked.xml"
    locked.write_text(broken(0), encoding="utf-8")
    locked.chmod(0)
    if not os.access(locked, os.R_OK):  # the superuser reads it all the same
        cases.append((locked, PermissionError, errno.EACCES, ResultCode.READ_FAILED))
    for path, kind, number, code in cases:
        with pytest.raises(kind) as raised:
            vantrelxml.load(path)
        assert isinstance(raised.value, Error) and isinstance(raised.value, OSError)
        assert (raised.value.errno, raised.value.filename, raised.value.code) == (number, os.fspath(path), code)
    locked.chmod(0o600)


def test_entries_by_position_keep_apart_what_the_joined_read_runs_together():
    entries = ('<Vantrel:SystemToolGroup TypeOfGroup="T"><Vantrel:Parameter Name="a;b" Note="x,y=z">1;2'
               '</Vantrel:Parameter><Vantrel:Parameter Name="c"/></Vantrel:SystemToolGroup>')
    document = vantrelxml.loads(HEAD.replace('<Vantrel:SystemToolGroup TypeOfGroup="T"/>', entries) + TAIL)
    read = vantrelxml._vantrelxml._entries(document.raw, "tool")
    assert read == [([("Name", "a;b"), ("Note", "x,y=z")], "1;2"), ([("Name", "c")], "")]
    assert [(dict(attributes), value) for attributes, value in read] == list(document.tool_group.entries())
    assert vantrelxml._vantrelxml._entries(document.raw, "structure") == []
    assert vantrelxml._vantrelxml._entries(document.raw, "system", 0, 0, 0) is None
    assert vantrelxml._vantrelxml._entries(document.raw, "component", 3) is None
    with pytest.raises(ValueError):
        vantrelxml._vantrelxml._entries(document.raw, "gadget")
