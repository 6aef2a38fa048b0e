#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the Python docstrings of the raw VantrelXML class from the header.

    gen-method-docs.py HEADER NOTES OUTPUT

HEADER is include/VantrelXML.h: every public method's doc comment (the
`///` lines right above its declaration) becomes its docstring, so the C++
reference and the Python one cannot drift apart. Overloads share one
docstring: the first overload's comment, then the first line of each other
overload whose comment differs. A method with out-arguments gets a line that
says how Python returns them, "(rc, attributes, value)", unless NOTES says
otherwise.

NOTES holds the few facts that only the Python binding has (bytes accepted,
a keyword that picks an overload): lines "methodName: text"; "#" starts a
comment line. A note replaces the derived Python line.

OUTPUT is a C++ header with the table `vxpy::generated::kMethodDocs`.
"""

import re
import sys

DECLARATION = re.compile(r"^\s*(?:virtual\s+)?[\w:<>,\s]*?\b(~?\w+)\s*\(")
COMMAND_WORDS = {"@p ": "", "@c ": "", "@ref ": ""}


def python_name(cpp_name):
    """sGroupType -> group_type, iGroupId -> group_id, sXML -> xml."""
    name = re.sub(r"^[a-z](?=[A-Z])", "", cpp_name)
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()


def out_arguments(declaration):
    """The names of the non-const reference parameters, in order."""
    inside = declaration[declaration.index("(") + 1:declaration.rindex(")")]
    depth, current, parameters = 0, "", []
    for ch in inside:
        depth += ch == "<"
        depth -= ch == ">"
        if ch == "," and depth == 0:
            parameters.append(current)
            current = ""
        else:
            current += ch
    parameters.append(current)
    names = []
    for parameter in (p.strip() for p in parameters):
        if "&" in parameter and not parameter.startswith("const"):
            names.append(re.findall(r"\w+", parameter)[-1])
    return names


def plain_text(comment_lines):
    """The comment as docstring text: Doxygen commands become words."""
    out = []
    for line in comment_lines:
        for command, word in COMMAND_WORDS.items():
            line = line.replace(command, word)
        line = re.sub(r"^@return\s+", "Returns ", line)
        line = re.sub(r"^@retval\s+(\S+)\s+", r"\1: ", line)
        line = re.sub(r"^@note\s+", "Note: ", line)
        if out and line.startswith(" ") and not line.startswith("  -"):
            out[-1] += " " + line.strip()  # a continued @return or @retval
        else:
            out.append(line.strip())
    return out


def first_sentence(text_lines):
    """The brief of a comment: its first sentence, which may span lines."""
    words = []
    for line in text_lines:
        if line.startswith("Returns ") or re.match(r"^-?\d+: ", line):
            break
        words.append(line)
    return re.split(r"(?<=\.)\s", " ".join(words), maxsplit=1)[0]


def public_methods(header_text):
    """[(name, comment lines, declaration)] of the public section, in order."""
    public = header_text.split("public:", 1)[1].split("protected:", 1)[0]
    methods = []
    comment = []
    lines = public.splitlines()
    i = 0
    while i < len(lines):
        stripped = lines[i].strip()
        i += 1
        if stripped.startswith("///@") or stripped.startswith("/// @name"):
            comment = []
            # a family comment runs until its ///@{ line
            if stripped.startswith("/// @name"):
                while i < len(lines) and lines[i].strip() != "///@{":
                    i += 1
                i += 1
            continue
        if stripped.startswith("///"):
            comment.append(stripped[3:][1:] if stripped[3:].startswith(" ") else stripped[3:])
            continue
        match = DECLARATION.match(lines[i - 1])
        if match and comment:
            declaration = stripped
            while ";" not in declaration and i < len(lines):
                declaration += " " + lines[i].strip()
                i += 1
            methods.append((match.group(1), comment, declaration))
        comment = []
    return methods


def read_notes(path):
    notes = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, text = line.split(":", 1)
            notes[name.strip()] = text.strip()
    return notes


def docstrings(header_text, notes):
    """{name: docstring} for every public method (constructor excluded)."""
    by_name = {}
    for name, comment, declaration in public_methods(header_text):
        if name in ("VantrelXML", "~VantrelXML", "operator"):
            continue
        by_name.setdefault(name, []).append((plain_text(comment), out_arguments(declaration)))
    result = {}
    for name, overloads in by_name.items():
        first_text, first_outs = overloads[0]
        paragraphs = ["\n".join(first_text)]
        others = [text for text, _ in overloads[1:] if text != first_text]
        if others:
            paragraphs.append("Other forms:\n" + "\n".join("- " + first_sentence(text) for text in others))
        if name in notes:
            paragraphs.append("Python: " + notes[name])
        elif first_outs:
            shape = ", ".join(["rc"] + [python_name(o) for o in first_outs])
            paragraphs.append("Python: the out-arguments come back after the result: (" + shape + ").")
        result[name] = "\n\n".join(paragraphs)
    unknown = sorted(set(notes) - set(result))
    if unknown:
        raise SystemExit("notes for methods the header does not declare: " + ", ".join(unknown))
    return result


def c_literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    if any(ord(ch) > 126 or ord(ch) < 32 for ch in escaped):
        raise SystemExit("a doc comment holds a character outside printable ASCII")
    return '"' + escaped + '"'


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    header, notes_path, output = argv[1:]
    with open(header, encoding="utf-8") as f:
        docs = docstrings(f.read(), read_notes(notes_path))
    lines = [
        "// Generated by scripts/gen-method-docs.py from include/VantrelXML.h; do not edit.",
        "#ifndef VANTRELXML_PY_GENERATED_METHODDOCS_H",
        "#define VANTRELXML_PY_GENERATED_METHODDOCS_H",
        "",
        "namespace vxpy {",
        "namespace generated {",
        "",
        "struct MethodDoc {",
        "    const char* name;",
        "    const char* text;",
        "};",
        "",
        "constexpr MethodDoc kMethodDocs[] = {",
    ]
    lines += ["    {" + c_literal(name) + ", " + c_literal(text) + "}," for name, text in docs.items()]
    lines += ["};", "", "}  // namespace generated", "}  // namespace vxpy", "", "#endif", ""]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return 0  # unchanged: keep the time stamp, nothing recompiles
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
