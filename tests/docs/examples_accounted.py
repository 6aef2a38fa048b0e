# SPDX-License-Identifier: MIT
"""Every fenced example of the README and of docs/*.md is run by a test, or
says why not.

    examples_accounted.py SOURCE_DIR

The line right before each opening fence must be one of
  <!-- example: run by TEST -->        TEST: a test some CMake file adds, or
                                       a check tests/docs/TEST.py that make
                                       windows (scripts/windows) runs
  <!-- example: run by TEST: NOTE -->  NOTE: how the test runs it
  <!-- example: not run: REASON -->
A ```text block right after a block that a test runs (only blank lines
between) is that block's output, which the same test compares. So a new
example fails here until it is given a test or a reason.
"""

import pathlib
import re
import sys

RUN = re.compile(r"<!-- example: run by ([\w.]+)(?:: \S.*)? -->")
NOT_RUN = re.compile(r"<!-- example: not run: \S.* -->")


def declared_tests(source):
    names = set()
    for path in list(source.rglob("CMakeLists.txt")) + list(source.rglob("*.cmake")):
        if "build" in path.relative_to(source).parts[:1]:
            continue
        names.update(re.findall(r"add_test\(\s*NAME\s+([\w.]+)", path.read_text(encoding="utf-8")))
    # The checks of the Windows installs, which make windows runs.
    windows = source / "scripts" / "windows"
    names.update(re.findall(r"^[^#\n]*\btests/docs/(\w+)\.py\b", windows.read_text(encoding="utf-8"), re.M))
    return names


def main(source):
    source = pathlib.Path(source)
    tests = declared_tests(source)
    guides = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    problems, count = [], 0
    for guide in guides:
        lines = guide.read_text(encoding="utf-8").split("\n")
        inside = False
        last_run_end = None  # the closing fence of the last block a test runs
        for i, line in enumerate(lines):
            if not line.lstrip().startswith("```"):
                continue
            inside = not inside
            if not inside:
                if last_run_end == -1:
                    last_run_end = i
                continue
            count += 1
            where = f"{guide.relative_to(source)}:{i + 1}"
            mark = lines[i - 1].strip() if i > 0 else ""
            run = RUN.fullmatch(mark)
            follows_run = last_run_end is not None and not "".join(lines[last_run_end + 1:i]).strip()
            last_run_end = None
            if run:
                last_run_end = -1
                if run.group(1) not in tests:
                    problems.append(f"{where}: no test named {run.group(1)} is added")
            elif line.strip() == "```text" and follows_run:
                pass
            elif not NOT_RUN.fullmatch(mark):
                problems.append(f"{where}: an example that no test runs and no comment explains")
        if inside:
            problems.append(f"{guide.relative_to(source)}: a block is not closed")
    if count == 0:
        sys.exit("no examples found: the guides were not read")
    if problems:
        sys.exit("\n".join(problems))
    print(f"{count} examples, each run by a test or marked with why not")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
