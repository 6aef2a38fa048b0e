# SPDX-License-Identifier: MIT
"""The XML documents a guide shows are valid, and in the form the library
saves.

    check_xml_examples.py TOOL GUIDE [XMLLINT SCHEMA]

Every ```xml block marked, on the line before it, with
<!-- example: run by docs.xml_examples --> is written to a scratch file;
`vantrelxml validate` must call it valid, `vantrelxml format --check` must
find it in the saved form, and, given XMLLINT, it must pass SCHEMA.
"""

import pathlib
import subprocess
import sys
import tempfile

MARK = "<!-- example: run by docs.xml_examples -->"


def documents(guide):
    lines = pathlib.Path(guide).read_text(encoding="utf-8").split("\n")
    found = []
    for i, line in enumerate(lines):
        if line.strip() != MARK:
            continue
        if i + 1 >= len(lines) or lines[i + 1].strip() != "```xml":
            sys.exit(f"{guide}:{i + 1}: the mark is not right before an xml block")
        end = next(k for k in range(i + 2, len(lines)) if lines[k].startswith("```"))
        found.append((i + 3, "\n".join(lines[i + 2:end]) + "\n"))
    return found


def main(tool, guide, xmllint=None, schema=None):
    found = documents(guide)
    tool = str(pathlib.Path(tool).resolve())
    schema = str(pathlib.Path(schema).resolve()) if schema else None
    if not found:
        sys.exit(f"{guide}: no block is marked {MARK}")
    failures = []
    with tempfile.TemporaryDirectory(prefix="vantrelxml-xml-") as scratch:
        for line, text in found:
            path = pathlib.Path(scratch) / f"example-{line}.xml"
            path.write_text(text, encoding="utf-8")
            checks = [[tool, "validate", path.name], [tool, "format", "--check", path.name]]
            if xmllint:
                checks.append([xmllint, "--noout", "--nonet", "--schema", schema, path.name])
            for check in checks:
                run = subprocess.run(check, cwd=scratch, capture_output=True, text=True, check=False)
                if run.returncode != 0:
                    failures.append(f"{guide}:{line}: {' '.join(check[1:])}: status {run.returncode}\n"
                                    f"{run.stdout}{run.stderr}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{pathlib.Path(guide).name}: {len(found)} documents valid and in the saved form")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    main(*sys.argv[1:])
