# SPDX-License-Identifier: MIT
"""Runs the ctypes example of docs/windows.md with this system's Python and
the built shared library: the DLL's path in the CDLL call is the one thing
replaced (by LIBRARY); C:\\data is a directory of that name in the scratch
working directory, holding EXAMPLE, which the library on Linux finds as the
relative path C:\\data/pump-station.xml. The block must print what the
```text block after it shows.

    run_windows_ctypes.py GUIDE LIBRARY EXAMPLE
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

HEADING = "### Python (ctypes)"
DLL = r'r"C:\vantrelxml\bin\vantrelxml.dll"'


def main(guide, library, example):
    text = pathlib.Path(guide).read_text(encoding="utf-8")
    at = ("\n" + text).find(f"\n{HEADING}\n")
    found = re.search(r"```python\n(.*?)```\n\s*```text\n(.*?)```", text[at:], re.S) if at >= 0 else None
    if not found:
        sys.exit(f"{guide}: no python block with its output under '{HEADING}'")
    script, wanted = found.groups()
    if DLL not in script:
        sys.exit(f"{guide}: the ctypes example no longer loads {DLL}")
    script = script.replace(DLL, repr(str(pathlib.Path(library).resolve())))
    with tempfile.TemporaryDirectory(prefix="vantrelxml-windows-ctypes-") as scratch:
        data = pathlib.Path(scratch) / "C:\\data"
        data.mkdir()
        shutil.copy(example, data)
        (pathlib.Path(scratch) / "example.py").write_text(script, encoding="utf-8")
        run = subprocess.run([sys.executable, "example.py"], cwd=scratch, capture_output=True, text=True, check=False)
    if run.returncode != 0 or run.stdout != wanted:
        sys.exit(f"status {run.returncode}\n--- got:\n{run.stdout}{run.stderr}\n--- the guide shows:\n{wanted}")
    print("docs/windows.md's ctypes example prints what the guide shows")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
