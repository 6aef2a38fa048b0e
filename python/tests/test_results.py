# SPDX-License-Identifier: MIT
"""Result tables: rows of floats from the binding and from the document layer."""

import sys

import pytest

import vantrelxml

# The station's Data group: two Header groups make two columns; six cells
# make three rows; "not a number" reads as 0 and 2.5e3 as 2500.
STATION_ROWS = [[0.0, 2.5], [0.5, 2500.0], [0.0, -4.0]]


def test_get_all_results_returns_rows_of_floats(raw):
    result, rows = raw.iGetAllResults(1, "Run", 1, "Data", 1)
    assert result == 1
    assert rows == STATION_ROWS
    assert all(type(cell) is float for row in rows for cell in row)


def test_get_all_results_failures_return_empty_rows(raw):
    assert raw.iGetAllResults(1, "Run", 1, "Data", 7) == (-10004, [])
    assert raw.sGetLastErrormsg() == "NO_XML_STRUCTURE_ELEMENT:"


def test_get_all_results_writes_the_text_table(raw, tmp_path):
    target = tmp_path / "Ergebnis-ü.txt"
    assert raw.iGetAllResults(1, "Run", 1, "Data", 1, str(target)) == 1
    # Each cell as it is written, one blank after it and one more between cells.
    assert target.read_bytes() == b"0  2.5 \n0.5  2.5e3 \nnot a number  -4 "


def test_document_layer_table_is_a_list_of_rows(document):
    table = document.structure(1).result("Run", 1).table("Data", 1, strict=False)
    assert isinstance(table, list)
    assert table == STATION_ROWS
    assert table.shape == (3, 2)


def test_table_as_numpy_when_numpy_is_there(document):
    numpy = pytest.importorskip("numpy")
    array = document.structure(1).result("Run", 1).table(strict=False).as_numpy()
    assert array.dtype == numpy.float64
    assert array.shape == (3, 2)
    assert array.tolist() == STATION_ROWS


def test_table_as_numpy_without_numpy_says_so(document, monkeypatch):
    monkeypatch.setitem(sys.modules, "numpy", None)  # makes "import numpy" fail
    table = document.structure(1).result("Run", 1).table(strict=False)
    with pytest.raises(ImportError, match="needs NumPy"):
        table.as_numpy()
    assert table == STATION_ROWS  # the rows themselves need nothing


def test_empty_table_has_shape_zero_by_zero():
    assert vantrelxml.Table().shape == (0, 0)
