# SPDX-License-Identifier: MIT
"""Writes the type stub of the extension module from the module itself and
the public header.

    make_stubs.py HEADER [OUTPUT]

Parameter names and types come from pybind11's signatures of the built
module (importable as vantrelxml._vantrelxml); what a method returns as a
tuple, (rc, out values...), comes from the out-arguments (non-const
references) of the C++ overloads with the same number of in-arguments.
Without OUTPUT the stub goes to standard output; the test stub_check
compares it with the stub in the package, so the two stay the same."""

import re
import sys

import vantrelxml._vantrelxml as extension

OUT_TYPES = {"std::string&": "str", "int&": "int", "std::vector<std::vector<double>>&": "list[list[float]]"}
SIGNATURE = re.compile(r"^(\w+)\((.*)\) -> (.+)$")
PATH_TYPE = "str | bytes | os.PathLike[str] | os.PathLike[bytes]"


def header_overloads(header_text):
    """{method name: [(number of in-arguments, [out types])]} of the class's public part."""
    public = header_text.split("protected:")[0]
    overloads = {}
    for name, params in re.findall(r"\b(?:int|std::string|bool)\s+(\w+)\(([^)]*)\)\s*;", public):
        ins, outs = 0, []
        for param in filter(None, (p.strip() for p in params.split(","))):
            kind = re.sub(r"\s+\w+$", "", param).replace(" ", "")
            if kind.endswith("&") and not kind.startswith("const"):
                outs.append(OUT_TYPES[kind])
            else:
                ins += 1
        overloads.setdefault(name, []).append((ins, outs))
    return overloads


def python_type(text):
    text = text.replace("vantrelxml._vantrelxml.", "")
    return text.replace("str | bytes | os.PathLike", PATH_TYPE)


def stub_lines(name, doc, overloads):
    signatures = [line for line in doc.splitlines() if SIGNATURE.match(re.sub(r"^\d+\. ", "", line))]
    signatures = [SIGNATURE.match(re.sub(r"^\d+\. ", "", line)).groups() for line in signatures]
    lines = []
    for _, params, returns in signatures:
        positional = [p for p in params.split(", *,")[0].split(", ") if p and not p.startswith("self")]
        if returns == "tuple":
            outs = sorted({tuple(o) for i, o in overloads.get(name, []) if i == len(positional) and o},
                          key=len, reverse=True)
            returns = " | ".join(f"tuple[int, {', '.join(o)}]" for o in outs) or "tuple[int, ...]"
        params = python_type(params.replace("self: vantrelxml._vantrelxml.VantrelXML", "self"))
        if len(signatures) > 1:
            lines.append("    @overload")
        lines.append(f"    def {name}({params}) -> {python_type(returns)}: ...")
    return lines


def make_stub(header_text):
    overloads = header_overloads(header_text)
    cls = extension.VantrelXML
    lines = ['"""Type stub of the compiled module (written by python/tests/make_stubs.py)."""', "",
             "import os", "from typing import Sequence, overload", "", "__version__: str", "",
             "def _new_document_text(tool_type: str) -> str: ...",
             "def _parse_address(address: str) -> list[tuple[str, str, int | None]]: ...",
             "def _address_text(segments: Sequence[tuple[str, str, int | None]]) -> str: ...",
             "def _parse_attributes(text: str) -> dict[str, str]: ...",
             "def _group_entries(document: VantrelXML, kind: str, structure_id: int = 0, element_type: str = '', "
             "element_id: int = 0, group_type: str = '', group_id: int | None = None) -> "
             "list[tuple[dict[str, str], str]] | None: ...",
             "def _faults(document: VantrelXML) -> list[tuple[int, int, str, str, str, str]]: ...",
             "def _load_failure(document: VantrelXML) -> tuple[int, int, int, str]: ...",
             "def _entries(document: VantrelXML, kind: str, structure: int = 0, element: int = 0, group: int = 0) "
             "-> list[tuple[list[tuple[str, str]], str]] | None: ...", "", "", "class VantrelXML:",
             "    def __init__(self) -> None: ..."]
    for name in sorted(n for n in vars(cls) if not n.startswith("_")):
        lines += stub_lines(name, getattr(cls, name).__doc__ or "", overloads)
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as header:
        stub = make_stub(header.read())
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w", encoding="utf-8") as output:
            output.write(stub)
    else:
        sys.stdout.write(stub)
