#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the NuGet package of the .NET binding from what a build made.

    dotnet-package.py BUILD_DIR OUTPUT_DIR [--windows-x64 PREFIX] [--windows-x86 PREFIX]

BUILD_DIR is a CMake build of this project with the .NET binding on; the
package takes its Vantrel.Xml.dll, the XML documentation beside it and the
shared library libvantrelxml.so, and its version from the build's cache.
The Windows DLLs come from installed Windows builds: by default
build/windows-x64/install and build/windows-x86/install of the source tree,
each included when it exists (bin/vantrelxml.dll, or bin/libvantrelxml.dll
packaged under the name the binding imports, vantrelxml.dll).

Writes OUTPUT_DIR/Vantrel.Xml.<version>.nupkg and prints its path.
"""

import argparse
import os
import re
import sys
import zipfile
from xml.sax.saxutils import escape

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PACKAGE_ID = "Vantrel.Xml"
DESCRIPTION = (
    "VantrelXML for .NET: reads, edits and writes tool set-up XML documents. The raw class VantrelXML "
    "has one method per function of the C interface (int results, ISO-8859-1 texts); Document, Group, "
    "Entry and Table give the same documents with addresses such as \"structure=2/system=Demand:2\", "
    "dictionaries of entries and exceptions."
)


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as f:
        match = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=([0-9.]+)$", f.read(), re.M)
    if not match:
        raise SystemExit("no CMAKE_PROJECT_VERSION in %s/CMakeCache.txt" % build_dir)
    return match.group(1)


def windows_dll(prefix):
    for name in ("vantrelxml.dll", "libvantrelxml.dll"):
        path = os.path.join(prefix, "bin", name)
        if os.path.isfile(path):
            return path
    raise SystemExit("%s holds no bin/vantrelxml.dll or bin/libvantrelxml.dll" % prefix)


def nuspec(version):
    return """<?xml version="1.0" encoding="utf-8"?>
<package xmlns="http://schemas.microsoft.com/packaging/2013/05/nuspec.xsd">
  <metadata>
    <id>%s</id>
    <version>%s</version>
    <authors>VantrelXML developers</authors>
    <license type="expression">MIT</license>
    <requireLicenseAcceptance>false</requireLicenseAcceptance>
    <description>%s</description>
    <tags>xml tool-setup vantrelxml native</tags>
    <dependencies>
      <group targetFramework=".NETStandard2.0" />
    </dependencies>
  </metadata>
</package>
""" % (PACKAGE_ID, escape(version), escape(DESCRIPTION))


CONTENT_TYPES = """<?xml version="1.0" encoding="utf-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml" />
  <Default Extension="nuspec" ContentType="application/octet" />
  <Default Extension="dll" ContentType="application/octet" />
  <Default Extension="xml" ContentType="application/octet" />
  <Default Extension="so" ContentType="application/octet" />
</Types>
"""

RELATIONSHIPS = """<?xml version="1.0" encoding="utf-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Type="http://schemas.microsoft.com/packaging/2010/07/manifest" Target="/%s.nuspec" Id="manifest" />
</Relationships>
""" % PACKAGE_ID


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir")
    parser.add_argument("output_dir")
    parser.add_argument("--windows-x64", default=os.path.join(SOURCE_DIR, "build", "windows-x64", "install"))
    parser.add_argument("--windows-x86", default=os.path.join(SOURCE_DIR, "build", "windows-x86", "install"))
    args = parser.parse_args(argv[1:])

    binding = os.path.join(args.build_dir, "bindings", "dotnet")
    files = {
        "lib/netstandard2.0/Vantrel.Xml.dll": os.path.join(binding, "Vantrel.Xml.dll"),
        "lib/netstandard2.0/Vantrel.Xml.xml": os.path.join(binding, "Vantrel.Xml.xml"),
        # The real file, not the symbolic link of the same name.
        "runtimes/linux-x64/native/libvantrelxml.so": os.path.realpath(os.path.join(args.build_dir, "libvantrelxml.so")),
    }
    for rid, prefix in (("win-x64", args.windows_x64), ("win-x86", args.windows_x86)):
        if os.path.isdir(prefix):
            files["runtimes/%s/native/vantrelxml.dll" % rid] = windows_dll(prefix)
    for part, path in files.items():
        if not os.path.isfile(path):
            raise SystemExit("%s: %s was not built (build with the .NET binding on first)" % (part, path))

    version = project_version(args.build_dir)
    os.makedirs(args.output_dir, exist_ok=True)
    output = os.path.join(args.output_dir, "%s.%s.nupkg" % (PACKAGE_ID, version))
    partial = output + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("[Content_Types].xml", CONTENT_TYPES)
        package.writestr("_rels/.rels", RELATIONSHIPS)
        package.writestr(PACKAGE_ID + ".nuspec", nuspec(version))
        for part, path in sorted(files.items()):
            package.write(path, part)
    os.replace(partial, output)
    print(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
