# SPDX-License-Identifier: MIT
"""The document layer: a loaded document whose failing calls raise Error."""

from __future__ import annotations

import os
from typing import Any, BinaryIO, Callable, List, Optional, Protocol, Sequence, Set, Tuple, Type, TypeVar, Union

from . import _vantrelxml
from ._entries import Entry, EntryList, Group, Place, Segment
from ._errors import DirectoryError, Error, Fault, MissingFileError, NoPermissionError, ResultCode, checked, counted
from ._html import MAX_ROWS, listing_html
from ._table import Table, column_title, strict_rows
from ._texts import from_library, to_library
from ._vantrelxml import VantrelXML


#: (type in the library's form, Id or None) of one record of a list.
Item = Tuple[str, Optional[int]]
#: A file-system path.
PathType = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]


class _Typed(Protocol):
    type: str
    id: Optional[int]


_Picked = TypeVar("_Picked", bound=_Typed)
_Node = TypeVar("_Node", bound="_Element")


def _listing(raw: Any, family: str, prefix: Sequence[Any], exists: Callable[[], bool]) -> List[Item]:
    """(type in the library's form, Id or None) of every record of a list, in order."""
    items = []
    for index in range(counted(raw, f"iNumberOf_{family}", prefix, exists)):
        found = checked(raw, f"iGetAttribute_{family}", *prefix, index)
        items.append((found, None) if isinstance(found, str) else found)
    return items


def _shown(item_type: str, item_id: Optional[int]) -> str:
    return f"{item_type}:{item_id}" if item_id is not None else item_type


def _pick(items: Sequence[_Picked], kind: str, wanted_type: str, wanted_id: Optional[int], where: str) -> _Picked:
    """The first item with the type (and, unless None, the Id)."""
    for item in items:
        if item.type == wanted_type and (wanted_id is None or item.id == wanted_id):
            return item
    raise Error(ResultCode.NO_ELEMENT, f"no {kind} {_shown(wanted_type, wanted_id)} in {where}")


def _added(raw: Any, operation: str, *args: Any) -> int:
    """Calls an add; Error when it fails. An add the document's validity test
    refuses (NOT_VALID) has still added its record, as the library does."""
    result = int(getattr(raw, operation)(*args))
    if result < 0:
        text = raw.sGetLastErrormsg()
        if result == ResultCode.NOT_VALID:
            text = f"the record was added, but the document is now not valid: {text}"
        raise Error(result, text, operation)
    return result


