#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the raw C# class VantrelXML of the .NET binding.

    gen-dotnet-raw.py TABLE C_HEADER CLASS_HEADER NEW_DOCUMENT OUTPUT

TABLE is src/c_interface/FunctionTable.h, the one list of the C functions:
every VX_FUNCTION line becomes one P/Invoke declaration and one method of
the C# class, with the C++ method's name and argument order, so the C
interface and the .NET binding cannot drift apart. The few functions that
the table names as "written out in Functions.cpp" are taken from C_HEADER
(include/vantrelxml_c.h), which declares every function.

CLASS_HEADER is include/VantrelXML.h: the doc comment of the C++ method (the
overload the C function calls) becomes the C# method's XML doc comment, as
the Python docstrings are made (gen-method-docs.py).

NEW_DOCUMENT is src/document/Diagnosis.cpp: the text of a new document, which the
command-line tool's `new` and the Python module write too, becomes
NewDocument.Text(toolType), so all of them start from the same document.

OUTPUT is the C# source; it is rewritten only when its text changes.
"""

import os
import re
import runpy
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))


class _Namespace:
    """The functions of gen-method-docs.py (a script, not an importable module)."""

    def __init__(self, names):
        self.__dict__.update(names)


METHOD_DOCS = _Namespace(runpy.run_path(os.path.join(HERE, "gen-method-docs.py")))


def split_top(text, sep=","):
    """Splits at `sep` outside (), <> and {}."""
    depth, current, parts = 0, "", []
    for ch in text:
        if ch in "(<{":
            depth += 1
        elif ch in ")>}":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


def inner(text):
    """The text inside the outer parentheses of `text`."""
    return text[text.index("(") + 1:text.rindex(")")]


def table_entries(table_text):
    """[(result, name, c parameters, member, arguments)] in table order."""
    text = re.sub(r"//[^\n]*", "", table_text)
    entries = []
    at = 0
    while True:
        at = text.find("VX_FUNCTION(", at)
        if at < 0:
            return entries
        start = at + len("VX_FUNCTION")
        depth = 0
        for end in range(start, len(text)):
            depth += text[end] == "("
            depth -= text[end] == ")"
            if depth == 0:
                break
        fields = split_top(text[start + 1:end])
        if len(fields) != 5:
            raise SystemExit("VX_FUNCTION with %d fields near: %s" % (len(fields), text[at:at + 80]))
        entries.append(tuple(" ".join(f.split()) for f in fields))
        at = end


def written_out(table_text):
    """Names (after vx_) that the table says Functions.cpp writes out."""
    return re.findall(r"//\s*vx_(\w+): written out in Functions\.cpp", table_text)


def header_prototypes(header_text):
    """{name after vx_: (result, parameter text)} of every declared function."""
    text = re.sub(r"/\*.*?\*/", "", header_text, flags=re.S)
    found = {}
    for match in re.finditer(r"VX_API\s+([\w\s\*]+?)\s*\bvx_(\w+)\s*\(([^;]*)\)\s*;", text):
        found[match.group(2)] = (" ".join(match.group(1).split()), " ".join(match.group(3).split()))
    return found


def parameters(c_parameters):
    """[(C type, name)] without the handle."""
    result = []
    for parameter in split_top(c_parameters):
        parameter = parameter.replace(" *", "*").replace("* ", "*")
        match = re.match(r"^(.*?)(\w+)$", parameter)
        c_type, name = match.group(1).strip(), match.group(2)
        c_type = c_type.replace("*", " *").replace("  ", " ").replace(" *", "*").strip()
        if c_type != "vx_document*":
            result.append((c_type.replace("const char*const", "const char* const"), name))
    return result


def argument_kinds(arguments, parameter_list, default):
    """{parameter name: how it carries a C++ reference} from the table's
    argument list: out, inOut, entries, table or tableInOut; plain names
    are absent. `default` is used for pointers of written-out functions."""
    kinds = {}
    if arguments is None:
        counted = False
        for c_type, name in parameter_list:
            if counted:
                kinds[name], counted = "count", False
            elif c_type == "const char* const**":
                kinds[name], counted = default, True
            elif c_type.endswith("*") and c_type != "const char*":
                kinds[name] = "out"
        return kinds
    for argument in split_top(inner("(" + arguments + ")") if not arguments.startswith("(") else inner(arguments)):
        match = re.match(r"^(\w+)\((.*)\)$", argument)
        if match:
            names = [n.strip() for n in match.group(2).split(",")]
            kinds[names[0]] = match.group(1)
            for other in names[1:]:
                kinds[other] = "count"
    return kinds


def cpp_name(member):
    match = re.search(r"&V::(\w+)", member)
    return match.group(1)


def overload_signature(member):
    """The parameter types of overload<int(...)>, normalised; None without one."""
    match = re.match(r"^overload<[^(]*\((.*)\)>\(", member)
    if not match:
        return None
    return [normal_type(t) for t in split_top(match.group(1))]


def normal_type(cpp_type):
    cpp_type = " ".join(cpp_type.replace("&", " & ").split())
    for alias, full in (
        ("Entries", "std::vector<std::string>"),
        ("TextTable", "std::vector<std::vector<std::string>>"),
        ("NumberTable", "std::vector<std::vector<double>>"),
    ):
        cpp_type = re.sub(r"\b%s\b" % alias, full, cpp_type)
    return cpp_type.replace(" ", "")


def declared_types(declaration):
    """Normalised parameter types of a C++ declaration."""
    text = declaration[declaration.index("(") + 1:declaration.rindex(")")]
    types = []
    for parameter in split_top(text):
        if not parameter:
            continue
        types.append(normal_type(re.sub(r"\s*\b\w+$", "", parameter.split("=")[0].strip())))
    return types


def class_methods(header_text):
    """{C++ name: [(comment lines, declaration)]} of the public and protected
    sections, in declaration order."""
    body = header_text.split("public:", 1)[1].split("private:", 1)[0]
    public, protected = body.split("protected:", 1)
    methods = {}
    for section in (public, protected):
        for name, comment, declaration in METHOD_DOCS.public_methods("public:" + section):
            methods.setdefault(name, []).append((comment, declaration))
    return methods


def doc_of(methods, name, member, is_first):
    overloads = methods.get(name)
    if not overloads:
        raise SystemExit("VantrelXML.h declares no method %s" % name)
    wanted = overload_signature(member)
    if wanted is None:
        return overloads[0][0]
    for comment, declaration in overloads:
        if declared_types(declaration) == wanted:
            return comment
    raise SystemExit("no overload of %s in VantrelXML.h takes %s" % (name, wanted))


CS_KEYWORDS = {"base", "object", "string", "out", "ref", "in", "params", "event", "fixed", "checked", "lock"}


def cs_name(name):
    return "@" + name if name in CS_KEYWORDS else name


class Parameter:
    """One C# parameter and the pieces of code that carry it across."""

    def __init__(self, declaration, native, before, after, call):
        self.declaration = declaration  # in the C# method's signature
        self.native = native  # in the P/Invoke signature (may be several)
        self.before = before  # lines before the native call
        self.after = after  # lines after it (copying out)
        self.call = call  # in the native call's argument list


