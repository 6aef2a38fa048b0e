# SPDX-License-Identifier: MIT
"""Runs the shell examples of a guide, one command at a time, with the built
tool first on PATH, in a scratch directory holding a copy of the example
document.

    run_shell_examples.py TOOL EXAMPLE_DOCUMENT GUIDE HEADING [COPY]

Runs the first ```sh block under the heading "## HEADING" of GUIDE. Each
command must exit 0, or N where the comment above it ends in "(status N)",
and must write nothing to standard error; a block that runs no command fails.
COPY is where the copy of the example lies in the scratch directory (by
default its own name at the top), for commands that name it by a path.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


def block_under(guide, heading):
    text = pathlib.Path(guide).read_text(encoding="utf-8")
    at = text.find(f"\n## {heading}\n")
    if at < 0:
        sys.exit(f"{guide}: no heading '## {heading}'")
    found = re.search(r"```sh\n(.*?)```", text[at:], re.S)
    if not found:
        sys.exit(f"{guide}: no shell block under '## {heading}'")
    return found.group(1).splitlines()


def main(tool, example, guide, heading, copy=None):
    steps, status = [], 0
    for line in block_under(guide, heading):
        if line.startswith("#"):
            found = re.search(r"\(status (\d+)\b", line)
            status = int(found.group(1)) if found else 0
        elif line.strip():
            steps.append((line, status))
    if not steps:
        sys.exit(f"{guide}: the block under '## {heading}' runs nothing")
    failures = []
    with tempfile.TemporaryDirectory(prefix="vantrelxml-examples-") as scratch:
        bin_dir = pathlib.Path(scratch) / "bin"
        bin_dir.mkdir()
        (bin_dir / "vantrelxml").symlink_to(pathlib.Path(tool).resolve())
        work = pathlib.Path(scratch) / "work"
        work.mkdir()
        target = work / (copy or pathlib.Path(example).name)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(example, target)
        env = {**os.environ, "PATH": f"{bin_dir}{os.pathsep}{os.environ.get('PATH', '')}"}
        for command, wanted in steps:
            run = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=work, env=env,
                                 capture_output=True, text=True)
            if run.returncode != wanted or run.stderr:
                failures.append(f"{command}\n  status {run.returncode} (wanted {wanted})\n  {run.stderr.strip()}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{pathlib.Path(guide).name}, {heading}: every command gave its status")


if __name__ == "__main__":
    main(*sys.argv[1:6])
