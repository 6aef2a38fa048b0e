#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the NuGet package from a build and checks every part of it.

    package_check.py PACKAGE_SCRIPT BUILD_DIR VERSION WORK_DIR

Once without Windows builds (no win-* parts may appear) and once with two
stand-in installed Windows prefixes (their DLLs must be packaged byte for
byte, under the name the binding imports)."""

import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

NUSPEC = "{http://schemas.microsoft.com/packaging/2013/05/nuspec.xsd}"


def make(script, build_dir, output, *extra):
    run = subprocess.run([sys.executable, script, build_dir, output] + list(extra),
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise SystemExit("dotnet-package.py failed:\n" + run.stdout + run.stderr)
    return run.stdout.strip()


def same_bytes(package, part, path):
    with open(path, "rb") as f:
        return package.read(part) == f.read()


def check(package_path, build_dir, version, windows):
    failures = []
    if os.path.basename(package_path) != "Vantrel.Xml.%s.nupkg" % version:
        failures.append("package name " + package_path)
    binding = os.path.join(build_dir, "bindings", "dotnet")
    with zipfile.ZipFile(package_path) as package:
        names = set(package.namelist())
        expected = {
            "[Content_Types].xml", "_rels/.rels", "Vantrel.Xml.nuspec",
            "lib/netstandard2.0/Vantrel.Xml.dll", "lib/netstandard2.0/Vantrel.Xml.xml",
            "runtimes/linux-x64/native/libvantrelxml.so",
        } | {"runtimes/%s/native/vantrelxml.dll" % rid for rid in windows}
        if names != expected:
            failures.append("parts %s, expected %s" % (sorted(names), sorted(expected)))
        pairs = [("lib/netstandard2.0/Vantrel.Xml.dll", os.path.join(binding, "Vantrel.Xml.dll")),
                 ("lib/netstandard2.0/Vantrel.Xml.xml", os.path.join(binding, "Vantrel.Xml.xml")),
                 ("runtimes/linux-x64/native/libvantrelxml.so", os.path.realpath(os.path.join(build_dir, "libvantrelxml.so")))]
        pairs += [("runtimes/%s/native/vantrelxml.dll" % rid, path) for rid, path in windows.items()]
        for part, path in pairs:
            if part in names and not same_bytes(package, part, path):
                failures.append(part + " is not the built " + path)
        metadata = ElementTree.fromstring(package.read("Vantrel.Xml.nuspec")).find(NUSPEC + "metadata")
        fields = {child.tag.replace(NUSPEC, ""): child for child in metadata}
        for field, value in (("id", "Vantrel.Xml"), ("version", version), ("license", "MIT")):
            if field not in fields or fields[field].text != value:
                failures.append("nuspec %s is not %s" % (field, value))
        if "license" in fields and fields["license"].get("type") != "expression":
            failures.append("the licence is not an SPDX expression")
        if "description" not in fields or "Document" not in (fields["description"].text or ""):
            failures.append("the nuspec has no description")
        documentation = package.read("lib/netstandard2.0/Vantrel.Xml.xml").decode("utf-8")
        for member in ("M:Vantrel.Xml.VantrelXML.iRead_SystemGroup_Parameter", "T:Vantrel.Xml.Document"):
            if member not in documentation:
                failures.append("the XML documentation lacks " + member)
    return failures


def main(argv):
    script, build_dir, version, work = argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    absent = os.path.join(work, "no-windows")
    failures = check(make(script, build_dir, os.path.join(work, "plain"),
                          "--windows-x64", absent, "--windows-x86", absent), build_dir, version, {})
    windows = {}
    for rid, name in (("win-x64", "vantrelxml.dll"), ("win-x86", "libvantrelxml.dll")):
        prefix = os.path.join(work, rid, "install")
        os.makedirs(os.path.join(prefix, "bin"))
        windows[rid] = os.path.join(prefix, "bin", name)
        with open(windows[rid], "wb") as f:
            f.write(b"MZ stand-in for the " + rid.encode() + b" build")
    failures += check(make(script, build_dir, os.path.join(work, "windows"),
                           "--windows-x64", os.path.dirname(windows["win-x64"]).rsplit(os.sep, 1)[0],
                           "--windows-x86", os.path.dirname(windows["win-x86"]).rsplit(os.sep, 1)[0]),
                      build_dir, version, windows)
    for failure in failures:
        print("FAIL " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
