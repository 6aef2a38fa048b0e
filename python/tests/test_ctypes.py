# SPDX-License-Identifier: MIT
"""The shared library through its C interface with ctypes alone.

No extension module is imported: this is what any plain FFI (ctypes, C#
P/Invoke, MATLAB loadlibrary) sees of the library.
"""

import ctypes
import os
import pathlib
import re

import pytest

HERE = pathlib.Path(__file__).resolve().parent
STATION = HERE / "fixtures" / "station.xml"

c_text_out = ctypes.POINTER(ctypes.c_char_p)


@pytest.fixture(scope="module")
def lib():
    path = os.environ.get("VANTRELXML_LIBRARY")
    if not path:
        pytest.skip("VANTRELXML_LIBRARY is not set (the tests are meant to run from ctest)")
    lib = ctypes.CDLL(path)
    lib.vx_document_new.restype = ctypes.c_void_p
    lib.vx_document_new.argtypes = []
    lib.vx_document_free.restype = None
    lib.vx_document_free.argtypes = [ctypes.c_void_p]
    lib.vx_sGetLastErrormsg.restype = ctypes.c_char_p
    lib.vx_sGetLastErrormsg.argtypes = [ctypes.c_void_p]
    lib.vx_iLoad_XML_File.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
    lib.vx_iRead_SystemGroup_Parameter.argtypes = [
        ctypes.c_void_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, c_text_out, c_text_out]
    lib.vx_iRead_SystemInformationGroup_Parameter.argtypes = [
        ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, c_text_out, c_text_out]
    lib.vx_iEdit_SystemGroup_Parameter.argtypes = [
        ctypes.c_void_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_char_p]
    lib.vx_iGetAllResults.argtypes = [
        ctypes.c_void_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
        ctypes.POINTER(ctypes.POINTER(ctypes.c_double)), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    return lib


@pytest.fixture
def doc(lib):
    handle = lib.vx_document_new()
    assert handle
    assert lib.vx_iLoad_XML_File(handle, b"", str(STATION).encode()) == 1, lib.vx_sGetLastErrormsg(handle)
    yield handle
    lib.vx_document_free(handle)


def read_system_entry(lib, doc, selector):
    attributes, value = ctypes.c_char_p(), ctypes.c_char_p()
    rc = lib.vx_iRead_SystemGroup_Parameter(doc, 1, b"Pressure", 1, selector,
                                            ctypes.byref(attributes), ctypes.byref(value))
    return rc, attributes.value, value.value


def test_every_declared_function_is_exported(lib):
    header = pathlib.Path(os.environ["VANTRELXML_C_HEADER"]).read_text()
    names = re.findall(r"\nVX_API [^(]*?\b(vx_\w+)\(", header)
    assert len(names) == 146
    missing = [name for name in names if not hasattr(lib, name)]
    assert missing == []


def test_an_entry_is_read_and_edited(lib, doc):
    assert read_system_entry(lib, doc, b"Name=Max") == (1, b"Name=Max,Unit=bar", b"10")
    assert lib.vx_iEdit_SystemGroup_Parameter(doc, 1, b"Pressure", 1, b"Name=Max", b"12.5") == 1
    assert read_system_entry(lib, doc, b"Name=Max") == (1, b"Name=Max,Unit=bar", b"12.5")


def test_values_come_as_iso_8859_1(lib, doc):
    attributes, value = ctypes.c_char_p(), ctypes.c_char_p()
    rc = lib.vx_iRead_SystemInformationGroup_Parameter(doc, b"Site", 1, b"Name=Town",
                                                       ctypes.byref(attributes), ctypes.byref(value))
    assert rc == 0
    assert value.value == "Zürich".encode("latin-1")


def test_a_missing_entry_reports_code_and_text(lib, doc):
    assert read_system_entry(lib, doc, b"Name=Nothing") == (-10004, b"", b"")
    assert lib.vx_sGetLastErrormsg(doc) == b"NO_XML_STRUCTURE_ELEMENT:"


def test_result_table_is_row_major(lib, doc):
    cells = ctypes.POINTER(ctypes.c_double)()
    rows, columns = ctypes.c_int(), ctypes.c_int()
    rc = lib.vx_iGetAllResults(doc, 1, b"Run", 1, b"Data", 1, ctypes.byref(cells), ctypes.byref(rows),
                               ctypes.byref(columns))
    assert (rc, rows.value, columns.value) == (1, 3, 2)
    assert [cells[i] for i in range(6)] == [0.0, 2.5, 0.5, 2500.0, 0.0, -4.0]


def test_null_handle_and_null_pointers_are_refused(lib, doc):
    value = ctypes.c_char_p()
    assert lib.vx_iRead_SystemGroup_Parameter(None, 1, b"Pressure", 1, b"Name=Max", None, ctypes.byref(value)) == -10002
    assert lib.vx_iRead_SystemGroup_Parameter(doc, 1, None, 1, b"Name=Max", ctypes.byref(value), ctypes.byref(value)) == -10002
    assert lib.vx_sGetLastErrormsg(doc) == b"UNEXPECTED_ERROR:"
    assert lib.vx_sGetLastErrormsg(None) == b""
