# SPDX-License-Identifier: MIT
"""Reading every entry of a large document: the module against lxml.

    PYTHONPATH=<build>/python python3 python/bench/read_entries.py [--structures N] [--rounds R] [--keep FILE]

Writes a document (by default 325 structures, about 720,000 entries and
57 MB: each structure with 12 entries of its own, 4 system groups of 20
entries, 24 components with 3 groups of 20, 4 controls with 2 groups of 10
and a result with 6 "Header" groups and a table of 100 x 6 cells), then
times, in the same process and in turns, the same work done both ways:

* module: vantrelxml.load() and the entries of every group of every
  structure (and of the structures themselves), as (attributes dict, value);
* lxml: etree.parse() and, for every Parameter element, (dict(attrib), text).

Both must find the same entries. The best of R rounds of each is
reported with their ratio; the goal is at most 0.5x lxml's time. Needs
lxml (Debian python3-lxml; status 77 without it); exits with status 1
when the goal is missed, or when the two ways do not find the same number
of entries.
"""

from __future__ import annotations

import argparse
import os
import sys
import tempfile
import time
from typing import Any, Callable, Dict, List, Tuple

import vantrelxml

GOAL = 0.5


def group(tag: str, attributes: str, entries: List[str], indent: str) -> List[str]:
    return [f"{indent}<Vantrel:{tag} {attributes}>"] + [indent + "  " + e for e in entries] + \
        [f"{indent}</Vantrel:{tag}>"]


def entry(name: str, unit: str, value: str, number: int = 0) -> str:
    more = f' Number="{number}"' if number else ""
    return f'<Vantrel:Parameter Name="{name}" Unit="{unit}"{more}>{value}</Vantrel:Parameter>'


def document_text(structures: int) -> str:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">',
             '  <Vantrel:SystemToolGroup TypeOfGroup="ToolSetup">',
             '    <Vantrel:Parameter Name="Project">Benchmark</Vantrel:Parameter>',
             '  </Vantrel:SystemToolGroup>',
             '  <Vantrel:GlobalParameter/>', '  <Vantrel:ProgramInformation/>', '  <Vantrel:SystemInformation/>']
    for s in range(1, structures + 1):
        lines.append(f'  <Vantrel:SystemStructure Id="{s}">')
        lines += ["    " + entry(f"Label{k}", "-", f"structure {s} label {k}") for k in range(12)]
        lines.append("    <Vantrel:SystemBlock>")
        for g in range(1, 5):
            lines += group("SystemGroup", f'Id="{g}" TypeOfGroup="Pressure{g}"',
                           [entry(f"P{k}", "bar", f"{s * 0.01 + k:.3f}") for k in range(20)], "      ")
        for c in range(1, 25):
            lines.append(f'      <Vantrel:Component Id="{c}" TypeOfComponent="Pump">')
            for g in range(1, 4):
                lines += group("ComponentGroup", f'Id="{g}" TypeOfGroup="Curve{g}"',
                               [entry("Head", "m", f"{60 - k * 0.5:.2f}", k + 1) for k in range(20)], "        ")
            lines.append("      </Vantrel:Component>")
        lines.append("    </Vantrel:SystemBlock>")
        lines.append("    <Vantrel:ControlBlock>")
        for c in range(1, 5):
            lines.append(f'      <Vantrel:Control Id="{c}" TypeOfControl="PID">')
            for g in range(1, 3):
                lines += group("ControlGroup", f'TypeOfGroup="Gains{g}"',
                               [entry(f"K{k}", "-", f"{k * 0.25:.2f}") for k in range(10)], "        ")
            lines.append("      </Vantrel:Control>")
        lines.append("    </Vantrel:ControlBlock>")
        lines.append("    <Vantrel:ResultBlock>")
        lines.append('      <Vantrel:Result Id="1" TypeOfResult="StartUp">')
        for h in range(1, 7):
            lines += group("ResultGroup", f'Id="{h}" TypeOfGroup="Header"', [entry(f"C{h}", "s", "")], "        ")
        cells = [f'<Vantrel:Parameter Row="{r}" Column="{c}">{r * 0.5 + c:.2f}</Vantrel:Parameter>'
                 for r in range(1, 101) for c in range(1, 7)]
        lines += group("ResultGroup", 'Id="1" TypeOfGroup="Data"', cells, "        ")
        lines.append("      </Vantrel:Result>")
        lines.append("    </Vantrel:ResultBlock>")
        lines.append("  </Vantrel:SystemStructure>")
    lines.append("</Vantrel:SystemTool>")
    return "\n".join(lines) + "\n"


Entry = Tuple[Dict[str, str], str]


def with_module(path: str) -> List[Entry]:
    doc = vantrelxml.load(path)
    found: List[Entry] = []
    for structure in doc.structures:
        found += structure.entries()
        for system_group in structure.system_groups:
            found += system_group.entries()
        for element in structure.components + structure.controls + structure.results:
            for element_group in element.groups:
                found += element_group.entries()
    return found


def with_lxml(path: str) -> List[Entry]:
    from lxml import etree
    root = etree.parse(path).getroot()
    found: List[Entry] = []
    for structure in root.iterchildren("{http://vantrel.org/Vantrel}SystemStructure"):
        for element in structure.iter("{http://vantrel.org/Vantrel}Parameter"):
            found.append((dict(element.attrib), element.text or ""))
    return found


def timed(work: Callable[[str], List[Entry]], path: str, times: List[float]) -> List[Entry]:
    start = time.perf_counter()
    found = work(path)
    times.append(time.perf_counter() - start)
    return found


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--structures", type=int, default=325)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--keep", help="write the document here and keep it")
    parser.add_argument("--no-goal", action="store_true",
                        help="report the times without judging them (builds with sanitizers)")
    args = parser.parse_args()
    try:
        import lxml  # noqa: F401
    except ImportError:
        print("read_entries.py needs lxml (Debian: python3-lxml)", file=sys.stderr)
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="vantrelxml-bench-") as scratch:
        path = args.keep or os.path.join(scratch, "large.xml")
        with open(path, "w", encoding="utf-8") as out:
            out.write(document_text(args.structures))
        size = os.path.getsize(path)
        module_times: List[float] = []
        lxml_times: List[float] = []
        found: Dict[str, Any] = {}
        for _ in range(args.rounds):
            found["module"] = timed(with_module, path, module_times)
            found["lxml"] = timed(with_lxml, path, lxml_times)
    # The document lists every structure's entries in the order the module
    # reads them, so both ways must give the same list.
    if found["module"] != found["lxml"]:
        sys.exit(f"the module found {len(found['module'])} entries, lxml {len(found['lxml'])}, "
                 "or they differ")
    ratio = min(module_times) / min(lxml_times)
    verdict = "not judged" if args.no_goal else "met" if ratio <= GOAL else "MISSED"
    print(f"load + read every entry, {size / 1e6:.1f} MB, {len(found['module'])} entries: "
          f"module {min(module_times) * 1000:.0f} ms, lxml {min(lxml_times) * 1000:.0f} ms, "
          f"{ratio:.2f}x (goal <= {GOAL}x) {verdict}")
    sys.exit(0 if args.no_goal or ratio <= GOAL else 1)


if __name__ == "__main__":
    main()