class Structure:
    """A system structure, addressed by its Id.

    ``parameters`` holds the structure's own entries; the blocks' records are
    in ``system_groups``, ``components``, ``controls`` and ``results``."""

    def __init__(self, document: Document, structure_id: int) -> None:
        self._document = document
        self.id = structure_id
        self.parameters = EntryList(document, "SystemStructure", (structure_id,), self._exists,
                                    ("structure", structure_id, "", 0, "", None))

    def __repr__(self) -> str:
        return f"<Structure id={self.id}>"

    @property
    def _segments(self) -> List[Segment]:
        return [("structure", "", self.id)]

    @property
    def address(self) -> str:
        """The tool's address of the structure ("structure=2")."""
        text: str = _vantrelxml._address_text(self._segments)
        return text

    def _repr_html_(self) -> str:
        rows: List[Tuple[str, str, str, int]] = [("entries", "", "", len(self.parameters))]
        rows += [("system group", group.type, _id_text(group.id), len(group)) for group in self.system_groups]
        for element in self.components + self.controls + self.results:
            rows.append((element._kind.lower(), element.type, _id_text(element.id), len(element.groups)))
        return listing_html(f"Structure {self.id}", ("block record", "type", "Id", "entries / groups"), rows,
                            "records")

    def _exists(self) -> bool:
        return self.id in self._document._structure_ids()

    def entries(self) -> List[Entry]:
        """The structure's own entries, as a list of (attributes dict, value)."""
        return self.parameters.entries()

    def remove(self) -> None:
        """Removes the structure from the document."""
        checked(self._document.raw, "iDelete_SystemStructure", self.id)

    # -- system groups ----------------------------------------------------

    @property
    def system_groups(self) -> List[Group]:
        """The structure's system groups (Group), in document order."""
        raw, sid = self._document.raw, self.id
        return [self._system_group(group_type, group_id)
                for group_type, group_id in _listing(raw, "SystemGroup", (sid,), self._exists)]

    def _system_group(self, group_type: str, group_id: Optional[int]) -> Group:
        raw, sid = self._document.raw, self.id

        def listing() -> List[Item]:
            return _listing(raw, "SystemGroup", (sid,), self._exists)

        return Group(self._document, "SystemGroup", (sid, group_type, group_id), group_type, group_id,
                     lambda: (group_type, group_id) in listing(), ("system", sid, "", 0, group_type, group_id),
                     ("iDelete_SystemGroup", (sid, group_type, group_id)),
                     self._segments + [("system", from_library(group_type), group_id)])

    def system_group(self, group_type: str, group_id: Optional[int] = None) -> Group:
        """The first system group with the type (and, when given, the Id)."""
        return _pick(self.system_groups, "system group", group_type, group_id, f"structure {self.id}")

    def add_system_group(self, group_type: str, group_id: int) -> Group:
        """Adds a system group (with the default entry list) and returns it."""
        _added(self._document.raw, "iAdd_SystemGroup", self.id, to_library(group_type), group_id)
        return self.system_group(group_type, group_id)

    def remove_system_group(self, group_type: str, group_id: Optional[int] = None) -> None:
        """Removes the first system group with the type (and Id)."""
        self.system_group(group_type, group_id).remove()

    # -- components, controls, results -------------------------------------

    @property
    def components(self) -> List[Component]:
        """The structure's components (Component), in document order."""
        return self._nodes(Component)

    @property
    def controls(self) -> List[Control]:
        """The structure's controls (Control), in document order."""
        return self._nodes(Control)

    @property
    def results(self) -> List[Result]:
        """The structure's results (Result), in document order; [] for an empty result block."""
        return self._nodes(Result)

    def component(self, component_type: str, component_id: Optional[int] = None) -> Component:
        """The first component with the type (and, when given, the Id)."""
        return _pick(self.components, "component", component_type, component_id, f"structure {self.id}")

    def control(self, control_type: str, control_id: Optional[int] = None) -> Control:
        """The first control with the type (and, when given, the Id)."""
        return _pick(self.controls, "control", control_type, control_id, f"structure {self.id}")

    def result(self, result_type: str, result_id: Optional[int] = None) -> Result:
        """The first result with the type (and, when given, the Id)."""
        return _pick(self.results, "result", result_type, result_id, f"structure {self.id}")

    def add_component(self, component_type: str, component_id: int) -> Component:
        """Adds a component and returns it."""
        return self._add_node(Component, component_type, component_id)

    def add_control(self, control_type: str, control_id: int) -> Control:
        """Adds a control and returns it."""
        return self._add_node(Control, control_type, control_id)

    def add_result(self, result_type: str, result_id: int) -> Result:
        """Adds a result and returns it."""
        return self._add_node(Result, result_type, result_id)

    def remove_component(self, component_type: str, component_id: Optional[int] = None) -> None:
        """Removes the first component with the type (and Id)."""
        self.component(component_type, component_id).remove()

    def remove_control(self, control_type: str, control_id: Optional[int] = None) -> None:
        """Removes the first control with the type (and Id)."""
        self.control(control_type, control_id).remove()

    def remove_result(self, result_type: str, result_id: Optional[int] = None) -> None:
        """Removes the first result with the type (and Id)."""
        self.result(result_type, result_id).remove()

    def _node_listing(self, cls: Type[_Element]) -> List[Item]:
        return _listing(self._document.raw, cls._kind, (self.id,), self._exists)

    def _nodes(self, cls: Type[_Node]) -> List[_Node]:
        return [cls(self, node_type, node_id or 0) for node_type, node_id in self._node_listing(cls)]

    def _add_node(self, cls: Type[_Node], node_type: str, node_id: int) -> _Node:
        _added(self._document.raw, f"iAdd_{cls._kind}", self.id, to_library(node_type), node_id)
        return cls(self, to_library(node_type), node_id)


