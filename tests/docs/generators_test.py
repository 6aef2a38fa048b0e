# SPDX-License-Identifier: MIT
"""The generators of the HTML reference, run on the tree.

    generators_test.py SOURCE_TREE

gen-c-docs.py: every C function gets the comment of the very overload it
calls, found here independently by the start of that overload's declaration
in VantrelXML.h. gen-doc-pages.py: links between pages become references to
pages or headings that exist, links to files outside the pages name the
file, and the main page holds the README's "Using the library".
"""

import pathlib
import re
import subprocess
import sys
import tempfile

# (C function, the start of the declaration of the overload it calls)
OVERLOADS = [
    ("vx_iLoad_XML_File", "int iLoad_XML_File(std::string sDirectory"),
    ("vx_sGetLastErrormsg", "std::string sGetLastErrormsg()"),
    ("vx_iNumber_to_String", "int iNumber_to_String(const double& dValue, std::string& sText, int iPrecision"),
    ("vx_iNumber_to_String_Float_NoPrecision", "int iNumber_to_String(const float& fValue, std::string& sText);"),
    ("vx_iNumber_to_String_Int_NoPrecision", "int iNumber_to_String(const int& iValue"),
    ("vx_iGetAttribute_ComponentGroup_NoGroupId",
     "int iGetAttribute_ComponentGroup(int iStructureId, std::string sComponentType, int iComponentId, int iIndex,\n"
     "                                     std::string& sGroupType);"),
    ("vx_iRead_ComponentGroup_Parameter_NoGroupId",
     "int iRead_ComponentGroup_Parameter(int iStructureId, std::string sComponentType, int iComponentId,\n"
     "                                       std::string sGroupType, std::string sParameter"),
    ("vx_underscore_iSystemGroup_Parameter", "int _iSystemGroup_Parameter("),
    ("vx_i2dresult_Double", "int i2dresult(std::vector<std::string>& vEntries, std::vector<std::vector<double>>& vTable)"),
]


def comment_above(header, declaration_start):
    at = header.index(declaration_start)
    lines = header[:at].rstrip(" ").splitlines()
    comment = []
    for line in reversed(lines):
        if not line.strip().startswith("///"):
            break
        comment.insert(0, re.sub(r"^\s*/// ?", "", line))
    return comment


def block_of(dox, function):
    found = re.search(r"/\*\* @fn [^\n]*\b" + function + r"\(.*?\*/", dox, re.S)
    return found.group(0) if found else None


def main(source):
    source = pathlib.Path(source)
    header = (source / "include/VantrelXML.h").read_text()
    failures = []
    with tempfile.TemporaryDirectory(prefix="vantrelxml-docs-") as scratch:
        out = pathlib.Path(scratch)
        subprocess.run([sys.executable, source / "scripts/gen-c-docs.py", source, out / "c.dox"], check=True)
        dox = (out / "c.dox").read_text()
        declared = re.findall(r"VX_API[^;(]*\bvx_(\w+)\s*\(", (source / "include/vantrelxml_c.h").read_text())
        undocumented = [f"vx_{n}" for n in declared if block_of(dox, f"vx_{n}") is None]
        if undocumented:
            failures.append("no comment for " + ", ".join(undocumented))
        for function, declaration in OVERLOADS:
            block = block_of(dox, function)
            expected = comment_above(header, declaration)
            if block is None or not expected:
                failures.append(f"{function}: block {block is not None}, header comment {bool(expected)}")
                continue
            text = [re.sub(r"^ \* ?", "", l) for l in block.splitlines()[1:]]
            if text[:len(expected)] != expected:
                failures.append(f"{function}: comment\n  {text[:len(expected)]}\nexpected\n  {expected}")

        subprocess.run([sys.executable, source / "scripts/gen-doc-pages.py", source, out / "pages"], check=True)
        pages = {p.name: p.read_text() for p in (out / "pages").glob("*.md")}
        expected_pages = {p.name for p in (source / "docs").glob("*.md")} | {"CHANGELOG.md", "mainpage.md"}
        if set(pages) != expected_pages:
            failures.append(f"pages {sorted(pages)}, expected {sorted(expected_pages)}")
        ids = set()
        for text in pages.values():
            ids |= set(re.findall(r"\{#([\w-]+)\}", text))
        for name, text in pages.items():
            for target in re.findall(r"@ref ([\w-]+)", text):
                if target not in ids:
                    failures.append(f"{name}: @ref {target} names no page or heading")
            plain = re.sub(r"`[^`]*`", "", text)
            for link in re.findall(r"\]\(([^)]+)\)", plain):
                if not re.match(r"^[a-z]+:", link):
                    failures.append(f"{name}: link ({link}) left in the GitHub form")
        main_page = pages.get("mainpage.md", "")
        using = (source / "README.md").read_text().split("## Using the library", 1)[1].split("\n## ", 1)[0]
        code = re.search(r"```cpp\n(.*?)```", using, re.S).group(1)
        if "## Using the library" not in main_page or code not in main_page:
            failures.append("the main page lacks the README's 'Using the library' and its example")
    if failures:
        sys.exit("\n".join(failures))
    print("reference generators: comments of the right overloads, every link resolved")


if __name__ == "__main__":
    main(sys.argv[1])
