# SPDX-License-Identifier: MIT
"""scripts/spdx-heads on a small git tree: which files get the licence line,
where it goes, that a second run changes nothing, and what --check says.

    spdx_heads_test.py SOURCE_TREE
"""

import pathlib
import subprocess
import sys
import tempfile

LINE = "SPDX-License-Identifier: MIT"
# (path, text before, text after the run)
CASES = [
    ("src/a.cpp", "// Does a.\nint a;\n", f"// {LINE}\n// Does a.\nint a;\n"),
    ("include/b.h", "/* C header */\n", f"// {LINE}\n/* C header */\n"),
    ("tools/run.py", "#!/usr/bin/env python3\nprint(1)\n", f"#!/usr/bin/env python3\n# {LINE}\nprint(1)\n"),
    ("pkg/mod.py", '"""Docstring."""\n', f'# {LINE}\n"""Docstring."""\n'),
    ("CMakeLists.txt", "project(x)\n", f"# {LINE}\nproject(x)\n"),
    ("cmake/x.cmake.in", "@PACKAGE_INIT@\n", f"# {LINE}\n@PACKAGE_INIT@\n"),
    ("scripts/tool", "#!/usr/bin/env bash\necho\n", f"#!/usr/bin/env bash\n# {LINE}\necho\n"),
    ("win/crlf.cpp", "int c;\r\n", f"// {LINE}\r\nint c;\r\n"),
    # already named (another licence too), data and generated files: untouched
    ("src/done.cpp", f"// Head.\n// {LINE}\nint d;\n", f"// Head.\n// {LINE}\nint d;\n"),
    ("src/other.h", "// SPDX-License-Identifier: Apache-2.0\n", "// SPDX-License-Identifier: Apache-2.0\n"),
    ("examples/doc.xml", "<a/>\n", "<a/>\n"),
    ("tests/fixtures/x.cpp", "int f;\n", "int f;\n"),
    ("python/vantrelxml/_vantrelxml.pyi", "x: int\n", "x: int\n"),
    ("notes/README", "plain words\n", "plain words\n"),
]


def main(source):
    script = [sys.executable, str(pathlib.Path(source) / "scripts/spdx-heads")]
    failures = []
    with tempfile.TemporaryDirectory(prefix="vantrelxml-spdx-") as scratch:
        root = pathlib.Path(scratch)
        for name, before, _ in CASES:
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_bytes(before.encode())
        (root / "scripts/tool").chmod(0o755)
        subprocess.run(["git", "-C", scratch, "init", "-q"], check=True)
        subprocess.run(["git", "-C", scratch, "add", "."], check=True)

        check = subprocess.run([*script, "--check", "--root", scratch], capture_output=True, text=True)
        lacking = {name for name, before, after in CASES if before != after}
        listed = {line.strip() for line in check.stderr.splitlines()[1:]}
        if check.returncode != 1 or listed != lacking:
            failures.append(f"--check before: status {check.returncode}, listed {sorted(listed)}")
        for name, before, _ in CASES:
            if (root / name).read_bytes() != before.encode():
                failures.append(f"--check changed {name}")

        for run in ("first", "second"):
            subprocess.run([*script, "--root", scratch], check=True, capture_output=True)
            for name, _, after in CASES:
                got = (root / name).read_bytes().decode()
                if got != after:
                    failures.append(f"{run} run, {name}: {got!r}, expected {after!r}")
        if not (root / "scripts/tool").stat().st_mode & 0o100:
            failures.append("the run dropped the executable bit of scripts/tool")

        check = subprocess.run([*script, "--check", "--root", scratch], capture_output=True, text=True)
        if check.returncode != 0:
            failures.append(f"--check after: status {check.returncode}\n{check.stderr}")
    if failures:
        sys.exit("\n".join(failures))
    print("spdx-heads: every case headed as expected, idempotent")


if __name__ == "__main__":
    main(sys.argv[1])
