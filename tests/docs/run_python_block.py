# SPDX-License-Identifier: MIT
"""Runs a Python block of a guide as a script, in a scratch directory holding
examples/pump-station.xml, with the environment of the caller (PYTHONPATH
naming the built module). A line `print(...)  # TEXT` must print TEXT.

    run_python_block.py PYTHON GUIDE HEADING EXAMPLE

The block is the first ```python block under the heading line HEADING.
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


def main(python, guide, heading, example):
    text = pathlib.Path(guide).read_text(encoding="utf-8")
    at = ("\n" + text).find(f"\n{heading}\n")
    found = re.search(r"```python\n(.*?)```", text[at:], re.S) if at >= 0 else None
    if not found:
        sys.exit(f"{guide}: no python block under '{heading}'")
    script = found.group(1)
    wanted = [m.group(1).strip() for m in re.finditer(r"^\s*print\(.*\)\s+#\s*(.*)$", script, re.M)]
    with tempfile.TemporaryDirectory(prefix="vantrelxml-python-") as scratch:
        (pathlib.Path(scratch) / "examples").mkdir()
        shutil.copy(example, pathlib.Path(scratch) / "examples")
        (pathlib.Path(scratch) / "block.py").write_text(script, encoding="utf-8")
        run = subprocess.run([python, "block.py"], cwd=scratch, capture_output=True, text=True, check=False)
    got = run.stdout.splitlines()
    if run.returncode != 0 or got != wanted:
        sys.exit(f"{guide} '{heading}': status {run.returncode}\n--- got:\n{run.stdout}{run.stderr}\n"
                 "--- wanted:\n" + "\n".join(wanted))
    print(f"{pathlib.Path(guide).name} '{heading}': the block runs and prints what its comments say")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
