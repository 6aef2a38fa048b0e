#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the reference comments of the C interface from the class's comments.

    gen-c-docs.py ROOT OUTPUT

Every function of include/vantrelxml_c.h calls one method of the class (one
overload of it), as src/c_interface/FunctionTable.h says. OUTPUT, a Doxygen
input file, gets one block per function: the `///` comment of that method in
include/VantrelXML.h, a link to it and the lifetime rule of the texts the
function hands out. The header's own opening comment becomes the file's
description, and the handle functions keep the comment the header gives them.
Since the text is made from the class's comments whenever the reference is
built, the C reference cannot drift from the C++ one.

Fails, naming it, on a function whose method it cannot find.
"""

import pathlib
import re
import sys

C_DECLARATION = re.compile(r"VX_API\s+([^;]*?)\bvx_(\w+)\s*\(([^;]*?)\)\s*;", re.S)
CPP_NAME = re.compile(r"\b(~?\w+)\s*\(")


def split_parameters(inside):
    depth, current, parameters = 0, "", []
    for ch in inside:
        depth += ch in "<("
        depth -= ch in ">)"
        if ch == "," and depth == 0:
            parameters.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parameters.append(current.strip())
    return parameters


def parameter_name(parameter):
    words = re.findall(r"\w+", parameter.split("=")[0])
    return words[-1] if words else ""


def parameter_type(parameter):
    """The type of a parameter without its name or spaces: 'conststd::string&'."""
    text = parameter.split("=")[0].strip()
    text = re.sub(r"\b\w+\s*$", "", text) if len(re.findall(r"\w+", text)) > 1 else text
    return re.sub(r"\s+", "", text)


def class_methods(header):
    """{name: [(comment lines, parameter names, parameter types)]} in declaration order."""
    body = header.split("class VANTRELXML_API VantrelXML", 1)[1].split("private:", 1)[0]
    methods = {}
    comment = []
    lines = body.splitlines()
    i = 0
    while i < len(lines):
        stripped = lines[i].strip()
        i += 1
        if stripped.startswith("/// @name"):
            while i < len(lines) and lines[i].strip() != "///@{":
                i += 1
            i += 1
            comment = []
            continue
        if stripped.startswith("///@"):
            comment = []
            continue
        if stripped.startswith("///"):
            text = stripped[3:]
            comment.append(text[1:] if text.startswith(" ") else text)
            continue
        found = CPP_NAME.search(stripped)
        if found and comment and not stripped.startswith("//"):
            declaration = stripped
            while ";" not in declaration and i < len(lines):
                declaration += " " + lines[i].strip()
                i += 1
            inside = declaration[declaration.index("(") + 1:declaration.rindex(")")]
            parameters = split_parameters(inside)
            methods.setdefault(found.group(1), []).append(
                (comment, [parameter_name(p) for p in parameters], [parameter_type(p) for p in parameters]))
        comment = []
    return methods


def table_members(table, aliases):
    """{C name after vx_: (method name, overload parameter types or None)}."""
    members = {}
    for entry in re.finditer(r"VX_FUNCTION\((.*?)\)\s*$", table, re.S | re.M):
        text = entry.group(1)
        name = re.match(r"[^,]+,\s*(\w+)", text).group(1)
        method = re.search(r"&V::(\w+)", text).group(1)
        signature = re.search(r"overload<\s*\w+\s*\((.*?)\)\s*>", text, re.S)
        types = [re.sub(r"\s+", "", expand(t, aliases)) for t in split_parameters(signature.group(1))] \
            if signature else None
        members[name] = (method, types)
    return members


def type_aliases(source):
    """{alias: type} of the `using X = ...;` lines the table's types are written with."""
    return {name: re.sub(r"\s+", "", value) for name, value in re.findall(r"using\s+(\w+)\s*=\s*([^;]+);", source)}


def expand(type_text, aliases):
    for name, value in aliases.items():
        type_text = re.sub(rf"\b{name}\b", value, type_text)
    return type_text


