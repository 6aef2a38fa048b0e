"""Result codes and the exception that the document layer raises."""

import enum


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


class Error(Exception):
    """A failing call: ``code`` is the negative result, ``text`` the library's error text."""

    def __init__(self, code, text, operation=None):
        self.code = code
        self.text = text
        self.operation = operation
        try:
            name = ResultCode(code).name
        except ValueError:
            name = "result"
        where = f"{operation}: " if operation else ""
        super().__init__(f"{where}{name} ({code}): {text}" if text else f"{where}{name} ({code})")


def checked(raw, operation, *args):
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
