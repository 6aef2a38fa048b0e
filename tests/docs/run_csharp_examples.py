# SPDX-License-Identifier: MIT
"""Compiles and runs the C# examples of the README and the guides with Mono.

    run_csharp_examples.py MCS MONO ASSEMBLY_DIR LIBRARY_DIR EXAMPLE WORK_DIR GUIDE...

Runs every ```csharp block marked, on the line before it, with
<!-- example: run by docs.csharp_examples --> (a note may follow the name
after a colon). A block with a Main method is a whole program; any other is
the body of one, given `using System;`. Each is compiled against the built
Vantrel.Xml.dll and run in WORK_DIR, which holds copies of the assembly and
of EXAMPLE (pump-station.xml), also as examples/pump-station.xml and in a
directory named C:\\data, the Windows path a guide's program names; the
library is found in LIBRARY_DIR (P/Invoke's "vantrelxml" and
"vantrelxml.dll" both resolve to libvantrelxml.so there). The program must
exit 0, and print what a ```text block right after it shows, line for line.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

MARK = re.compile(r"<!-- example: run by docs\.csharp_examples(?:: .*)? -->")


def examples(guide):
    """[(line, code, expected output or None)] of the marked blocks."""
    lines = pathlib.Path(guide).read_text(encoding="utf-8").split("\n")
    found = []
    for i, line in enumerate(lines):
        if not MARK.fullmatch(line.strip()):
            continue
        if i + 1 >= len(lines) or lines[i + 1].strip() != "```csharp":
            sys.exit(f"{guide}:{i + 1}: the mark is not right before a csharp block")
        end = next(k for k in range(i + 2, len(lines)) if lines[k].startswith("```"))
        code = "\n".join(lines[i + 2:end]) + "\n"
        expected = None
        after = end + 1
        while after < len(lines) and not lines[after].strip():
            after += 1
        if after < len(lines) and lines[after].strip() == "```text":
            close = next(k for k in range(after + 1, len(lines)) if lines[k].startswith("```"))
            expected = "\n".join(lines[after + 1:close]) + "\n"
        found.append((i + 3, code, expected))
    return found


def program(code):
    """A whole program, or the body of one wrapped in a Main method."""
    if re.search(r"\bstatic\s+(?:void|int)\s+Main\s*\(", code):
        return code
    body = "".join("        " + line + "\n" if line.strip() else "\n" for line in code.splitlines())
    return "using System;\n\nstatic class Fragment {\n    static void Main() {\n" + body + "    }\n}\n"


def main(mcs, mono, assembly_dir, library_dir, example, work, *guides):
    work = pathlib.Path(work)
    shutil.rmtree(work, ignore_errors=True)
    for place in (work, work / "examples", work / "C:\\data"):
        place.mkdir(parents=True)
        shutil.copy(example, place)
    for name in ("Vantrel.Xml.dll", "Vantrel.Xml.dll.config"):
        shutil.copy(pathlib.Path(assembly_dir) / name, work)
    library_dir = str(pathlib.Path(library_dir).resolve())
    env = {**os.environ, "LD_LIBRARY_PATH": os.pathsep.join(filter(None, [library_dir, os.environ.get("LD_LIBRARY_PATH")]))}
    failures, count = [], 0
    for guide in guides:
        for line, code, expected in examples(guide):
            count += 1
            where = f"{guide}:{line}"
            source = work / f"Example{count}.cs"
            exe = work / f"Example{count}.exe"
            source.write_text(program(code), encoding="utf-8")
            build = subprocess.run([mcs, "-nologo", "-warn:4", "-warnaserror+", "-r:Vantrel.Xml.dll",
                                    "-r:System.Core.dll", f"-out:{exe}", str(source)],
                                   cwd=work, capture_output=True, text=True, check=False)
            if build.returncode != 0:
                failures.append(f"{where}: does not compile:\n{build.stdout}{build.stderr}")
                continue
            run = subprocess.run([mono, str(exe)], cwd=work, env=env, capture_output=True, text=True, check=False)
            if run.returncode != 0:
                failures.append(f"{where}: exits with {run.returncode}:\n{run.stdout}{run.stderr}")
            elif expected is not None and run.stdout != expected:
                failures.append(f"{where}: prints\n{run.stdout}instead of\n{expected}")
    if count == 0:
        sys.exit("no block is marked to be run by docs.csharp_examples")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{count} C# examples compile and run")


if __name__ == "__main__":
    if len(sys.argv) < 8:
        sys.exit(__doc__)
    main(*sys.argv[1:])
