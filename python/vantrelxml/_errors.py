"""Result codes and the exception that the document layer raises."""

from __future__ import annotations

import enum
import re
from typing import Any, Callable, List, Optional, Sequence, Tuple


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


_WHERE = re.compile(r"line (\d+), column (\d+): (.*)", re.DOTALL)


class Error(Exception):
    """A failing call.

    ``code`` is the negative result, ``text`` the library's error text (or
    the document layer's own description), ``operation`` the method that
    failed. For a document that does not load, ``reason`` says why and, when
    the text is not well-formed XML, ``lineno`` and ``position`` (a tuple
    (line, column), both 1-based) say where, as lxml's XMLSyntaxError does;
    otherwise these three are None."""

    code: int
    text: str
    operation: Optional[str]
    lineno: Optional[int]
    position: Optional[Tuple[int, int]]
    reason: Optional[str]
    cells: List[Tuple[Any, Any, Optional[str]]]

    def __init__(self, code: int, text: str, operation: Optional[str] = None,
                 diagnosis: Optional[str] = None) -> None:
        self.code = code
        self.text = text
        self.operation = operation
        self.lineno = self.position = self.reason = None
        self.cells = []
        if diagnosis:
            where = _WHERE.fullmatch(diagnosis)
            if where:
                self.lineno = int(where.group(1))
                self.position = (self.lineno, int(where.group(2)))
                self.reason = where.group(3)
            else:
                self.reason = diagnosis
        try:
            name = ResultCode(code).name
        except ValueError:
            name = "result"
        message = f"{operation}: " if operation else ""
        message += f"{name} ({code}): {text}" if text else f"{name} ({code})"
        if self.reason:
            message += f" ({diagnosis})"
        super().__init__(message)

    def __repr__(self) -> str:
        return f"vantrelxml.Error({self.code!r}, {self.text!r}, {self.operation!r})"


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
