# SPDX-License-Identifier: MIT
"""Runs the ctypes example of docs/c.md as it stands, in a scratch directory
holding the example document, against the built shared library (found by
LD_LIBRARY_PATH, as the guide's CDLL name expects). What it prints must be
the entry as the tool reads it.

    run_python_example.py GUIDE LIBRARY_DIR TOOL EXAMPLE
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


def main(guide, library_dir, tool, example):
    text = pathlib.Path(guide).read_text(encoding="utf-8")
    at = text.find("\n## Python (ctypes)\n")
    found = re.search(r"```python\n(.*?)```", text[at:], re.S) if at >= 0 else None
    if not found:
        sys.exit(f"{guide}: no python block under '## Python (ctypes)'")
    read = subprocess.run([tool, "get", "--attributes", example, "structure=1/system=Pressure:1", "Max"],
                          capture_output=True, text=True, check=True).stdout
    attributes, value = re.split(r"\s{2,}", read.strip(), maxsplit=1)
    with tempfile.TemporaryDirectory(prefix="vantrelxml-ctypes-") as scratch:
        shutil.copy(example, pathlib.Path(scratch) / "pump-station.xml")
        (pathlib.Path(scratch) / "example.py").write_text(found.group(1), encoding="utf-8")
        env = {**os.environ, "LD_LIBRARY_PATH": library_dir}
        run = subprocess.run([sys.executable, "example.py"], cwd=scratch, env=env, capture_output=True, text=True)
    if run.returncode != 0 or run.stdout != f"{attributes} = {value}\n":
        sys.exit(f"status {run.returncode}\n--- got:\n{run.stdout}{run.stderr}\n--- wanted:\n{attributes} = {value}")
    print("docs/c.md's ctypes example prints the entry")


if __name__ == "__main__":
    main(*sys.argv[1:5])
