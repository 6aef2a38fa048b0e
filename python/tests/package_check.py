# SPDX-License-Identifier: MIT
"""Builds and installs the package as a user would, and uses the installed copy.

    package_check.py SOURCE_TREE EXAMPLE_DOCUMENT

pip installs the source tree into a fresh target directory and makes a wheel
of it, both without an index (no network); the installed package is then
imported from the target directory alone and makes a round trip through the
example document. Exits non-zero, saying why, on the first failure."""

import os
import pathlib
import subprocess
import sys
import tempfile
import zipfile


def run(*command, **options):
    print("+", " ".join(map(str, command)), flush=True)
    subprocess.run([str(part) for part in command], check=True, **options)


def main(source, example):
    with tempfile.TemporaryDirectory(prefix="vantrelxml-package-") as scratch:
        scratch = pathlib.Path(scratch)
        target, wheels, build = scratch / "target", scratch / "wheels", scratch / "build"
        pip = [sys.executable, "-m", "pip", "--disable-pip-version-check", "--no-cache-dir"]
        settings = f"--config-settings=build-dir={build}"
        env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_PRELOAD")}
        run(*pip, "install", "--no-index", "--target", target, settings, source, env=env)
        [extension] = (build / "python" / "vantrelxml").glob("_vantrelxml*.so")
        built = extension.stat().st_mtime_ns
        run(*pip, "wheel", "--no-index", "--no-deps", "-w", wheels, settings, source, env=env)
        # The wheel reuses the build the install made: nothing is compiled again.
        if extension.stat().st_mtime_ns != built:
            sys.exit(f"pip wheel rebuilt {extension} although build-dir={build} held it")

        [wheel] = wheels.glob("vantrelxml-*.whl")
        names = set(zipfile.ZipFile(wheel).namelist())
        for wanted in ("vantrelxml/__init__.py", "vantrelxml/py.typed", "vantrelxml/_vantrelxml.pyi"):
            if wanted not in names:
                sys.exit(f"{wheel.name} lacks {wanted}")
        if not any(n.startswith("vantrelxml/_vantrelxml") and n.endswith(".so") for n in names):
            sys.exit(f"{wheel.name} lacks the extension")
        # The licence: named in the metadata and its text beside it, as in the tree.
        with zipfile.ZipFile(wheel) as archive:
            [info] = [n for n in names if n.endswith(".dist-info/METADATA")]
            metadata = archive.read(info).decode()
            if "\nLicense: MIT\n" not in metadata:
                sys.exit(f"{wheel.name} metadata names no MIT licence:\n{metadata}")
            licence = archive.read(info.replace("METADATA", "LICENSE"))
            if licence != (pathlib.Path(source) / "LICENSE").read_bytes():
                sys.exit(f"{wheel.name} carries a licence text other than the tree's LICENSE")

        round_trip = f"""
import pathlib, sys, vantrelxml
assert pathlib.Path(vantrelxml.__file__).resolve().is_relative_to(pathlib.Path({str(target)!r}).resolve()), \\
    vantrelxml.__file__
document = vantrelxml.load({str(example)!r})
document.structure(2).system_group("Demand", 2).edit("Night", 40.5)
saved = pathlib.Path({str(scratch / "saved.xml")!r})
document.save(saved)
again = vantrelxml.load(saved)
assert again.structure(2).system_group("Demand", 2)["Night"] == "40.5"
assert again.to_string() == document.to_string()
assert again.structure(2).result("StartUp").table().shape == (4, 3)
print("installed", vantrelxml.__version__, "from", vantrelxml.__file__)
"""
        # -s: no user site; only the target directory adds the package.
        run(sys.executable, "-s", "-c", round_trip, cwd=scratch, env={**env, "PYTHONPATH": str(target)})


if __name__ == "__main__":
    main(*sys.argv[1:3])
