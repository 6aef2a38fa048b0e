# SPDX-License-Identifier: MIT
"""The HTML views that notebooks show (``_repr_html_``): short tables in
which every text is escaped, cut after a fixed number of rows with a count
of what is not shown."""

from __future__ import annotations

import base64
import html
import io
from typing import Any, Dict, Iterable, List, Optional, Sequence, Tuple

#: Rows shown of a long list, table or group.
MAX_ROWS = 20


def _cell(text: object, header: bool = False) -> str:
    tag = "th" if header else "td"
    return f"<{tag}>{html.escape(str(text))}</{tag}>"


def _rows(rows: Sequence[Sequence[object]], what: str, total: int, width: int) -> str:
    """<tr> lines of the first MAX_ROWS rows and, after them, one saying how many of ``total`` are left out."""
    lines = ["<tr>" + "".join(_cell(c) for c in row) + "</tr>" for row in rows[:MAX_ROWS]]
    if total > MAX_ROWS:
        lines.append(f'<tr><td colspan="{width}"><i>{total - MAX_ROWS} more {html.escape(what)} '
                     "not shown</i></td></tr>")
    return "\n".join(lines)


def table_html(title: str, header: Sequence[object], rows: Sequence[Sequence[object]], what: str,
               after: str = "", total: Optional[int] = None) -> str:
    """A titled table of rows, cut after MAX_ROWS; ``total`` is the number of
    rows there are, where ``rows`` holds only the first of them."""
    head = "<tr>" + "".join(_cell(h, True) for h in header) + "</tr>"
    body = _rows(rows, what, len(rows) if total is None else total, max(len(header), 1))
    return (f"<div><b>{html.escape(title)}</b>\n<table>\n<thead>{head}</thead>\n<tbody>\n"
            f"{body}\n</tbody>\n</table>{after}</div>")


def entries_html(title: str, entries: Sequence[Tuple[Dict[str, str], str]]) -> str:
    """The entries of a group: one row each, the attributes as name=value."""
    rows = [(", ".join(f"{name}={value}" for name, value in attributes.items()), value)
            for attributes, value in entries]
    return table_html(title, ("attributes", "value"), rows, "entries")


def plot_png(figure_of: Any) -> str:
    """An <img> of a small plot made by ``figure_of(axes)``, or "" where matplotlib is not installed."""
    try:
        from matplotlib.figure import Figure  # type: ignore[import]
    except ImportError:
        return ""
    figure = Figure(figsize=(4, 2.5), dpi=72)
    figure_of(figure.add_subplot())
    figure.tight_layout()
    buffer = io.BytesIO()
    figure.savefig(buffer, format="png")
    data = base64.b64encode(buffer.getvalue()).decode("ascii")
    return f'\n<br><img alt="plot" src="data:image/png;base64,{data}">'


def listing_html(title: str, header: Sequence[object], rows: Iterable[Sequence[object]], what: str,
                 note: Optional[str] = None, total: Optional[int] = None) -> str:
    """A titled table of any iterable of rows; ``note`` is escaped and shown below."""
    after = f"\n<p>{html.escape(note)}</p>" if note else ""
    listed: List[Sequence[object]] = list(rows)
    return table_html(title, header, listed, what, after, total)
