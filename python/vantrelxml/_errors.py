# SPDX-License-Identifier: MIT
"""Result codes and the exception that the document layer raises."""

from __future__ import annotations

import enum
import errno
import os
from typing import Any, Callable, List, NamedTuple, Optional, Sequence, Tuple, Union


class ResultCode(enum.IntEnum):
    """The library's negative result codes."""

    FILE_NOT_EXIST = -1000
    NO_PERMISSIONS = -1002
    NOT_VALID = -10000
    READ_FAILED = -10001
    UNEXPECTED = -10002
    NO_DOCUMENT = -10003
    NO_ELEMENT = -10004
    PARSE_FAILED = -10005
    NO_HEADER_GROUP = -10006
    NO_DATA_GROUP = -10007


class Fault(NamedTuple):
    """One broken validity rule of a document, as the library locates it.

    ``line`` and ``column`` (1-based, the column in characters) say where the
    record's element starts in the loaded text, 0 when not known (a record
    added after the load); ``address`` names the record as the command-line
    tool does ("structure=1/component=Valve:3"), ``element`` is its element's
    local name, ``attribute`` the attribute at fault ("" for a missing part)
    and ``message`` what is wrong."""

    line: int
    column: int
    address: str
    element: str
    attribute: str
    message: str

    def __str__(self) -> str:
        where = f"line {self.line}, column {self.column}: " if self.line else ""
        return where + (f"{self.address}: " if self.address else "") + self.message


#: How many faults ``str(error)`` shows before the count.
SHOWN_FAULTS = 3


class Error(Exception):
    """A failing call.

    ``code`` is the negative result, ``text`` the library's error text (or
    the document layer's own description), ``operation`` the method that
    failed. For a document that does not load, ``reason`` says why and, when
    the library knows where, ``lineno`` and ``position`` (a tuple
    (line, column), both 1-based) say where, as lxml's XMLSyntaxError does;
    otherwise these three are None. For a document that is not valid,
    ``faults`` lists every broken rule as a ``Fault`` (empty otherwise).
    ``str(error)`` stays a few lines long: the place and the reason first,
    or the first faults and their count."""

    code: int
    text: str
    operation: Optional[str]
    lineno: Optional[int]
    position: Optional[Tuple[int, int]]
    reason: Optional[str]
    faults: List[Fault]
    cells: List[Tuple[Any, Any, Optional[str]]]

    def __init__(self, code: int, text: str, operation: Optional[str] = None,
                 reason: Optional[str] = None, position: Optional[Tuple[int, int]] = None,
                 faults: Optional[Sequence[Fault]] = None) -> None:
        self.code = code
        self.text = text
        self.operation = operation
        self.reason = reason or None
        self.position = position if position and position[0] > 0 else None
        self.lineno = self.position[0] if self.position else None
        self.faults = list(faults or [])
        self.cells = []
        try:
            name = ResultCode(code).name
        except ValueError:
            name = "result"
        called = f"{operation}: " if operation else ""
        if self.reason:
            where = f"line {self.lineno}, column {self.position[1]}: " if self.position else ""
            self._message = f"{where}{self.reason} ({called}{name} ({code}))"
        elif self.faults:
            count = len(self.faults)
            lines = [f"{called}{name} ({code}): {count} fault{'' if count == 1 else 's'}"]
            lines += [f"  {fault}" for fault in self.faults[:SHOWN_FAULTS]]
            if count > SHOWN_FAULTS:
                lines.append(f"  ... {count - SHOWN_FAULTS} more in .faults")
            self._message = "\n".join(lines)
        else:
            self._message = f"{called}{name} ({code}): {text}" if text else f"{called}{name} ({code})"
        Exception.__init__(self, self._message)

    def __str__(self) -> str:
        return self._message

    def __repr__(self) -> str:
        return f"vantrelxml.Error({self.code!r}, {self.text!r}, {self.operation!r})"


class _FileError(Error):
    """A file that cannot be loaded for a reason the system gives."""

    _errno = 0

    def __init__(self, code: int, text: str, operation: Optional[str], path: Union[str, bytes]) -> None:
        Error.__init__(self, code, text, operation)
        self.errno = self._errno
        self.strerror = os.strerror(self._errno)
        self.filename = path


class MissingFileError(_FileError, FileNotFoundError):
    """The file to load does not exist: a FileNotFoundError and an Error."""

    _errno = errno.ENOENT


class DirectoryError(_FileError, IsADirectoryError):
    """The path to load names a directory: an IsADirectoryError and an Error."""

    _errno = errno.EISDIR


class NoPermissionError(_FileError, PermissionError):
    """The file to load may not be read: a PermissionError and an Error."""

    _errno = errno.EACCES


def checked(raw: Any, operation: str, *args: Any) -> Any:
    """Calls ``raw.<operation>(*args)``; raises Error on a negative result.

    Returns what the method returned: the result for a plain method, the
    out values (one value alone, several as a tuple) for a method with
    out-arguments."""
    answer = getattr(raw, operation)(*args)
    result = answer[0] if isinstance(answer, tuple) else answer
    if result < 0:
        raise Error(result, raw.sGetLastErrormsg(), operation)
    if not isinstance(answer, tuple):
        return answer
    return answer[1] if len(answer) == 2 else answer[1:]


def counted(raw: Any, operation: str, args: Sequence[Any], owner_exists: Callable[[], bool]) -> int:
    """A count that the library answers with NO_ELEMENT where the owner's
    list is empty (it has no record for it): 0 when ``owner_exists()``,
    otherwise Error."""
    result = int(getattr(raw, operation)(*args))
    if result >= 0:
        return result
    if result == ResultCode.NO_ELEMENT and owner_exists():
        return 0
    raise Error(result, raw.sGetLastErrormsg(), operation)
