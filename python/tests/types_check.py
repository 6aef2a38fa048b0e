# SPDX-License-Identifier: MIT
"""Checks the package's types with mypy: the package itself (its stubs and
annotations) and the examples of docs/python.md as a program using it.

    types_check.py MYPY PACKAGE_PARENT GUIDE

Exits with mypy's status. With MYPY empty (no mypy installed) the stubs are
only compiled, so that at least their syntax is checked."""

import doctest
import os
import pathlib
import py_compile
import subprocess
import sys
import tempfile


def main(mypy, package_parent, guide):
    if not mypy:
        for stub in pathlib.Path(package_parent, "vantrelxml").glob("*.pyi"):
            py_compile.compile(str(stub), cfile=os.devnull, doraise=True)
        print("mypy is not installed: the stubs were only compiled")
        return
    examples = doctest.DocTestParser().get_examples(pathlib.Path(guide).read_text(encoding="utf-8"))
    if not examples:
        sys.exit(f"no examples in {guide}")
    with tempfile.TemporaryDirectory(prefix="vantrelxml-types-") as scratch:
        program = pathlib.Path(scratch) / "guide_examples.py"
        program.write_text("".join(example.source for example in examples), encoding="utf-8")
        env = {k: v for k, v in os.environ.items() if k not in ("LD_PRELOAD", "PYTHONPATH")}
        env["MYPYPATH"] = package_parent
        common = [mypy, "--no-incremental", "--cache-dir", os.path.join(scratch, "cache"), "--strict",
                  "--python-executable", sys.executable]
        status = 0
        for target in (["-p", "vantrelxml"], [str(program)]):
            print("+", " ".join(common + target), flush=True)
            status |= subprocess.run(common + target, env=env, cwd=package_parent).returncode
        sys.exit(status)


if __name__ == "__main__":
    main(*sys.argv[1:4])
