# SPDX-License-Identifier: MIT
"""The synopsis of a guide names the tool's subcommands and options as the
tool's own help does.

    check_synopsis.py TOOL GUIDE

The synopsis is the block marked <!-- example: run by docs.cli_synopsis -->:
lines `vantrelxml SUBCOMMAND [OPTION ...] ...`, two forms of one subcommand
possibly side by side. Every subcommand that `vantrelxml help` lists must have
a line, every line must name a subcommand it lists, and every option a line
names (`--json`, `-o`) must be one that `vantrelxml help SUBCOMMAND` lists.
"""

import pathlib
import re
import subprocess
import sys

MARK = "<!-- example: run by docs.cli_synopsis -->"


def synopsis(guide):
    lines = pathlib.Path(guide).read_text(encoding="utf-8").split("\n")
    at = next((i for i, line in enumerate(lines) if line.strip() == MARK), None)
    if at is None or not lines[at + 1].startswith("```"):
        sys.exit(f"{guide}: no block is marked {MARK}")
    end = next(k for k in range(at + 2, len(lines)) if lines[k].startswith("```"))
    forms = []
    for line in lines[at + 2:end]:
        forms += [form.strip() for form in re.split(r"\s{2,}(?=vantrelxml )", line) if form.strip()]
    return forms


def help_text(tool, *words):
    run = subprocess.run([tool, "help", *words], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"vantrelxml help {' '.join(words)}: status {run.returncode}\n{run.stderr}")
    return run.stdout


def main(tool, guide):
    top = help_text(tool)
    listed = set(re.findall(r"^  ([a-z][\w-]*) {2,}", top.split("Subcommands:", 1)[1], re.M))
    if not listed:
        sys.exit("vantrelxml help lists no subcommands")
    problems, named = [], set()
    for form in synopsis(guide):
        words = form.split()
        if words[0] != "vantrelxml" or len(words) < 2:
            problems.append(f"not a command: {form}")
            continue
        if words[1].startswith("-"):
            options = set(re.findall(r"(?<![\w-])(--?[\w-]+)", top.split("Subcommands:", 1)[0]))
            subcommand = None
        else:
            subcommand = words[1]
            if subcommand not in listed:
                problems.append(f"{form}: '{subcommand}' is not a subcommand of the tool")
                continue
            named.add(subcommand)
            options = set(re.findall(r"(?<![\w-])(--?[\w-]+)", help_text(tool, subcommand).split("Options:", 1)[-1]))
        for option in re.findall(r"(?<![\w-])(--?[a-zA-Z][\w-]*)", " ".join(words[1 if subcommand is None else 2:])):
            if option not in options:
                problems.append(f"{form}: the tool's help has no option {option}")
    for missing in sorted(listed - named - {"help"}):
        problems.append(f"the synopsis has no line for '{missing}'")
    if problems:
        sys.exit("\n".join(problems))
    print(f"{len(named)} subcommands, their options as the tool's help lists them")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
