# SPDX-License-Identifier: MIT
"""Python interface to VantrelXML tool set-up documents.

Two levels:

* ``VantrelXML``: the C++ class itself, every public method under its own
  name, results as int codes; out-arguments come back as a tuple
  ``(result, out values...)``. Its texts cross in ISO-8859-1: a str that
  Latin-1 cannot hold raises ValueError before anything is called.
* ``load()`` / ``loads()`` / ``new()``: a ``Document`` whose failing calls
  raise ``Error`` (attributes ``code``, ``text``, for a document that
  does not load ``reason``, ``lineno`` and ``position``, for one that is not
  valid ``faults``), with structures,
  components, controls, results and groups to iterate over, add and
  remove. Its names and type texts are the document's own characters, and
  values may be str, int, float or bool.
"""

from ._vantrelxml import VantrelXML, __version__
from ._errors import DirectoryError, Error, Fault, MissingFileError, NoPermissionError, ResultCode
from ._table import Table
from ._entries import EntryList, Group
from ._document import Component, Control, Document, Result, Structure, load, loads, new

__all__ = [
    "VantrelXML", "Error", "Fault", "MissingFileError", "DirectoryError", "NoPermissionError", "ResultCode", "Table", "EntryList", "Group",
    "Component", "Control", "Document", "Result", "Structure", "load", "loads", "new", "__version__",
]