class _Element:
    """A component, control or result of a structure: a type, an Id and groups."""

    _kind = _group_family = ""  # set by each kind

    def __init__(self, structure: Structure, element_type: str, element_id: int) -> None:
        self._structure = structure
        self._document = structure._document
        self._type = element_type  # the library's form
        self.type = from_library(element_type)
        self.id = element_id

    def __repr__(self) -> str:
        return f"<{self._kind} type={self.type!r} id={self.id} structure={self._structure.id}>"

    @property
    def _segments(self) -> List[Segment]:
        return self._structure._segments + [(self._kind.lower(), self.type, self.id)]

    @property
    def address(self) -> str:
        """The tool's address of the element ("structure=2/component=Pump:1")."""
        text: str = _vantrelxml._address_text(self._segments)
        return text

    @property
    def _prefix(self) -> Tuple[int, str, int]:
        return (self._structure.id, self._type, self.id)

    def _exists(self) -> bool:
        return (self._type, self.id) in self._structure._node_listing(type(self))

    def remove(self) -> None:
        """Removes this element from its structure."""
        checked(self._document.raw, f"iDelete_{self._kind}", *self._prefix)

    def _group_listing(self) -> List[Item]:
        return _listing(self._document.raw, self._group_family, self._prefix, self._exists)

    @property
    def groups(self) -> List[Group]:
        """The element's groups (Group), in document order."""
        return [self._group(group_type, group_id) for group_type, group_id in self._group_listing()]

    def _group(self, group_type: str, group_id: Optional[int]) -> Group:
        family, prefix = self._group_family, self._prefix
        address = prefix + ((group_type,) if group_id is None else (group_type, group_id))

        place: Place = (self._kind.lower(), self._structure.id, self._type, self.id, group_type, group_id)
        return Group(self._document, family, address, group_type, group_id,
                     lambda: (group_type, group_id) in self._group_listing(), place,
                     (f"iDelete_{family}", address),
                     self._segments + [("group", from_library(group_type), group_id)])

    def group(self, group_type: str, group_id: Optional[int] = None) -> Group:
        """The first group of the type (and, when given, the Id)."""
        return _pick(self.groups, "group", group_type, group_id, repr(self))

    def remove_group(self, group_type: str, group_id: Optional[int] = None) -> None:
        """Removes the first group of the type (and Id)."""
        self.group(group_type, group_id).remove()


class Component(_Element):
    """A component of a structure's system block."""

    _kind, _group_family = "Component", "ComponentGroup"

    def add_group(self, group_type: str, group_id: Optional[int] = None) -> Group:
        """Adds a component group (without an Id when none is given) and returns it."""
        args = (to_library(group_type),) if group_id is None else (to_library(group_type), group_id)
        _added(self._document.raw, "iAdd_ComponentGroup", *self._prefix, *args)
        return self._group(to_library(group_type), 0 if group_id is None else group_id)


class Control(_Element):
    """A control of a structure's control block; its groups have no Id."""

    _kind, _group_family = "Control", "ControlGroup"

    def add_group(self, group_type: str) -> Group:
        """Adds a control group and returns it."""
        _added(self._document.raw, "iAdd_ControlGroup", *self._prefix, to_library(group_type))
        return self._group(to_library(group_type), None)


class Result(_Element):
    """A result of a structure's result block: "Header" groups (one per
    column) and groups of cells."""

    _kind, _group_family = "Result", "ResultGroup"

    def add_group(self, group_type: str, group_id: int) -> Group:
        """Adds a result group and returns it."""
        _added(self._document.raw, "iAdd_ResultGroup", *self._prefix, to_library(group_type), group_id)
        return self._group(to_library(group_type), group_id)

    def columns(self) -> List[str]:
        """The column titles, one per "Header" group, as Table.columns has them."""
        titles: List[str] = []
        seen: Set[Item] = set()
        for group_type, group_id in self._group_listing():
            if group_type != "Header":
                continue
            # The library reaches only the first group of a type and Id.
            entries = self._group(group_type, group_id).entries() if (group_type, group_id) not in seen else []
            seen.add((group_type, group_id))
            titles.append(column_title(entries, len(titles) + 1))
        return titles

    def table(self, group_type: str = "Data", group_id: int = 1, strict: bool = True) -> Table:
        """The cells of one result group as a Table (a list of rows of floats).

        By default every cell must be there and be a number: a cell that is
        missing, not a number ("warm", "41,25") or named twice raises Error
        naming each such cell (``Error.cells``). With strict=False the table
        is what the library reads: such cells give 0 (or the number the text
        starts with), and rows are entries divided by columns."""
        rows = checked(self._document.raw, "iGetAllResults", *self._prefix, to_library(group_type), group_id)
        columns = self.columns()
        if strict:
            group = self._group(to_library(group_type), group_id)
            rows = strict_rows(group.entries(), len(columns),
                               f"{self!r} group {_shown(group_type, group_id)}")
        return Table(rows, columns)


