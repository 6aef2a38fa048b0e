"""Python interface to VantrelXML tool set-up documents.

Two levels:

* ``VantrelXML``: the C++ class itself, every public method under its own
  name, results as int codes; out-arguments come back as a tuple
  ``(result, out values...)``.
* ``load()`` / ``loads()``: a ``Document`` whose failing calls raise
  ``Error`` (attributes ``code`` and ``text``), with structures,
  components, controls, results and groups to iterate over.

Texts cross the library in ISO-8859-1: a str that Latin-1 cannot hold raises
ValueError before anything is called. Document texts travel as UTF-8 and
paths as ``os.fsencode`` bytes.
"""

from ._vantrelxml import VantrelXML
from ._errors import Error, ResultCode
from ._table import Table
from ._entries import EntryList, Group
from ._document import Component, Control, Document, Result, Structure, load, loads

__all__ = [
    "VantrelXML", "Error", "ResultCode", "Table", "EntryList", "Group",
    "Component", "Control", "Document", "Result", "Structure", "load", "loads",
]
