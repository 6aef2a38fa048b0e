# SPDX-License-Identifier: MIT
"""Runs scripts/release-tag on copies of the files that state the version,
each copy with one planted disagreement, and on a dated copy in a git
repository of its own where it must make the tag.

    release_tag_test.py SOURCE_TREE TOOL
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

FILES = ("CMakeLists.txt", "CHANGELOG.md", "pyproject.toml", "src/document/FixedTexts.h",
         "python/packaging/vantrelxml_build.py", "python/CMakeLists.txt", "tools/CMakeLists.txt")

RESOURCE_NUMBERS = """VS_VERSION_INFO VERSIONINFO
 FILEVERSION {numbers}
 PRODUCTVERSION {numbers}
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904b0"
    BEGIN
      VALUE "FileVersion", "{text}"
      VALUE "ProductVersion", "{text}"
      VALUE "LegalCopyright", "MIT licence, the VantrelXML authors"
    END
  END
END
"""
RESOURCE_VARIABLES = RESOURCE_NUMBERS.format(
    numbers="@PROJECT_VERSION_MAJOR@,@PROJECT_VERSION_MINOR@,@PROJECT_VERSION_PATCH@,0",
    text="@PROJECT_VERSION@")


def version_of(source):
    import re
    text = (source / "CMakeLists.txt").read_text()
    return re.search(r"project\(VantrelXML VERSION (\d+\.\d+\.\d+)", text).group(1)


def replace(path, old, new):
    text = path.read_text()
    if old not in text:
        raise SystemExit(f"test set-up: {old!r} not in {path}")
    path.write_text(text.replace(old, new, 1))


def fake_tool(tree, line):
    tool = tree / "fake-tool"
    tool.write_text(f"#!/bin/sh\necho '{line}'\n")
    tool.chmod(0o755)
    return str(tool)


def main(source, tool):
    source = pathlib.Path(source)
    version = version_of(source)
    major, minor, patch = version.split(".")
    other = f"{major}.{int(minor) + 1}.0"
    numbers = f"{major},{minor},{patch},0"
    # (name, change to the copy, tool to pass or None, words the refusal must hold; [] = agrees)
    cases = [
        ("the tree as it is", lambda t: None, tool, []),
        ("CMake moves on alone", lambda t: replace(t / "CMakeLists.txt", f"VERSION {version}", f"VERSION {other}"),
         None, ["FixedTexts.h", "CHANGELOG.md"]),
        ("change log names another release", lambda t: replace(t / "CHANGELOG.md", f"## [{version}]", f"## [{other}]"),
         None, ["CHANGELOG.md", other]),
        ("an Unreleased section above is skipped",
         lambda t: replace(t / "CHANGELOG.md", f"## [{version}]", f"## [Unreleased]\n\n## [{version}]"), None, []),
        ("library text of another minor", lambda t: replace(t / "src/document/FixedTexts.h",
                                                            f"VantrelXML {major}.{minor} ", f"VantrelXML {major}.9 "),
         None, ["FixedTexts.h", f"{major}.9"]),
        ("Python states its own version",
         lambda t: replace(t / "pyproject.toml", 'dynamic = ["version"]', f'version = "{version}"'),
         None, ["pyproject.toml"]),
        ("tool not given the project version",
         lambda t: replace(t / "tools/CMakeLists.txt", '"${PROJECT_VERSION}"', '"1.0.0"'), None, ["tools/CMakeLists.txt"]),
        ("built tool reports another version", lambda t: None, "FAKE:vantrelxml " + other, ["--version", other]),
        ("resource with the right numbers",
         lambda t: (t / "src/windows").mkdir(parents=True) or (t / "src/windows/vantrelxml.rc").write_text(
             RESOURCE_NUMBERS.format(numbers=numbers, text=version)), None, []),
        ("resource from the CMake variables",
         lambda t: (t / "res.rc.in").write_text(RESOURCE_VARIABLES), None, []),
        ("resource with an old FILEVERSION",
         lambda t: (t / "vantrelxml.rc").write_text(RESOURCE_NUMBERS.format(numbers=numbers, text=version).replace(
             f" FILEVERSION {numbers}", " FILEVERSION 1,0,0,0")), None, ["vantrelxml.rc", "FILEVERSION"]),
        ("resource with an old ProductVersion string",
         lambda t: (t / "vantrelxml.rc").write_text(RESOURCE_NUMBERS.format(numbers=numbers, text=version).replace(
             f'"ProductVersion", "{version}"', '"ProductVersion", "1.44.0"')), None, ["ProductVersion", "1.44.0"]),
    ]
    failures = []
    with tempfile.TemporaryDirectory(prefix="vantrelxml-release-") as scratch:
        for index, (name, change, given_tool, words) in enumerate(cases):
            tree = pathlib.Path(scratch) / f"case{index}"
            for file in FILES:
                (tree / file).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(source / file, tree / file)
            change(tree)
            if given_tool and given_tool.startswith("FAKE:"):
                given_tool = fake_tool(tree, given_tool[5:])
            command = [sys.executable, str(source / "scripts/release-tag"), "--check", "--root", str(tree)]
            if given_tool:
                command += ["--tool", given_tool]
            run = subprocess.run(command, capture_output=True, text=True)
            if not words and run.returncode != 0:
                failures.append(f"{name}: refused\n{run.stderr}")
            elif words and (run.returncode != 1 or not all(w in run.stderr for w in words)):
                failures.append(f"{name}: status {run.returncode}, expected 1 naming {words}\n{run.stderr}")

        # The tag itself: refused while the section is Unreleased or the tree is
        # dirty, made once it is dated and committed, refused again once it exists.
        tree = pathlib.Path(scratch) / "repository"
        for file in FILES:
            (tree / file).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(source / file, tree / file)
        git = ["git", "-C", str(tree), "-c", "user.name=test", "-c", "user.email=test@example.invalid"]
        subprocess.run([*git, "init", "-q"], check=True)
        subprocess.run([*git, "add", "."], check=True)
        subprocess.run([*git, "commit", "-q", "-m", "tree"], check=True)
        release = [sys.executable, str(source / "scripts/release-tag"), "--root", str(tree)]

        def tag_attempt(name, expect_success, expect_tag, word):
            run = subprocess.run(release, capture_output=True, text=True)
            tags = subprocess.run([*git, "tag", "--list"], capture_output=True, text=True).stdout.split()
            made = f"v{version}" in tags
            if (run.returncode == 0) != expect_success or made != expect_tag or (word and word not in run.stderr):
                failures.append(f"tag, {name}: status {run.returncode}, tags {tags}\n{run.stderr}")

        changelog = (tree / "CHANGELOG.md").read_text()
        if f"## [{version}] - Unreleased" in changelog:
            tag_attempt("section Unreleased", False, False, "Unreleased")
            (tree / "CHANGELOG.md").write_text(changelog.replace(f"## [{version}] - Unreleased",
                                                                 f"## [{version}] - 2027-01-02"))
        tag_attempt("change not committed", False, False, "not committed")
        subprocess.run([*git, "commit", "-q", "-am", "dated"], check=True)
        tag_attempt("dated and committed", True, True, None)
        tag_attempt("tag exists", False, True, "exists already")
    if failures:
        sys.exit("\n".join(failures))
    print("release-tag: every planted disagreement named, the tag made once")


if __name__ == "__main__":
    main(*sys.argv[1:3])
