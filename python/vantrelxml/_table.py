# SPDX-License-Identifier: MIT
"""A result table: a list of rows of floats, with column titles and a NumPy view."""

from __future__ import annotations

import importlib
import re
from typing import Any, Dict, Iterable, List, Optional, Tuple, Union

from ._errors import Error, ResultCode
from ._html import plot_png, table_html

# A decimal number as a cell holds it: what float() and the library's reading
# agree on, without the texts that only one of them takes ("1_0", "0x1p3").
_NUMBER = re.compile(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*")
_CELL_INDEX = re.compile(r"[1-9]\d*")


class Table(List[List[float]]):
    """Rows of floats, row-major: ``table[r][c]`` is row r+1, column c+1.

    ``columns`` holds the column titles as the command-line tool shows them:
    the Name and, in brackets, the Unit of each "Header" group's first entry
    ("Time [s]"), or "column N"."""

    columns: List[str]

    def __init__(self, rows: Iterable[List[float]] = (), columns: Iterable[str] = ()) -> None:
        super().__init__(rows)
        self.columns = list(columns)

    @property
    def shape(self) -> Tuple[int, int]:
        return (len(self), len(self[0]) if self else len(self.columns))

    def __repr__(self) -> str:
        return f"Table(columns={self.columns!r}, rows={list(self)!r})"

    def as_numpy(self) -> Any:
        """The table as a 2-D numpy.ndarray of float64 (needs NumPy)."""
        numpy = _needs("numpy", "NumPy", "Table.as_numpy()")
        return numpy.array(self, dtype=numpy.float64).reshape(self.shape)

    def to_numpy(self) -> Any:
        """The table as a 2-D numpy.ndarray of float64 (needs NumPy); the same as as_numpy()."""
        numpy = _needs("numpy", "NumPy", "Table.to_numpy()")
        return numpy.array(self, dtype=numpy.float64).reshape(self.shape)

    def to_pandas(self) -> Any:
        """The table as a pandas.DataFrame (needs pandas): float64 columns
        named by the column titles, the index the row numbers (1, 2, ...),
        as the cells name them."""
        pandas = _needs("pandas", "pandas", "Table.to_pandas()")
        return pandas.DataFrame(self.to_numpy(), columns=list(self.columns),
                                index=pandas.RangeIndex(1, len(self) + 1, name="row"))

    def _column(self, which: Union[int, str]) -> int:
        if isinstance(which, str):
            if which not in self.columns:
                raise ValueError(f"no column {which!r}; the columns are {self.columns!r}")
            return self.columns.index(which)
        if isinstance(which, bool) or not isinstance(which, int) or not -len(self.columns) <= which < len(self.columns):
            raise ValueError(f"no column {which!r} in a table of {len(self.columns)} columns")
        return which % len(self.columns)

    def plot(self, x: Union[int, str] = 0, ax: Any = None, **kwargs: Any) -> Any:
        """Plots every other column against column ``x`` (its position or
        title; the first by default) with matplotlib, titles as labels, on
        ``ax`` or a new figure's axes; returns the Axes. Further keyword
        arguments go to each ``Axes.plot`` call."""
        _needs("matplotlib", "matplotlib", "Table.plot()")
        if ax is None:
            pyplot = importlib.import_module("matplotlib.pyplot")
            _, ax = pyplot.subplots()
        against = self._column(x)
        xs = [row[against] for row in self]
        for column, title in enumerate(self.columns):
            if column != against:
                ax.plot(xs, [row[column] for row in self], label=title, **kwargs)
        ax.set_xlabel(self.columns[against])
        if len(self.columns) > 1:
            ax.legend()
        return ax

    def _repr_html_(self) -> str:
        rows, columns = self.shape
        picture = plot_png(lambda axes: self.plot(ax=axes)) if rows and columns > 1 else ""
        return table_html(f"Table of {rows} rows x {columns} columns", ["row"] + list(self.columns),
                          [[number + 1] + list(row) for number, row in enumerate(self)], "rows", picture)


def _needs(module: str, package: str, method: str) -> Any:
    """The module, or ImportError saying which package the method needs."""
    try:
        return importlib.import_module(module)
    except ImportError as missing:
        raise ImportError(f"{method} needs {package}, which is not installed") from missing


def column_title(entries: Iterable[Tuple[Dict[str, str], str]], number: int) -> str:
    """The title of column ``number`` from its Header group's entries."""
    for attributes, _ in entries:
        name = attributes.get("Name", "")
        if name:
            unit = attributes.get("Unit", "")
            return f"{name} [{unit}]" if unit else name
    return f"column {number}"


def strict_rows(entries: Iterable[Tuple[Dict[str, str], str]], columns: int, where: str) -> List[List[float]]:
    """The rows of a table whose cells are the entries (Row, Column, value).

    Every cell from row 1 to the last row any entry names must be given
    exactly once, by an entry with plain Row and Column numbers inside the
    table, as a decimal number. Otherwise Error names each such cell; its
    ``cells`` holds (row, column, text) for each, text None for a missing
    cell."""
    cells: Dict[Tuple[int, int], str] = {}
    problems: List[Tuple[Any, Any, Optional[str], str]] = []
    for attributes, value in entries:
        row_text, column_text = attributes.get("Row"), attributes.get("Column")
        if not (row_text and column_text and _CELL_INDEX.fullmatch(row_text) and _CELL_INDEX.fullmatch(column_text)
                and int(column_text) <= columns):
            problems.append((row_text, column_text, value, "is outside the table" if row_text and column_text
                             else "has no Row and Column"))
            continue
        key = (int(row_text), int(column_text))
        if key in cells:
            problems.append((key[0], key[1], value, "is given twice"))
        cells[key] = value
    rows = max((cell_row for cell_row, _ in cells), default=0)
    table: List[List[float]] = []
    for row in range(1, rows + 1):
        table.append([])
        for column in range(1, columns + 1):
            text = cells.get((row, column))
            if text is None:
                problems.append((row, column, None, "is missing"))
            elif not _NUMBER.fullmatch(text):
                problems.append((row, column, text, "is not a number"))
            else:
                table[-1].append(float(text))
                continue
            table[-1].append(0.0)
    if problems:
        shown = "; ".join(f"row {r}, column {c}: {t!r} {why}" if t is not None else f"row {r}, column {c} {why}"
                          for r, c, t, why in problems)
        failure = Error(ResultCode.NOT_VALID, f"{where}: {shown}", "table")
        failure.cells = [(r, c, t) for r, c, t, _ in problems]
        raise failure
    return table
