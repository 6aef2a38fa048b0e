# SPDX-License-Identifier: MIT
"""The examples of docs/windows.md that need a Windows install, checked on one.

    windows_examples.py ARCH INSTALL_DIR

scripts/windows runs it for each target (ARCH x86 or x64) after installing
it, with WINEPREFIX naming that target's Wine prefix. It checks

- the listing under "Each install holds:": every path it names is in the
  install (a directory where it ends in /), every entry directly under the
  install's bin/, lib/, include/ and share/ is named by it (the entry or a
  path below it), the install holds no other top-level directory, and the
  number of C functions it gives is the number lib/vantrelxml.def exports;
- the MinGW-w64 command under "### C++ with MinGW-w64", taken as it stands
  with INSTALL_DIR for `install`, examples/edit-entry.cpp as my_program.cpp
  and, for x86, the i686 compiler the guide names: it must compile, and the
  program, with vantrelxml.dll beside it and examples/pump-station.xml below
  its working directory, must run under Wine (WINEDEBUG=-all, no WINEPATH:
  it finds only what is beside it), print the guide's output and save its copy;
- the C program under "### C with MSVC", compiled with the target's MinGW-w64
  gcc in place of cl and linked with the import library: run under Wine with
  the DLL beside it and C:\data (in the Wine prefix) holding
  examples/pump-station.xml, it must exit 0 and print the guide's output.
Exits non-zero, saying what differs.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]
GUIDE = SOURCE / "docs" / "windows.md"
COMPILERS = {"x64": "x86_64-w64-mingw32-", "x86": "i686-w64-mingw32-"}


def block_after(lines, start, what):
    """The lines of the first fenced block after line `start` (an index)."""
    opening = next((i for i in range(start, len(lines)) if lines[i].startswith("```")), None)
    if opening is None:
        sys.exit(f"{GUIDE}: no block after {what}")
    closing = next(i for i in range(opening + 1, len(lines)) if lines[i].startswith("```"))
    return lines[opening + 1:closing], closing + 1


def line_index(lines, text):
    found = [i for i, line in enumerate(lines) if line.strip() == text]
    if not found:
        sys.exit(f"{GUIDE}: no line '{text}'")
    return found[0]


def check_listing(lines, install):
    listing, _ = block_after(lines, line_index(lines, "Each install holds:"), "'Each install holds:'")
    named = [line.split()[0] for line in listing if line.strip()]
    problems = []
    for path in named:
        where = install / path
        if not (where.is_dir() if path.endswith("/") else where.is_file()):
            problems.append(f"the listing names {path}, which the install does not hold")
    named = [path.rstrip("/") for path in named]
    for top in sorted(install.iterdir()):
        if top.name not in ("bin", "lib", "include", "share"):
            problems.append(f"the install holds {top.name}/, which the listing does not name")
            continue
        for entry in sorted(top.iterdir()):
            name = f"{top.name}/{entry.name}"
            if not any(path == name or path.startswith(name + "/") for path in named):
                problems.append(f"the install holds {name}, which the listing does not name")
    counted = [re.search(r"the (\d+) C functions", line) for line in listing]
    counted = [int(m.group(1)) for m in counted if m]
    definitions = install / "lib" / "vantrelxml.def"
    if counted and definitions.is_file():
        exports = definitions.read_text(encoding="utf-8").split("EXPORTS", 1)[-1]
        functions = len(re.findall(r"^\s*vx_\w+", exports, re.M))
        if counted != [functions]:
            problems.append(f"the listing gives {counted} C functions, lib/vantrelxml.def exports {functions}")
    elif not counted:
        problems.append("the listing no longer gives the number of C functions of lib/vantrelxml.def")
    return problems


def run_under_wine(program, cwd, scratch):
    """Status and standard output of `program` under Wine. The output goes to
    a file, not a pipe: Wine's services may hold a pipe open after the
    program ends."""
    env = {k: v for k, v in os.environ.items() if k != "WINEPATH"}
    env["WINEDEBUG"] = "-all"
    out, err = scratch / "wine.out", scratch / "wine.err"
    with open(out, "wb") as stdout, open(err, "wb") as stderr:
        status = subprocess.run(["wine", program], cwd=cwd, env=env, stdout=stdout, stderr=stderr,
                                stdin=subprocess.DEVNULL, timeout=300, check=False).returncode
    return status, out.read_bytes().decode("utf-8", "replace").replace("\r\n", "\n"), err.read_text(errors="replace")


def check_mingw_command(lines, arch, install):
    heading = line_index(lines, "### C++ with MinGW-w64")
    command, after = block_after(lines, heading, "'### C++ with MinGW-w64'")
    wanted, _ = block_after(lines, after, "the MinGW-w64 command (its output)")
    command = " ".join(line.rstrip("\\").strip() for line in command)
    compiler = COMPILERS[arch]
    section = "\n".join(lines[heading:after])
    if arch != "x64":
        if f"{compiler}g++-posix" not in section:
            return [f"the guide does not name {compiler}g++-posix for the {arch} install"]
        command = command.replace(COMPILERS["x64"], compiler)
    if not re.search(r"(?<![\w/])install/", command) or "my_program.cpp" not in command:
        return [f"the guide's command names no install/ or my_program.cpp: {command}"]
    command = re.sub(r"(?<![\w/])install/", f"{install}/", command)
    with tempfile.TemporaryDirectory(prefix="vantrelxml-windows-examples-") as scratch:
        scratch = pathlib.Path(scratch)
        shutil.copy(SOURCE / "examples" / "edit-entry.cpp", scratch / "my_program.cpp")
        (scratch / "examples").mkdir()
        shutil.copy(SOURCE / "examples" / "pump-station.xml", scratch / "examples")
        built = subprocess.run(["bash", "-e", "-c", command], cwd=scratch, capture_output=True, text=True,
                               check=False)
        if built.returncode != 0:
            return [f"the guide's command failed ({built.returncode}): {command}\n{built.stdout}{built.stderr}"]
        shutil.copy(install / "bin" / "vantrelxml.dll", scratch)
        status, out, err = run_under_wine("my_program.exe", scratch, scratch)
        problems = []
        if status != 0 or out != "\n".join(wanted) + "\n":
            problems.append(f"my_program.exe under Wine: status {status}\n--- got:\n{out}{err}\n"
                            "--- the guide shows:\n" + "\n".join(wanted))
        if not (scratch / "pump-station-changed.xml").is_file():
            problems.append("my_program.exe saved no pump-station-changed.xml")
        return problems


def check_c_program(lines, arch, install):
    program, after = block_after(lines, line_index(lines, "### C with MSVC"), "'### C with MSVC'")
    program, after = block_after(lines, after, "the MSVC commands (the program)")
    wanted, _ = block_after(lines, after, "the C program (its output)")
    data = pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c" / "data"
    with tempfile.TemporaryDirectory(prefix="vantrelxml-windows-c-") as scratch:
        scratch = pathlib.Path(scratch)
        (scratch / "my_program.c").write_text("\n".join(program) + "\n", encoding="utf-8")
        built = subprocess.run([f"{COMPILERS[arch]}gcc-posix", "-std=c99", "-Wall", "-Werror", "-I", str(install / "include"),
                                "my_program.c", str(install / "lib" / "libvantrelxml.dll.a"), "-o", "my_program.exe"],
                               cwd=scratch, capture_output=True, text=True, check=False)
        if built.returncode != 0:
            return [f"the C program does not compile ({built.returncode}):\n{built.stdout}{built.stderr}"]
        shutil.copy(install / "bin" / "vantrelxml.dll", scratch)
        data.mkdir(exist_ok=True)
        shutil.copy(SOURCE / "examples" / "pump-station.xml", data)
        try:
            status, out, err = run_under_wine("my_program.exe", scratch, scratch)
        finally:
            shutil.rmtree(data, ignore_errors=True)
    if status != 0 or out != "\n".join(wanted) + "\n":
        return [f"the C program under Wine: status {status}\n--- got:\n{out}{err}\n"
                "--- the guide shows:\n" + "\n".join(wanted)]
    return []


def main(arch, install):
    if arch not in COMPILERS or not os.environ.get("WINEPREFIX"):
        sys.exit(__doc__)
    install = pathlib.Path(install).resolve()
    lines = GUIDE.read_text(encoding="utf-8").split("\n")
    problems = check_listing(lines, install)
    try:
        problems += check_mingw_command(lines, arch, install)
        problems += check_c_program(lines, arch, install)
    finally:
        # The Wine server this started ends with the check.
        subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL, check=False)
    if problems:
        sys.exit(f"docs/windows.md against {install}:\n" + "\n".join(problems))
    print(f"docs/windows.md: the listing, the MinGW-w64 command and the C program hold for {install}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
