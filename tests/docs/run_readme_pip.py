# SPDX-License-Identifier: MIT
"""Runs the README's pip commands (the first ```sh block under "## Python")
as they stand, in the source tree (their `.`), with HOME and PYTHONUSERBASE
a scratch directory, so that `~` and anything pip would put in the user's
site are there; then uses what they installed.

    run_readme_pip.py SOURCE_DIR EXAMPLE VERSION MODULE_BUILT

pip gets no package index (PIP_NO_INDEX), as the README says it needs no
network. The block must exit 0 and print VERSION; the installed package,
imported from ~/lib/python alone, must load EXAMPLE. The build runs on at
most four processors (pip's build starts a compiler per processor it sees),
and must leave the source tree as git had it. MODULE_BUILT 0 (the CMake
build found no pybind11 or Python headers, which pip's build needs too)
skips the test with status 77.
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile

HEADING = "## Python"


def block(readme):
    text = pathlib.Path(readme).read_text(encoding="utf-8")
    at = ("\n" + text).find(f"\n{HEADING}\n")
    found = re.search(r"```sh\n(.*?)```", text[at:], re.S) if at >= 0 else None
    if not found:
        sys.exit(f"{readme}: no sh block under '{HEADING}'")
    return found.group(1)


def four_processors():
    """Keeps the build and its compilers on at most four of this process's processors."""
    allowed = sorted(os.sched_getaffinity(0))
    os.sched_setaffinity(0, allowed[:4])


def tree_state(source):
    listed = subprocess.run(["git", "-C", source, "status", "--porcelain", "--untracked-files=all"],
                            capture_output=True, text=True, check=False)
    return listed.stdout if listed.returncode == 0 else None


def main(source, example, version, module_built):
    if module_built != "1":
        print("the Python module is not built here (no pybind11 or Python headers): skipped")
        sys.exit(77)
    script = block(pathlib.Path(source) / "README.md")
    before = tree_state(source)
    with tempfile.TemporaryDirectory(prefix="vantrelxml-readme-pip-") as home:
        env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_PRELOAD", "PIP_TARGET")}
        env.update(HOME=home, PYTHONUSERBASE=str(pathlib.Path(home) / ".local"), PIP_NO_INDEX="1",
                   PIP_DISABLE_PIP_VERSION_CHECK="1", PIP_NO_CACHE_DIR="1")
        run = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", script], cwd=source, env=env,
                             capture_output=True, text=True, preexec_fn=four_processors, check=False)
        if run.returncode != 0 or run.stdout.splitlines()[-1:] != [version]:
            sys.exit(f"the README's pip commands: status {run.returncode}, wanted the last line {version}\n"
                     f"{script}--- output:\n{run.stdout}{run.stderr}")
        installed = pathlib.Path(home) / "lib" / "python"
        python = re.search(r"(\S*python3\S*) -m pip install", script)
        use = ("import vantrelxml\n"
               f"document = vantrelxml.load({str(example)!r})\n"
               "print(vantrelxml.__file__)\n"
               "print(document.structure(2).system_group('Demand', 2)['Peak'])\n")
        # -s: no user site; the package comes from ~/lib/python or nowhere.
        used = subprocess.run([python.group(1) if python else sys.executable, "-s", "-c", use], cwd=home, capture_output=True, text=True,
                              env={**env, "PYTHONPATH": str(installed)}, check=False)
        lines = used.stdout.splitlines()
        if used.returncode != 0 or len(lines) != 2 or \
                not pathlib.Path(lines[0]).resolve().is_relative_to(installed.resolve()) or lines[1] != "180":
            sys.exit(f"the package installed in ~/lib/python: status {used.returncode}\n{used.stdout}{used.stderr}")
    if tree_state(source) != before:
        sys.exit("the README's pip commands changed the source tree:\n" + (tree_state(source) or ""))
    print(f"the README's pip commands install vantrelxml {version} into ~/lib/python, which loads the example")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