def cs_parameters(parameter_list, kinds):
    """[Parameter] for the C# method, pairing pointers with their counts."""
    result = []
    i = 0
    while i < len(parameter_list):
        c_type, name = parameter_list[i]
        kind = kinds.get(name)
        n = cs_name(name)
        if kind == "count":
            i += 1
            continue
        if c_type in ("int", "double", "float") and not kind:
            if re.match(r"^b[A-Z]", name):
                result.append(Parameter("bool " + n, ["int " + n], [], [], n + " ? 1 : 0"))
            else:
                result.append(Parameter(c_type + " " + n, [c_type + " " + n], [], [], n))
        elif c_type == "const char*":
            result.append(Parameter("string " + n, ["byte[] " + n], ["var " + n + "_ = In(" + n + ");"],
                                    [], n + "_"))
        elif c_type == "char*":
            result.append(Parameter("ref string " + n, ["byte[] " + n],
                                    ["var " + n + "_ = In(" + n + ");"],
                                    [n + " = Latin1.FromBuffer(" + n + "_);"], n + "_"))
        elif c_type == "const char**" and kind == "out":
            result.append(Parameter("out string " + n, ["out IntPtr " + n], [],
                                    [n + " = Latin1.FromNative(" + n + "_);"], "out " + n + "_"))
            result[-1].before = ["IntPtr " + n + "_;"]
        elif c_type == "const char**" and kind == "inOut":
            result.append(Parameter("ref string " + n, ["ref IntPtr " + n],
                                    ["var " + n + "_ = texts.Text(In(" + n + "));"],
                                    [n + " = Latin1.FromNative(" + n + "_);"], "ref " + n + "_"))
        elif c_type == "int*" and kind == "out":
            result.append(Parameter("out int " + n, ["out int " + n], [], [], "out " + n))
        elif c_type == "const char* const*" and kind == "entries":
            count = parameter_list[i + 1][1]
            result.append(Parameter("string[] " + n, ["IntPtr " + n, "int " + count],
                                    ["var " + n + "_ = texts.List(" + n + ", \"" + n + "\");"], [],
                                    n + "_, " + n + ".Length"))
        elif c_type == "const char* const**" and kind in ("entries", "entriesOut"):
            count = parameter_list[i + 1][1]
            if kind == "entries":
                decl, before = "ref string[] " + n, ["var " + n + "_ = texts.List(" + n + ", \"" + n + "\");",
                                                     "var " + count + "_ = " + n + ".Length;"]
            else:
                decl, before = "out string[] " + n, ["var " + n + "_ = IntPtr.Zero;", "var " + count + "_ = 0;"]
            result.append(Parameter(decl, ["ref IntPtr " + n, "ref int " + count], before,
                                    [n + " = Latin1.FromNativeList(" + n + "_, " + count + "_);"],
                                    "ref " + n + "_, ref " + count + "_"))
        elif c_type == "const double**" and kind == "table":
            rows, columns = parameter_list[i + 1][1], parameter_list[i + 2][1]
            result.append(Parameter("out double[,] " + n, ["out IntPtr " + n, "out int " + rows, "out int " + columns],
                                    ["IntPtr " + n + "_;", "int " + rows + "_, " + columns + "_;"],
                                    [n + " = Cells.FromNative(" + n + "_, " + rows + "_, " + columns + "_);"],
                                    "out " + n + "_, out " + rows + "_, out " + columns + "_"))
        elif c_type == "const double**" and kind == "tableInOut":
            rows, columns = parameter_list[i + 1][1], parameter_list[i + 2][1]
            result.append(Parameter("ref double[,] " + n, ["ref IntPtr " + n, "ref int " + rows, "ref int " + columns],
                                    ["var " + n + "_ = texts.Numbers(" + n + ", \"" + n + "\");",
                                     "var " + rows + "_ = " + n + ".GetLength(0);",
                                     "var " + columns + "_ = " + n + ".GetLength(1);"],
                                    [n + " = Cells.FromNative(" + n + "_, " + rows + "_, " + columns + "_);"],
                                    "ref " + n + "_, ref " + rows + "_, ref " + columns + "_"))
        elif c_type == "const char* const**" and kind == "tableInOut":
            rows, columns = parameter_list[i + 1][1], parameter_list[i + 2][1]
            result.append(Parameter("ref string[,] " + n, ["ref IntPtr " + n, "ref int " + rows, "ref int " + columns],
                                    ["var " + n + "_ = texts.Grid(" + n + ", \"" + n + "\");",
                                     "var " + rows + "_ = " + n + ".GetLength(0);",
                                     "var " + columns + "_ = " + n + ".GetLength(1);"],
                                    [n + " = Latin1.FromNativeGrid(" + n + "_, " + rows + "_, " + columns + "_);"],
                                    "ref " + n + "_, ref " + rows + "_, ref " + columns + "_"))
        else:
            raise SystemExit("no C# form for the C parameter %s %s (%s)" % (c_type, name, kind))
        i += 1
    return result