def written_out_method(c_name, methods):
    """The method of a function Functions.cpp writes out: its own name, spelt out."""
    cpp = "_" + c_name[len("underscore_"):] if c_name.startswith("underscore_") else c_name
    return cpp if cpp in methods else None


def pick_overload(overloads, types, c_names):
    if types is not None:
        for overload in overloads:
            if overload[2] == types:
                return overload
        raise SystemExit(f"no overload with the parameters ({', '.join(types)})")
    if len(overloads) == 1:
        return overloads[0]
    # The same parameter names as the C function, in order, pick the overload.
    best = max(overloads, key=lambda o: (sum(n in c_names for n in o[1]), -abs(len(o[1]) - len(c_names))))
    return best


def c_comment_text(comment):
    """The text of a /* ... */ comment, one string per line."""
    lines = []
    for line in comment.strip()[2:-2].splitlines():
        line = line.strip()
        lines.append(line[1:].strip() if line.startswith("*") else line)
    while lines and not lines[0]:
        lines.pop(0)
    while lines and not lines[-1]:
        lines.pop()
    return lines


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    root, output = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    c_header = (root / "include/vantrelxml_c.h").read_text(encoding="utf-8")
    methods = class_methods((root / "include/VantrelXML.h").read_text(encoding="utf-8"))
    aliases = type_aliases((root / "src/c_interface/Functions.cpp").read_text(encoding="utf-8"))
    members = table_members((root / "src/c_interface/FunctionTable.h").read_text(encoding="utf-8"), aliases)

    # The first block comment, below any line comments (the licence line).
    opening = c_comment_text(re.match(r"(?:\s*//[^\n]*\n)*\s*(/\*.*?\*/)", c_header, re.S).group(1))
    blocks = ["/** @file vantrelxml_c.h",
              f" * @brief {opening[0]}",
              " *",
              " * The functions of the class VantrelXML for C: each is documented with the",
              " * method it calls. The rules that hold for all of them:",
              " * @verbatim"]
    blocks += [f" {line}".rstrip() for line in opening[1:]]
    blocks += [" @endverbatim", " */", ""]

    missing = []
    for found in C_DECLARATION.finditer(c_header):
        result, name, inside = found.group(1).strip(), found.group(2), " ".join(found.group(3).split())
        declaration = f"{result} vx_{name}({inside})".replace("* ", "* ").strip()
        c_names = [parameter_name(p) for p in split_parameters(inside)]
        before = c_header[:found.start()].rstrip()
        if name.startswith("document_"):
            # The handle functions: the comment right above them in the header.
            own = re.search(r"/\*((?:(?!\*/).)*)\*/\s*$", before, re.S)
            text = c_comment_text(own.group(0)) if own else []
            blocks += [f"/** @fn {declaration}"] + [f" * {line}".rstrip() for line in text] + [" */", ""]
            continue
        method, types = members.get(name, (written_out_method(name, methods), None))
        if method is None or method not in methods:
            missing.append(f"vx_{name}")
            continue
        comment, _, _ = pick_overload(methods[method], types, c_names)
        lines = [f"/** @fn {declaration}"]
        lines += [f" * {line}".rstrip() for line in comment]
        lines.append(" *")
        lines.append(f" * The C form of VantrelXML::{method}(): the handle @p doc comes first, texts are")
        lines.append(" * ISO-8859-1 and NUL-terminated, and a text, list or table handed out stays")
        refused = '""' if "char" in result else "-10002"
        lines.append(f" * valid until the next call on @p doc. A NULL handle or pointer gives {refused}.")
        lines.append(f" * @see VantrelXML::{method}")
        lines += [" */", ""]
        blocks += lines
    if missing:
        raise SystemExit("no method found for " + ", ".join(missing))
    blocks.append("/** @typedef vx_document\n * One document: the handle of one VantrelXML object. */\n")
    text = "\n".join(blocks)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
