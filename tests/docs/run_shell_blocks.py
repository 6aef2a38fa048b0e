# SPDX-License-Identifier: MIT
"""Runs the shell blocks of a guide that work on the source tree, each as one
script, in a scratch copy of the parts of the tree they read.

    run_shell_blocks.py TEST SOURCE_DIR GUIDE PATH...

Runs every ```sh block marked, on the line before it, with
<!-- example: run by TEST -->, as one bash script (so a loop may span
lines), in a scratch directory holding copies of the PATHs of SOURCE_DIR
(files or directories, at the same relative places). Each block must exit
0, write nothing to standard output (the guides' checks print only what
fails) and leave the copies as they were: a generator run by a block must
write what the tree holds. A guide with no such block fails.
"""

import filecmp
import pathlib
import shutil
import subprocess
import sys
import tempfile


def blocks(guide, test):
    mark = f"<!-- example: run by {test} -->"
    lines = pathlib.Path(guide).read_text(encoding="utf-8").split("\n")
    found = []
    for i, line in enumerate(lines):
        if line.strip() != mark:
            continue
        if i + 1 >= len(lines) or lines[i + 1].strip() != "```sh":
            sys.exit(f"{guide}:{i + 1}: the mark is not right before a sh block")
        end = next(k for k in range(i + 2, len(lines)) if lines[k].startswith("```"))
        found.append((i + 3, "\n".join(lines[i + 2:end]) + "\n"))
    return found


def changed(origin, copy):
    """The files under `copy` that differ from, or are missing in, `origin`."""
    if origin.is_file():
        return [] if copy.is_file() and filecmp.cmp(origin, copy, shallow=False) else [str(copy)]
    found = []
    for path in sorted(set(p.relative_to(origin) for p in origin.rglob("*")) |
                       set(p.relative_to(copy) for p in copy.rglob("*"))):
        a, b = origin / path, copy / path
        if a.is_dir() and b.is_dir():
            continue
        if not (a.is_file() and b.is_file() and filecmp.cmp(a, b, shallow=False)):
            found.append(str(path))
    return found


def main(test, source, guide, *paths):
    found = blocks(guide, test)
    if not found:
        sys.exit(f"{guide}: no sh block is marked to be run by {test}")
    failures = []
    for line, script in found:
        with tempfile.TemporaryDirectory(prefix="vantrelxml-blocks-") as scratch:
            for path in paths:
                origin, copy = pathlib.Path(source) / path, pathlib.Path(scratch) / path
                copy.parent.mkdir(parents=True, exist_ok=True)
                if origin.is_dir():
                    shutil.copytree(origin, copy)
                else:
                    shutil.copy(origin, copy)
            run = subprocess.run(["bash", "-o", "pipefail", "-c", script], cwd=scratch, capture_output=True,
                                 text=True, check=False)
            if run.returncode != 0 or run.stdout:
                failures.append(f"{guide}:{line}: status {run.returncode}\n{run.stdout}{run.stderr}")
            for path in paths:
                touched = changed(pathlib.Path(source) / path, pathlib.Path(scratch) / path)
                if touched:
                    failures.append(f"{guide}:{line}: changed {path}: " + ", ".join(touched))
    if failures:
        sys.exit("\n".join(failures))
    print(f"{pathlib.Path(guide).name}: {len(found)} blocks run clean")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