# What the C function returns where the C++ method returns something else
# (vantrelxml_c.h says so for these).
C_RESULTS = {
    "Create_Default_ParameterVector": "Returns the number of entries; the list itself goes to vEntries.",
    "remove_trailling_white_char": "Returns 1; the text is changed in place.",
    "remove_leading_white_char": "Returns 1; the text is changed in place.",
    "sGetLastErrormsg": "Returns the text (a copy).",
    "sget_VantrelXML_Version": "Returns the text (a copy).",
    "sget_XSD_Version": "Returns the text (a copy).",
}


def xml_doc(comment_lines, parameter_names, c_name, indent):
    """The /// lines of a C# method from the C++ comment."""
    text = METHOD_DOCS.plain_text(comment_lines)
    summary, rest = [], []
    for line in text:
        (rest if rest or line.startswith("Returns ") or re.match(r"^-?\d+: ", line) else summary).append(line)
    lines = ["<summary>"] + [escape(l) for l in summary] + ["</summary>"]
    for declaration in parameter_names:
        words = declaration.split()
        name = words[-1].lstrip("@")
        if words[0] == "out":
            role = "Receives the C++ out-argument %s (a copy)." % name
        elif words[0] == "ref":
            role = "The C++ in-out argument %s: read on entry, replaced by a copy of what the call leaves." % name
        else:
            role = "The C++ argument %s." % name
        lines.append('<param name="%s">%s</param>' % (name, escape(role)))
    returns = [escape(l) for l in rest] or [escape(C_RESULTS.get(c_name, "The C function's result."))]
    lines += ["<returns>"] + returns + ["</returns>"]
    lines.append("<remarks>Calls the C function <c>vx_%s</c>.</remarks>" % c_name)
    return [indent + "/// " + l if l else indent + "///" for l in lines]


