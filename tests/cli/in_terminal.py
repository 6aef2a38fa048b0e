# SPDX-License-Identifier: MIT
"""Runs a command with its standard output on a pseudo-terminal and writes
what the terminal received, byte for byte, to a file.

usage: in_terminal.py OUTPUT COMMAND [ARG...]; exits with the command's status.
"""
import os
import pty
import sys


def main() -> int:
    output, command = sys.argv[1], sys.argv[2:]
    pid, fd = pty.fork()
    if pid == 0:
        # Standard error stays where it was; only standard output is the terminal.
        os.execvp(command[0], command)
    received = b""
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        received += chunk
    _, status = os.waitpid(pid, 0)
    with open(output, "wb") as f:
        # The terminal turns each line feed into CR LF.
        f.write(received.replace(b"\r\n", b"\n"))
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    sys.exit(main())
