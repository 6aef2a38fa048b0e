# SPDX-License-Identifier: MIT
"""Runs the sample sessions of a guide and compares what the tool prints.

    run_transcripts.py TOOL EXAMPLE_DOCUMENT GUIDE [FILES_DIR]

A session is a fenced block marked, on the line before it, with
<!-- example: run by docs.cli_sessions -->: lines starting with "$ " are
commands, the lines after one up to the next command what it must print
(standard output, then standard error). A line "..." stands for any number
of lines, "..." inside a line for any text. The commands of one block run in
order, in one scratch directory holding a copy of the example document (and
of every file in FILES_DIR: the other documents the guide names), with the
built tool first on PATH; a block that runs no command fails.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

MARK = "<!-- example: run by docs.cli_sessions -->"


def sessions(guide):
    lines = pathlib.Path(guide).read_text(encoding="utf-8").split("\n")
    found = []
    for i, line in enumerate(lines):
        if line.strip() != MARK:
            continue
        if i + 1 >= len(lines) or not lines[i + 1].startswith("```"):
            sys.exit(f"{guide}:{i + 1}: the mark is not right before a block")
        end = next(k for k in range(i + 2, len(lines)) if lines[k].startswith("```"))
        found.append((i + 3, lines[i + 2:end]))
    return found


def matches(got, wanted):
    """Whether the lines `got` fit the pattern lines `wanted`."""
    if not wanted:
        return not got
    if wanted[0] == "...":
        return any(matches(got[k:], wanted[1:]) for k in range(len(got) + 1))
    if not got:
        return False
    pattern = ".*".join(re.escape(part) for part in wanted[0].split("..."))
    return re.fullmatch(pattern, got[0]) is not None and matches(got[1:], wanted[1:])


def main(tool, example, guide, files_dir=None):
    blocks = sessions(guide)
    if not blocks:
        sys.exit(f"{guide}: no block is marked {MARK}")
    failures = []
    for first_line, block in blocks:
        steps = []
        for line in block:
            if line.startswith("$ "):
                steps.append((line[2:], []))
            elif steps:
                steps[-1][1].append(line)
            else:
                failures.append(f"{guide}:{first_line}: output before any command")
        if not steps:
            failures.append(f"{guide}:{first_line}: the block runs nothing")
        with tempfile.TemporaryDirectory(prefix="vantrelxml-sessions-") as scratch:
            bin_dir = pathlib.Path(scratch) / "bin"
            bin_dir.mkdir()
            (bin_dir / "vantrelxml").symlink_to(pathlib.Path(tool).resolve())
            work = pathlib.Path(scratch) / "work"
            work.mkdir()
            shutil.copy(example, work / pathlib.Path(example).name)
            for given in sorted(pathlib.Path(files_dir).iterdir()) if files_dir else []:
                shutil.copy(given, work / given.name)
            env = {**os.environ, "PATH": f"{bin_dir}{os.pathsep}{os.environ.get('PATH', '')}"}
            for command, wanted in steps:
                run = subprocess.run(["bash", "-c", command], cwd=work, env=env, capture_output=True, text=True)
                got = (run.stdout + run.stderr).split("\n")
                if got and got[-1] == "":
                    got.pop()
                if not matches(got, wanted):
                    failures.append(f"{guide}:{first_line}: $ {command}\n--- got:\n" + "\n".join(got) +
                                    "\n--- wanted:\n" + "\n".join(wanted))
    if failures:
        sys.exit("\n".join(failures))
    print(f"{pathlib.Path(guide).name}: {len(blocks)} sessions print what they show")


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    main(*sys.argv[1:])
