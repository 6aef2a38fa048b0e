# SPDX-License-Identifier: MIT
"""Shared fixtures: the example document, the C++ edit helper, the header."""

import os
import pathlib
import shutil

import pytest

import vantrelxml

HERE = pathlib.Path(__file__).resolve().parent
STATION = HERE / "fixtures" / "station.xml"


@pytest.fixture
def station_path(tmp_path):
    """A private copy of the station document."""
    path = tmp_path / "station.xml"
    shutil.copyfile(STATION, path)
    return path


@pytest.fixture
def raw(station_path):
    """The bare binding with the station document loaded."""
    doc = vantrelxml.VantrelXML()
    assert doc.iLoad_XML_File("", str(station_path)) == 1, doc.sGetLastErrormsg()
    return doc


@pytest.fixture
def document(station_path):
    return vantrelxml.load(station_path)


def _from_environment(name):
    value = os.environ.get(name)
    if not value:
        pytest.skip(f"{name} is not set (the tests are meant to run from ctest)")
    return pathlib.Path(value)


@pytest.fixture
def same_edits_helper():
    return _from_environment("VANTRELXML_SAME_EDITS")


@pytest.fixture
def public_header():
    return _from_environment("VANTRELXML_HEADER")


EXAMPLE = HERE.parent.parent / "examples" / "pump-station.xml"


@pytest.fixture
def example():
    """The shipped example document, loaded."""
    return vantrelxml.load(EXAMPLE)


@pytest.fixture
def tool():
    """The command-line tool."""
    return _from_environment("VANTRELXML_TOOL")