def generate(table_text, c_header_text, class_header_text, new_document_text):
    prototypes = header_prototypes(c_header_text)
    methods = class_methods(class_header_text)
    functions = []
    for result, name, c_parameters, member, arguments in table_entries(table_text):
        functions.append((name, result, parameters(inner(c_parameters)), cpp_name(member), member, arguments))
    for name in written_out(table_text):
        result, c_parameters = prototypes[name]
        functions.append((name, result, parameters(c_parameters), name, "&V::" + name, None))
    declared = set(prototypes) - {"document_new", "document_free"}
    made = {f[0] for f in functions}
    if declared != made:
        raise SystemExit("the table and vantrelxml_c.h differ: %s" % sorted(declared ^ made))

    natives, members = [], []
    for name, result, parameter_list, cpp, member, arguments in functions:
        kinds = argument_kinds(arguments, parameter_list, "entriesOut")
        cs = cs_parameters(parameter_list, kinds)
        native_result = "IntPtr" if result == "const char*" else "int"
        native_parameters = ", ".join(["DocumentHandle doc"] + [p for c in cs for p in c.native])
        natives.append("        [DllImport(Library, EntryPoint = \"vx_%s\", CallingConvention = CallingConvention.Cdecl)]"
                       % name)
        natives.append("        internal static extern %s vx_%s(%s);" % (native_result, name, native_parameters))
        names = [p.declaration for p in cs]
        doc = doc_of(methods, cpp, member, True)
        public_result = "string" if result == "const char*" else "int"
        body = []
        uses_texts = any("texts." in line for p in cs for line in p.before)
        indent = "            "
        if uses_texts:
            body.append(indent + "using (var texts = new NativeTexts())")
            body.append(indent + "{")
            indent += "    "
        body.append(indent + "lock (gate)")
        body.append(indent + "{")
        inner_indent = indent + "    "
        for p in cs:
            body += [inner_indent + line for line in p.before]
        call = "NativeMethods.vx_%s(%s)" % (name, ", ".join(["Handle"] + [p.call for p in cs]))
        if result == "const char*":
            body.append(inner_indent + "var result = Latin1.FromNative(" + call + ");")
        else:
            body.append(inner_indent + "var result = " + call + ";")
        for p in cs:
            body += [inner_indent + line for line in p.after]
        if name == "sGetLastErrormsg":
            body.append(inner_indent + "return ErrorText(result);")
        elif result == "const char*":
            body.append(inner_indent + "return result;")
        else:
            body.append(inner_indent + "return Answered(result);")
        body.append(indent + "}")
        if uses_texts:
            body.append("            }")
        refused = [p.declaration.split()[-1] for p in cs
                   if "string" in p.declaration.split()[-2] and not p.declaration.startswith("out ")]
        members.append("")
        members += xml_doc(doc, names, name, "        ")
        members.append("        [CFunction(\"vx_%s\")]" % name)
        members.append("        public %s %s(%s)" % (public_result, cs_name(cpp), ", ".join(p.declaration for p in cs)))
        members.append("        {")
        if refused:
            members.append("            if (!Latin1.CanHold(%s))" % ", ".join(refused))
            members.append("            {")
            if public_result == "string":
                members.append("                Refuse();")
                members.append("                return \"\";")
            else:
                members += ["                " + line for line in refuse_outs(cs)]
                members.append("                return Refuse();")
            members.append("            }")
        members += body
        members.append("        }")

    out = [
        "// Generated by scripts/gen-dotnet-raw.py from src/c_interface/FunctionTable.h,",
        "// include/vantrelxml_c.h and include/VantrelXML.h; do not edit.",
        "using System;",
        "using System.Runtime.InteropServices;",
        "",
        "namespace Vantrel.Xml",
        "{",
        "    internal static partial class NativeMethods",
        "    {",
    ] + natives + [
        "    }",
        "",
        "    public sealed partial class VantrelXML",
        "    {",
    ] + members[1:] + [
        "    }",
        "",
    ] + new_document_method(new_document_text) + [
        "}",
        "",
    ]
    return "\n".join(out)


