# SPDX-License-Identifier: MIT
"""How the document layer's texts and values cross the library.

The library converts entry values between its ISO-8859-1 interface and the
document's UTF-8 itself, but stores attribute names, attribute values and
type texts as the bytes it is given. The document layer therefore hands
those over as UTF-8 bytes (as the str of the same bytes read as Latin-1,
which the binding turns back into those bytes) and reads them back the same
way, so that what it shows can be passed back unchanged and non-ASCII names
such as "Größe" match the document. Bytes that are not UTF-8 come back as
surrogate escapes and go out again as the same bytes.
"""

from __future__ import annotations

import math
import numbers
from typing import Any, Union

#: What an entry or attribute value may be.
Value = Union[str, int, float, bool]


def to_library(text: str) -> str:
    """The binding's str for a name, attribute value or type text."""
    if not isinstance(text, str):
        raise TypeError(f"expected a str, not {type(text).__name__}: {text!r}")
    return text.encode("utf-8", "surrogateescape").decode("latin-1")


def from_library(text: str) -> str:
    """The str that to_library() turns into the binding's ``text``."""
    return text.encode("latin-1").decode("utf-8", "surrogateescape")


_INT_RANGE = range(-2**31, 2**31)


def _reads_back(text: str, value: float) -> bool:
    try:
        back = float(text)
    except ValueError:
        return False
    return back == value or (math.isnan(back) and math.isnan(value))


def value_text(raw: Any, value: object) -> str:
    """The text of an entry or attribute value: a str as it is, a bool as
    "true" or "false", numbers by the library's number to text (which does
    not depend on the locale).

    The library's text of a float has six significant digits; where that
    does not read back as the same float, the shortest text that does is
    used instead ("nan" and "inf" for those), so no digits are lost."""
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, numbers.Integral):
        whole = int(value)
        if whole not in _INT_RANGE:
            return str(whole)
        result, text = raw.iNumber_to_String(whole)
    elif isinstance(value, numbers.Real):
        number = float(value)
        result, text = raw.iNumber_to_String(number)
        if result >= 0 and not _reads_back(text, number):
            return repr(number)
    else:
        raise TypeError(f"a value is a str, int, float or bool, not {type(value).__name__}: {value!r}")
    if result < 0:
        raise ValueError(f"the library cannot write {value!r} as a text")
    return str(text)