class Document:
    """One loaded document. Every failing call raises Error."""

    def __init__(self, raw: Optional[VantrelXML] = None) -> None:
        self.raw = raw if raw is not None else VantrelXML()
        #: The path the document was loaded from (absolute), which save() without a target writes.
        self.path: Optional[Union[str, bytes]] = None

    def __repr__(self) -> str:
        count = self.raw.iNumberOf_SystemStructure()
        return f"<vantrelxml.Document structures={count}>" if count >= 0 else "<vantrelxml.Document (no document)>"

    def _accept(self, operation: str, result: int, require_valid: bool, loading: bool = False) -> bool:
        if result < 0 and (require_valid or result != ResultCode.NOT_VALID):
            text = self.raw.sGetLastErrormsg()
            if result == ResultCode.NOT_VALID:
                raise Error(result, text, operation, faults=self.faults())
            if loading and result in (ResultCode.PARSE_FAILED, ResultCode.READ_FAILED, ResultCode.UNEXPECTED):
                code, line, column, reason = _vantrelxml._load_failure(self.raw)
                if code == result:
                    raise Error(result, text, operation, reason, (line, column))
            raise Error(result, text, operation)
        return result >= 0

    def faults(self) -> List[Fault]:
        """Every broken validity rule of the document, in document order, as
        ``Fault`` records (line, column, address, element, attribute,
        message); empty for a valid document. The tool's ``validate`` lists
        the same."""
        return [Fault(*fault) for fault in _vantrelxml._faults(self.raw)]

    def save(self, target: Union[PathType, BinaryIO, None] = None, require_valid: bool = True) -> None:
        """Writes the document to ``target``: a path (str, bytes, os.PathLike)
        or a binary file object; without one, back to the path it was
        loaded from (``path``; Error for a document from loads() or new()),
        through the library's save, which replaces the file whole. A
        document that is not valid is written all the same; with
        require_valid it then raises Error."""
        if target is None:
            if self.path is None:
                raise Error(ResultCode.FILE_NOT_EXIST, "the document was not loaded from a path: "
                            "save() needs a target", "save")
            target = self.path
        if hasattr(target, "write"):
            result, text = self.raw.iGet_XML_String()
            self._accept("iGet_XML_String", result, False)
            target.write(text.encode("utf-8", "surrogateescape"))
            self._accept("iGet_XML_String", result, require_valid)
            return
        self._accept("iSave_XML_File", self.raw.iSave_XML_File("", os.fspath(target)), require_valid)

    def __getitem__(self, address: str) -> Any:
        """What a tool address names: a group ("structure=2/system=Demand:2",
        "tool", "global=Units"), a structure ("structure=2") or a component,
        control or result ("structure=2/component=Pump:1"): a Group,
        Structure, Component, Control or Result. The address is
        read by the same code as the tool's; ValueError for one that is not
        an address, Error (NO_ELEMENT) for one that names nothing."""
        if not isinstance(address, str):
            raise TypeError(f"an address is a str, not {type(address).__name__}")
        segments: List[Segment] = _vantrelxml._parse_address(address)
        kind, element_type, element_id = segments[0]
        if kind == "tool":
            return self.tool_group
        if kind in _DOCUMENT_GROUPS:
            found: Group = getattr(self, _DOCUMENT_GROUPS[kind])(element_type, element_id)
            return found
        structure = self.structure(element_id or 0)
        if len(segments) == 1:
            return structure
        kind, element_type, element_id = segments[1]
        if kind == "system":
            return structure.system_group(element_type, element_id)
        element: Union[Component, Control, Result] = getattr(structure, kind)(element_type, element_id)
        if len(segments) == 2:
            return element
        _, group_type, group_id = segments[2]
        return element.group(group_type, group_id)

    def _repr_html_(self) -> str:
        structures = self.structures
        rows = [(s.id, len(s.system_groups), len(s.components), len(s.controls), len(s.results))
                for s in structures[:MAX_ROWS]]
        note = (f"tool group {self.tool_group.type!r}; {len(self.global_parameter_groups)} global parameter, "
                f"{len(self.program_information_groups)} program information and "
                f"{len(self.system_information_groups)} system information groups")
        return listing_html(f"vantrelxml.Document: {len(structures)} structures",
                            ("structure", "system groups", "components", "controls", "results"), rows,
                            "structures", note, len(structures))

    def to_string(self, require_valid: bool = True) -> str:
        """The document text (str)."""
        result, text = self.raw.iGet_XML_String()
        self._accept("iGet_XML_String", result, require_valid)
        return text

    def is_valid(self) -> bool:
        """Whether the document passes the validity test (the report is in ``raw.sGetLastErrormsg()``)."""
        return self._accept("isValid", self.raw.isValid(), False)

    # -- structures ---------------------------------------------------------

    def _structure_ids(self) -> List[int]:
        raw = self.raw
        return [checked(raw, "iGetAttribute_SystemStructure", index)
                for index in range(counted(raw, "iNumberOf_SystemStructure", (), lambda: True))]

    @property
    def structures(self) -> List[Structure]:
        """The system structures (Structure), in document order."""
        return [Structure(self, structure_id) for structure_id in self._structure_ids()]

    def structure(self, structure_id: int) -> Structure:
        """The first structure with the Id."""
        if structure_id not in self._structure_ids():
            raise Error(ResultCode.NO_ELEMENT, f"no structure {structure_id} in the document")
        return Structure(self, structure_id)

    def add_structure(self, structure_id: int) -> Structure:
        """Adds an empty structure and returns it."""
        _added(self.raw, "iAdd_SystemStructure", structure_id)
        return Structure(self, structure_id)

    def copy_structure(self, source_id: int, new_id: int) -> Structure:
        """Copies structure ``source_id`` with all it holds as a new structure ``new_id``; returns it."""
        checked(self.raw, "iCopy_SystemStructure", source_id, new_id)
        return Structure(self, new_id)

    def remove_structure(self, structure_id: int) -> None:
        """Removes the first structure with the Id."""
        self.structure(structure_id).remove()

    # -- document-level groups -------------------------------------------------

    @property
    def tool_group(self) -> Group:
        """The system tool group (Group)."""
        group_type = checked(self.raw, "iGetAttribute_SystemToolGroup")
        return Group(self, "SystemToolGroup", (group_type,), group_type, None, lambda: True,
                     ("tool", 0, "", 0, "", None), None, [("tool", "", None)])

    @property
    def global_parameter_groups(self) -> List[Group]:
        """The global parameter groups (Group), in document order."""
        return self._document_groups("GlobalParameterGroup", "global", "global")

    @property
    def program_information_groups(self) -> List[Group]:
        """The program information groups (Group), in document order."""
        return self._document_groups("ProgramInformationGroup", "program_information", "proginfo")

    @property
    def system_information_groups(self) -> List[Group]:
        """The system information groups (Group), in document order."""
        return self._document_groups("SystemInformationGroup", "system_information", "sysinfo")

    def global_parameter_group(self, group_type: str, group_id: Optional[int] = None) -> Group:
        """The first global parameter group with the type (and Id)."""
        return _pick(self.global_parameter_groups, "global parameter group", group_type, group_id, "the document")

    def program_information_group(self, group_type: str, group_id: Optional[int] = None) -> Group:
        """The first program information group with the type (and Id)."""
        return _pick(self.program_information_groups, "program information group", group_type, group_id,
                     "the document")

    def system_information_group(self, group_type: str, group_id: Optional[int] = None) -> Group:
        """The first system information group with the type (and Id)."""
        return _pick(self.system_information_groups, "system information group", group_type, group_id,
                     "the document")

    def add_global_parameter_group(self, group_type: str, group_id: int) -> Group:
        """Adds a global parameter group and returns it."""
        return self._add_document_group("GlobalParameterGroup", group_type, group_id, self.global_parameter_group)

    def add_program_information_group(self, group_type: str, group_id: int) -> Group:
        """Adds a program information group and returns it."""
        return self._add_document_group("ProgramInformationGroup", group_type, group_id,
                                        self.program_information_group)

    def add_system_information_group(self, group_type: str, group_id: int) -> Group:
        """Adds a system information group and returns it."""
        return self._add_document_group("SystemInformationGroup", group_type, group_id,
                                        self.system_information_group)

    def _add_document_group(self, family: str, group_type: str, group_id: int,
                            pick: Callable[[str, Optional[int]], Group]) -> Group:
        _added(self.raw, f"iAdd_{family}", to_library(group_type), group_id)
        return pick(group_type, group_id)

    def _document_groups(self, family: str, list_kind: str, kind: str) -> List[Group]:
        raw = self.raw

        def listing() -> List[Item]:
            return _listing(raw, family, (), lambda: True)

        def group(group_type: str, group_id: Optional[int]) -> Group:
            return Group(self, family, (group_type, group_id), group_type, group_id,
                         lambda: (group_type, group_id) in listing(), (list_kind, 0, "", 0, group_type, group_id),
                         (f"iDelete_{family}", (group_type, group_id)),
                         [(kind, from_library(group_type), group_id)])

        return [group(group_type, group_id) for group_type, group_id in listing()]