def new_document_method(new_document_text):
    """The C# method that builds the new-document text of Diagnosis.cpp."""
    body = new_document_text.split("newDocumentText(", 1)[1]
    body = body.split("return", 1)[1].split(";", 1)[0]
    pieces = []
    for match in re.finditer(r'"((?:[^"\\]|\\.)*)"|quotedAttributeText\((\w+)\)', body):
        if match.group(1) is not None:
            pieces.append('"' + match.group(1) + '"')
        else:
            pieces.append("QuotedAttribute(%s)" % match.group(2))
    if not any(p.startswith("QuotedAttribute") for p in pieces):
        raise SystemExit("Diagnosis.cpp: no quotedAttributeText(toolType) in newDocumentText")
    return [
        "    internal static partial class NewDocument",
        "    {",
        "        /// <summary>The text of a new document whose system tool group has the type.</summary>",
        "        internal static string Text(string toolType)",
        "        {",
        "            return " + "\n                   + ".join(pieces) + ";",
        "        }",
        "    }",
        "",
    ]


def refuse_outs(cs):
    """Out-arguments must be set before an early return."""
    lines = []
    for p in cs:
        parts = p.declaration.split()
        if parts[0] == "out":
            value = {"string": "\"\"", "int": "0", "double[,]": "new double[0, 0]", "string[]": "new string[0]"}
            lines.append("%s = %s;" % (parts[-1], value[parts[1]]))
    return lines


def main(argv):
    if len(argv) != 6:
        raise SystemExit(__doc__)
    table, c_header, class_header, new_document, output = argv[1:]
    texts = []
    for path in (table, c_header, class_header, new_document):
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())
    text = generate(*texts)
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
