#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compiles and runs every C# example of docs/dotnet.md.

    doc_examples.py DOC MCS MONO ASSEMBLY_DIR EXAMPLE WORK_DIR

Each ```csharp block is a whole program; it is compiled against the built
Vantrel.Xml.dll and run in WORK_DIR beside a copy of EXAMPLE
(pump-station.xml). A ```text block right after it is the output the
program must print, line for line."""

import os
import re
import shutil
import subprocess
import sys

BLOCK = re.compile(r"```(\w+)\n(.*?)```", re.S)


def examples(text):
    """[(code, expected output or None)] in document order."""
    blocks = [(m.group(1), m.group(2), m.start(), m.end()) for m in BLOCK.finditer(text)]
    found = []
    for i, (language, body, _, end) in enumerate(blocks):
        if language != "csharp":
            continue
        expected = None
        if i + 1 < len(blocks) and blocks[i + 1][0] == "text" and not text[end:blocks[i + 1][2]].strip():
            expected = blocks[i + 1][1]
        found.append((body, expected))
    return found


def main(argv):
    doc, mcs, mono, assembly_dir, example, work = argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for name in ("Vantrel.Xml.dll", "Vantrel.Xml.dll.config"):
        shutil.copy(os.path.join(assembly_dir, name), work)
    shutil.copy(example, work)
    with open(doc, encoding="utf-8") as f:
        found = examples(f.read())
    if not found:
        print("FAIL no C# examples in " + doc, file=sys.stderr)
        return 1
    failures = 0
    for number, (code, expected) in enumerate(found, 1):
        source = os.path.join(work, "Example%d.cs" % number)
        program = os.path.join(work, "Example%d.exe" % number)
        with open(source, "w", encoding="utf-8") as f:
            f.write(code)
        build = subprocess.run([mcs, "-nologo", "-warn:4", "-warnaserror+", "-r:Vantrel.Xml.dll", "-r:System.Core.dll",
                                "-out:" + program, source], cwd=work, capture_output=True, text=True, check=False)
        if build.returncode != 0:
            print("FAIL example %d does not compile:\n%s%s" % (number, build.stdout, build.stderr), file=sys.stderr)
            failures += 1
            continue
        run = subprocess.run([mono, program], cwd=work, capture_output=True, text=True, check=False)
        if run.returncode != 0:
            print("FAIL example %d exits with %d:\n%s%s" % (number, run.returncode, run.stdout, run.stderr), file=sys.stderr)
            failures += 1
        elif expected is not None and run.stdout != expected:
            print("FAIL example %d prints:\n%s\ninstead of:\n%s" % (number, run.stdout, expected), file=sys.stderr)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