#: The address kinds of the document-level groups, and their look-ups.
_DOCUMENT_GROUPS = {"global": "global_parameter_group", "proginfo": "program_information_group",
                    "sysinfo": "system_information_group"}


def _id_text(record_id: Optional[int]) -> str:
    return "" if record_id is None else str(record_id)


def _strict(strict: bool, require_valid: Optional[bool]) -> bool:
    return strict if require_valid is None else require_valid


def _refuse_unloadable(path: Union[str, bytes], operation: str) -> None:
    """Raises the OSError kind (also an Error) that the system gives for a
    path that is not a file this process can read."""
    if os.path.isdir(path):
        raise DirectoryError(ResultCode.READ_FAILED, f"{os.fsdecode(path)}: is a directory", operation, path)
    if os.path.exists(path) and not os.access(path, os.R_OK):
        raise NoPermissionError(ResultCode.READ_FAILED, f"{os.fsdecode(path)}: permission denied", operation, path)


def load(source: Union[PathType, BinaryIO], strict: bool = True, *,
         require_valid: Optional[bool] = None) -> Document:
    """Loads a document from a path (str, bytes, os.PathLike) or a binary
    file object.

    A document that parses but is not valid raises Error (code NOT_VALID,
    its ``faults`` listing each broken rule) unless strict is False: then it
    is loaded, and ``Document.faults()`` lists them (``require_valid`` is the
    older name of strict). One that does not load raises Error with
    ``reason`` (and, where the library knows it, ``lineno`` and
    ``position``); a missing file raises FileNotFoundError, a directory
    IsADirectoryError, a file that may not be read PermissionError, each
    also a vantrelxml.Error."""
    strict = _strict(strict, require_valid)
    if hasattr(source, "read"):
        return loads(source.read(), strict)
    document = Document()
    path = os.fspath(source)
    operation = "iLoad_XML_File"
    _refuse_unloadable(path, operation)
    document.path = os.path.abspath(path)
    result = document.raw.iLoad_XML_File("", path)
    if result == ResultCode.FILE_NOT_EXIST:
        raise MissingFileError(result, document.raw.sGetLastErrormsg(), operation, path)
    document._accept(operation, result, strict, loading=True)
    return document


def loads(text: Union[str, bytes, bytearray, memoryview], strict: bool = True, *,
          require_valid: Optional[bool] = None) -> Document:
    """Loads a document from its text: bytes in the encoding they declare,
    or a str (which must not declare an encoding other than UTF-8). strict
    as for load()."""
    if isinstance(text, (bytearray, memoryview)):
        text = bytes(text)
    document = Document()
    document._accept("iLoad_XML_String", document.raw.iLoad_XML_String(text), _strict(strict, require_valid),
                     loading=True)
    return document


def new(tool_type: str = "ToolSetup") -> Document:
    """A new document, as the command-line tool's ``new`` writes it: a system
    tool group of the type, the three empty lists of document-level groups and
    one empty structure with Id 1."""
    if not isinstance(tool_type, str) or not tool_type:
        raise ValueError("the tool group type is a non-empty str")
    if any(ord(c) < 0x20 for c in tool_type):
        raise ValueError(f"the tool group type {tool_type!r} holds a control character")
    return loads(_vantrelxml._new_document_text(tool_type))


__all__ = ["Component", "Control", "Document", "Result", "Structure", "load", "loads", "new"]
