# SPDX-License-Identifier: MIT
"""The build backend behind pyproject.toml: builds the Python module with the
project's own CMake and packs it as a wheel, using nothing but the standard
library, so ``pip install .`` and ``pip wheel .`` work without network access
(pip's isolated build environment needs no package at all).

The extension is built with the library's code inside it
(VANTRELXML_PYTHON_STANDALONE), so the wheel needs no libvantrelxml.so; it is
built for the interpreter that runs pip. Config settings (``pip
--config-settings``): ``build-dir`` keeps the CMake build in that directory
(a later build reuses it), ``cmake-args`` adds CMake arguments (split at
blanks).
"""

import base64
import hashlib
import io
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig
import tarfile
import tempfile
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
NAME = "vantrelxml"
SUMMARY = "Flat interface to tool set-up XML documents"
LICENSE = "MIT"


def _version():
    """The project version of the top-level CMakeLists.txt, the one source of it."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*VantrelXML\s+VERSION\s+([0-9.]+)", text)
    if not found:
        raise RuntimeError("no project(VantrelXML VERSION ...) in CMakeLists.txt")
    return found.group(1)


def _tag():
    interpreter = f"cp{sys.version_info.major}{sys.version_info.minor}"
    platform = re.sub(r"[^A-Za-z0-9]", "_", sysconfig.get_platform())
    return f"{interpreter}-{interpreter}-{platform}"


def _metadata():
    return (f"Metadata-Version: 2.1\nName: {NAME}\nVersion: {_version()}\nSummary: {SUMMARY}\n"
            f"License: {LICENSE}\nClassifier: License :: OSI Approved :: MIT License\n"
            f"Requires-Python: =={sys.version_info.major}.{sys.version_info.minor}.*\n"
            "Provides-Extra: numpy\nRequires-Dist: numpy; extra == \"numpy\"\n")


def _setting(config_settings, name, default=None):
    value = (config_settings or {}).get(name, default)
    return value[-1] if isinstance(value, list) else value


def _build_module(build_dir, cmake_args):
    """Configures and builds the extension; returns the package directory."""
    if (pathlib.Path(build_dir) / "CMakeCache.txt").exists():
        print(f"vantrelxml_build: reusing the CMake build in {build_dir}", file=sys.stderr)
    configure = ["cmake", "-S", str(ROOT), "-B", str(build_dir), "-DCMAKE_BUILD_TYPE=Release",
                 "-DBUILD_TESTING=OFF", "-DVANTRELXML_PYTHON=ON", "-DVANTRELXML_PYTHON_STANDALONE=ON",
                 f"-DPython3_EXECUTABLE={sys.executable}", *cmake_args]
    subprocess.run(configure, check=True, stdout=sys.stderr)
    jobs = str(os.cpu_count() or 2)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "vantrelxml_python", "-j", jobs],
                   check=True, stdout=sys.stderr)
    return pathlib.Path(build_dir) / "python" / NAME


def _record_line(name, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{name},sha256={digest},{len(data)}"


def _write_wheel(wheel_directory, package_dir):
    version = _version()
    wheel_name = f"{NAME}-{version}-{_tag()}.whl"
    dist_info = f"{NAME}-{version}.dist-info"
    files = {}
    for path in sorted(package_dir.iterdir()):
        if path.suffix in (".py", ".pyi") or path.name == "py.typed" or \
                (path.name.startswith("_vantrelxml") and path.suffix == ".so"):
            files[f"{NAME}/{path.name}"] = path.read_bytes()
    if not any(name.endswith(".so") for name in files):
        raise RuntimeError(f"the build made no extension in {package_dir}")
    files[f"{dist_info}/METADATA"] = _metadata().encode()
    files[f"{dist_info}/LICENSE"] = (ROOT / "LICENSE").read_bytes()
    files[f"{dist_info}/WHEEL"] = (f"Wheel-Version: 1.0\nGenerator: vantrelxml_build\n"
                                   f"Root-Is-Purelib: false\nTag: {_tag()}\n").encode()
    files[f"{dist_info}/top_level.txt"] = f"{NAME}\n".encode()
    record = [_record_line(name, data) for name, data in files.items()] + [f"{dist_info}/RECORD,,"]
    files[f"{dist_info}/RECORD"] = ("\n".join(record) + "\n").encode()
    target = pathlib.Path(wheel_directory) / wheel_name
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as wheel:
        for name, data in files.items():
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.external_attr = (0o755 if name.endswith(".so") else 0o644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(info, data)
    return wheel_name


# -- the PEP 517 hooks ------------------------------------------------------------

def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    cmake_args = (_setting(config_settings, "cmake-args") or "").split()
    build_dir = _setting(config_settings, "build-dir")
    if build_dir:
        return _write_wheel(wheel_directory, _build_module(pathlib.Path(build_dir).resolve(), cmake_args))
    scratch = tempfile.mkdtemp(prefix="vantrelxml-build-")
    try:
        return _write_wheel(wheel_directory, _build_module(scratch, cmake_args))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def _source_files():
    """The files git tracks, or every file outside build trees when there is no git."""
    try:
        listed = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z"], check=True, capture_output=True)
        return [name for name in listed.stdout.decode().split("\0") if name and (ROOT / name).is_file()]
    except (OSError, subprocess.CalledProcessError):
        return [str(path.relative_to(ROOT)) for path in ROOT.rglob("*")
                if path.is_file() and not {"build", ".git"} & set(path.relative_to(ROOT).parts)]


def build_sdist(sdist_directory, config_settings=None):
    base = f"{NAME}-{_version()}"
    target = pathlib.Path(sdist_directory) / f"{base}.tar.gz"
    with tarfile.open(target, "w:gz", format=tarfile.PAX_FORMAT) as sdist:
        for name in _source_files():
            sdist.add(ROOT / name, arcname=f"{base}/{name}", recursive=False)
        info = tarfile.TarInfo(f"{base}/PKG-INFO")
        data = _metadata().encode()
        info.size = len(data)
        sdist.addfile(info, io.BytesIO(data))
    return target.name
