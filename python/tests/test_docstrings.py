# SPDX-License-Identifier: MIT
"""The raw class's docstrings are the header's doc comments."""

import re
import subprocess
import sys

import pytest

import vantrelxml


def first_comment_lines(header_text):
    """{method: first line of the doc comment above its first declaration}."""
    public = header_text.split("public:", 1)[1].split("protected:", 1)[0]
    found = {}
    pattern = r"((?:[ \t]*///[^\n]*\n)+)[ \t]*(?:int|void|std::string)\s+(\w+)\s*\("
    for comment, name in re.findall(pattern, public):
        lines = [line.strip()[3:].strip() for line in comment.splitlines()]
        lines = [line for line in lines if line and not line.startswith("@") and line != "@{"]
        if lines:
            found.setdefault(name, lines[0])
    return found


def test_every_docstring_opens_with_the_header_comment(public_header):
    expected = first_comment_lines(public_header.read_text())
    assert len(expected) > 90
    for name, line in expected.items():
        text = line.replace("@p ", "")
        assert text in getattr(vantrelxml.VantrelXML, name).__doc__, name


@pytest.mark.parametrize("name, phrase", [
    ("iDelete_SystemInformationGroup", "also when none matched (never -10004)"),
    ("iGetAttribute_Control", "Returns iIndex."),
    ("iAdd_ComponentGroup", "-10000: not valid: \"NO_XML_STRUCTURE_ELEMENT:\" (not \"NOT_VALID:\")"),
    ("iNumber_to_String", "bFlag has no effect"),
    ("iRead_SystemGroup_Parameter", "(rc, attributes, value)"),
    ("iGetAttribute_SystemGroup", "(rc, group_type, group_id)"),
    ("iLoad_XML_String", "str (passed as UTF-8) or bytes"),
])
def test_docstrings_carry_the_method_rules(name, phrase):
    assert phrase in getattr(vantrelxml.VantrelXML, name).__doc__


HEADER = """class VantrelXML {
public:
    /// @name Family
    /// Family text that no method docstring repeats.
    ///@{

    /// Reads one entry of @p sGroup.
    /// @return the entry's position.
    /// @retval -10004 no such entry: "NO_XML_STRUCTURE_ELEMENT:"
    int iRead_X(std::string sGroup, std::string& sAttributes, int& iGroupId);
    /// Reads from the first group.
    /// @return the position.
    int iRead_X(std::string& sAttributes);
    /// Counts.
    int iNumberOf_X(const std::string& sIn);
    ///@}
protected:
    /// Not bound.
    int iHidden();
};
"""


@pytest.fixture
def generate(public_header, tmp_path):
    """Runs the generator over a header text and a notes text."""
    script = public_header.parents[1] / "scripts" / "gen-method-docs.py"

    def run(header, notes):
        (tmp_path / "header.h").write_text(header)
        (tmp_path / "notes.txt").write_text(notes)
        output = tmp_path / "out.h"
        output.unlink(missing_ok=True)
        result = subprocess.run(
            [sys.executable, str(script), str(tmp_path / "header.h"), str(tmp_path / "notes.txt"), str(output)],
            capture_output=True, text=True)
        return result, output.read_text() if output.exists() else ""

    return run


def test_generator_joins_overloads_and_derives_the_python_result(generate):
    result, text = generate(HEADER, "# none\n")
    assert result.returncode == 0, result.stderr
    entry = re.search(r'\{"iRead_X", "(.*?)"\},', text).group(1)
    assert entry == (r"Reads one entry of sGroup.\nReturns the entry's position.\n"
                     r"-10004: no such entry: \"NO_XML_STRUCTURE_ELEMENT:\"\n\n"
                     r"Other forms:\n- Reads from the first group.\n\n"
                     r"Python: the out-arguments come back after the result: (rc, attributes, group_id).")
    assert re.search(r'\{"iNumberOf_X", "Counts."\},', text)  # a const reference is an in-argument
    assert "Family text" not in text and "iHidden" not in text


def test_generator_notes_replace_the_derived_line_and_must_name_a_method(generate):
    result, text = generate(HEADER, "iRead_X: returns a pair.\n")
    assert result.returncode == 0, result.stderr
    assert r"Python: returns a pair." in text and "out-arguments" not in text
    result, _ = generate(HEADER, "iGone: stale note\n")
    assert result.returncode != 0 and "iGone" in result.stderr
