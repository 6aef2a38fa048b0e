#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the pages of the HTML reference from the Markdown files of the tree.

    gen-doc-pages.py ROOT OUTPUT_DIR

OUTPUT_DIR/mainpage.md is the README's opening paragraphs and its "Using the
library" section, followed by a list of the guides; every docs/*.md and the
change log become a page of their own. The files are written as GitHub shows
them, so links are put into the reference's own form here: a link to another
page (or to a heading in one) becomes a reference to that page or heading,
a link to a file that is not a page names the file, and every heading gets
the id GitHub gives it, prefixed with its page's name.
"""

import pathlib
import re
import sys

LINK = re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")


def slug(text):
    """The anchor GitHub makes of a heading."""
    text = re.sub(r"[`*_]", "", text).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def page_id(path, root):
    name = path.relative_to(root).as_posix()
    return "index" if name == "README.md" else "page-" + pathlib.Path(name).stem.lower()


def outside_code(lines):
    """Yields (index, line, in_code) for each line; fenced blocks are code."""
    fenced = False
    for index, line in enumerate(lines):
        if FENCE.match(line):
            fenced = not fenced
            yield index, line, True
            continue
        yield index, line, fenced


def rewrite_links(line, source, root, pages):
    def replace(match):
        text, target = match.group(1), match.group(2)
        if re.match(r"^[a-z]+:", target):
            return match.group(0)
        path_part, _, anchor = target.partition("#")
        resolved = (source.parent / path_part).resolve() if path_part else source.resolve()
        if resolved in pages:
            label = pages[resolved] if not anchor else f"{pages[resolved]}-{anchor}"
            if resolved.name == "README.md" and anchor:
                label = f"readme-{anchor}"
            return f'@ref {label} "{text}"'
        shown = resolved.relative_to(root).as_posix() if resolved.is_relative_to(root) else target
        return text if text.strip("`") == shown else f"{text} (`{shown}`)"
    return LINK.sub(replace, line)


def escape_code_spans(line):
    """A backslash in a code span is written twice, so Doxygen reads no command."""
    return re.sub(r"`[^`]*`", lambda m: m.group(0).replace("\\", "\\\\"), line)


def page_text(path, root, pages, first_id, text=None):
    lines = (path.read_text(encoding="utf-8") if text is None else text).splitlines()
    prefix = pages[path.resolve()]
    out = []
    first = True
    for _, line, code in outside_code(lines):
        if code:
            out.append(line)
            continue
        heading = HEADING.match(line)
        if heading:
            ident = first_id if first else f"{prefix}-{slug(heading.group(2))}"
            first = False
            line = f"{heading.group(1)} {heading.group(2)} {{#{ident}}}"
        out.append(escape_code_spans(rewrite_links(line, path, root, pages)))
    return "\n".join(out) + "\n"


def readme_sections(readme):
    """The title and opening paragraphs, and the "Using the library" section."""
    text = readme.read_text(encoding="utf-8")
    parts = re.split(r"(?m)^(?=## )", text)
    using = [p for p in parts if p.startswith("## Using the library")]
    if not using:
        raise SystemExit("README.md has no '## Using the library' section")
    return parts[0], using[0]


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    root, output = pathlib.Path(argv[1]).resolve(), pathlib.Path(argv[2])
    guides = sorted((root / "docs").glob("*.md")) + [root / "CHANGELOG.md"]
    pages = {path.resolve(): page_id(path, root) for path in guides}
    pages[(root / "README.md").resolve()] = "index"
    output.mkdir(parents=True, exist_ok=True)
    for old in output.glob("*.md"):
        old.unlink()

    for path in guides:
        (output / path.name).write_text(page_text(path, root, pages, pages[path.resolve()]), encoding="utf-8")

    opening, using = readme_sections(root / "README.md")
    readme = (root / "README.md").resolve()
    text = page_text(readme, root, {**pages, readme: "readme"}, "index", opening + using)
    text = text.replace("{#index}", "", 1)  # the main page's title needs no id
    titles = []
    for path in guides:
        heading = next(l for l in path.read_text(encoding="utf-8").splitlines() if l.startswith("# "))
        title = heading[2:].strip().replace("`", "")
        titles.append(f"- @ref {pages[path.resolve()]} \"{title}\" (`{path.relative_to(root)}`)")
    text += "\n## Guides {#readme-guides}\n\n" + "\n".join(titles) + "\n\n" + \
        "The class is VantrelXML (`VantrelXML.h`); the C functions are in vantrelxml_c.h.\n"
    (output / "mainpage.md").write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
