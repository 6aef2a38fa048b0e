# SPDX-License-Identifier: MIT
"""The extension's type stub matches the built module and the public header."""

import pathlib

import vantrelxml
import vantrelxml._vantrelxml as extension
from make_stubs import make_stub

STUB = pathlib.Path(vantrelxml.__file__).with_name("_vantrelxml.pyi")


def test_the_stub_is_what_the_module_and_header_give(public_header):
    assert STUB.read_text(encoding="utf-8") == make_stub(public_header.read_text(encoding="utf-8")), \
        "run python/tests/make_stubs.py include/VantrelXML.h python/vantrelxml/_vantrelxml.pyi"


def test_every_public_name_has_a_type():
    stub = STUB.read_text(encoding="utf-8")
    methods = [name for name in vars(extension.VantrelXML) if not name.startswith("_")]
    assert methods and all(f"    def {name}(" in stub for name in methods)
    assert (pathlib.Path(vantrelxml.__file__).parent / "py.typed").exists()
    for name in vantrelxml.__all__:
        assert hasattr(vantrelxml, name), name
