# SPDX-License-Identifier: MIT
"""The README's C++ example is examples/edit-entry.cpp, which the
installed-package test builds and runs; the two must not drift apart.

    readme_example_test.py SOURCE_TREE
"""

import pathlib
import re
import sys


def main(source):
    source = pathlib.Path(source)
    readme = (source / "README.md").read_text(encoding="utf-8")
    using = readme.split("## Using the library", 1)[1]
    found = re.search(r"```cpp\n(.*?)```", using, re.S)
    if not found:
        sys.exit("README.md: no C++ block under 'Using the library'")
    program = (source / "examples/edit-entry.cpp").read_text(encoding="utf-8")
    body = program[program.index("#include"):]
    if found.group(1) != body:
        sys.exit("README.md's C++ example differs from examples/edit-entry.cpp (after its head comment)")
    print("README's example is examples/edit-entry.cpp")


if __name__ == "__main__":
    main(sys.argv[1])
