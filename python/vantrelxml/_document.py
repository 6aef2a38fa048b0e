"""The document layer: a loaded document whose failing calls raise Error."""

import os

from ._entries import EntryList, Group, children
from ._errors import Error, ResultCode, checked
from ._table import Table
from ._vantrelxml import VantrelXML


def _position(raw, count, attribute, prefix, wanted_type, wanted_id, zero_any=False):
    """Position of the first element (type, Id) in a list, as the library picks it.

    ``attribute`` gives (rc, type, id) or (rc, type); an Id of None compares
    types alone, and with ``zero_any`` the Id 0 takes any Id."""
    for index in range(checked(raw, count, *prefix)):
        found = checked(raw, attribute, *prefix, index)
        found_type, found_id = (found, None) if isinstance(found, str) else found
        if found_type != wanted_type:
            continue
        if wanted_id is None or found_id == wanted_id or (zero_any and wanted_id == 0):
            return index
    raise Error(ResultCode.NO_ELEMENT, f"no {attribute.partition('_')[2]} {wanted_type!r} {wanted_id}", attribute)


class Structure:
    """A system structure, addressed by its Id."""

    def __init__(self, document, structure_id):
        self._document = document
        self.id = structure_id
        self.parameters = _StructureEntries(self)

    def __repr__(self):
        return f"<Structure id={self.id}>"

    def entries(self):
        """The structure's own entries, as a list of (attributes dict, value)."""
        return self.parameters.entries()

    def _element(self, root):
        raw = self._document.raw
        position = None
        for index in range(checked(raw, "iNumberOf_SystemStructure")):
            if checked(raw, "iGetAttribute_SystemStructure", index) == self.id:
                position = index
                break
        if position is None:
            raise Error(ResultCode.NO_ELEMENT, f"no structure with Id {self.id}", "iGetAttribute_SystemStructure")
        return children(root, "SystemStructure")[position]

    def _block(self, root, name):
        return children(self._element(root), name)[0]

    @property
    def system_groups(self):
        """The structure's system groups (Group), in document order."""
        raw, sid = self._document.raw, self.id
        groups = []
        for index in range(checked(raw, "iNumberOf_SystemGroup", sid)):
            group_type, group_id = checked(raw, "iGetAttribute_SystemGroup", sid, index)

            def locate(root, group_type=group_type, group_id=group_id):
                position = _position(raw, "iNumberOf_SystemGroup", "iGetAttribute_SystemGroup", (sid,),
                                     group_type, group_id)
                return children(self._block(root, "SystemBlock"), "SystemGroup")[position]

            groups.append(Group(self._document, "SystemGroup", (sid, group_type, group_id), group_type, group_id,
                                locate))
        return groups

    def system_group(self, group_type, group_id):
        """The first system group with the type and Id."""
        return _pick(self.system_groups, group_type, group_id)

    @property
    def components(self):
        """The structure's components (Component), in document order."""
        return self._nodes(Component, "Component")

    @property
    def controls(self):
        """The structure's controls (Control), in document order."""
        return self._nodes(Control, "Control")

    @property
    def results(self):
        """The structure's results (Result), in document order."""
        return self._nodes(Result, "Result")

    def component(self, component_type, component_id):
        """The first component with the type and Id."""
        return _pick(self.components, component_type, component_id)

    def control(self, control_type, control_id):
        """The first control with the type and Id."""
        return _pick(self.controls, control_type, control_id)

    def result(self, result_type, result_id):
        """The first result with the type and Id."""
        return _pick(self.results, result_type, result_id)

    def _nodes(self, cls, kind):
        raw, sid = self._document.raw, self.id
        nodes = []
        for index in range(checked(raw, f"iNumberOf_{kind}", sid)):
            node_type, node_id = checked(raw, f"iGetAttribute_{kind}", sid, index)
            nodes.append(cls(self, node_type, node_id))
        return nodes

    def _node_element(self, root, kind, block, node_type, node_id):
        position = _position(self._document.raw, f"iNumberOf_{kind}", f"iGetAttribute_{kind}", (self.id,),
                             node_type, node_id)
        return children(self._block(root, block), kind)[position]


class _StructureEntries(EntryList):
    def __init__(self, structure):
        super().__init__(structure._document, "SystemStructure", (structure.id,))
        self._structure = structure

    def _element(self, root):
        return self._structure._element(root)


class _Element:
    """A component, control or result of a structure: a type, an Id and groups."""

    _kind = _block = _group_family = None
    _zero_any = False  # whether the group Id 0 takes any group of the type
    _group_ids = True  # whether the groups carry Ids

    def __init__(self, structure, element_type, element_id):
        self._structure = structure
        self._document = structure._document
        self.type = element_type
        self.id = element_id

    def __repr__(self):
        return f"<{self._kind} type={self.type!r} id={self.id}>"

    @property
    def _prefix(self):
        return (self._structure.id, self.type, self.id)

    def _element(self, root):
        return self._structure._node_element(root, self._kind, self._block, self.type, self.id)

    @property
    def groups(self):
        """The element's groups (Group), in document order."""
        raw, family, prefix = self._document.raw, self._group_family, self._prefix
        groups = []
        for index in range(checked(raw, f"iNumberOf_{family}", *prefix)):
            found = checked(raw, f"iGetAttribute_{family}", *prefix, index)
            group_type, group_id = (found, None) if isinstance(found, str) else found

            def locate(root, group_type=group_type, group_id=group_id):
                position = _position(raw, f"iNumberOf_{family}", f"iGetAttribute_{family}", prefix, group_type,
                                     group_id, self._zero_any)
                return children(self._element(root), family)[position]

            address = prefix + ((group_type,) if group_id is None else (group_type, group_id))
            groups.append(Group(self._document, family, address, group_type, group_id, locate))
        return groups

    def group(self, group_type, group_id=None):
        """The first group of the type (and, when given, the Id)."""
        return _pick(self.groups, group_type, group_id)


class Component(_Element):
    _kind, _block, _group_family, _zero_any = "Component", "SystemBlock", "ComponentGroup", True


class Control(_Element):
    _kind, _block, _group_family = "Control", "ControlBlock", "ControlGroup"


class Result(_Element):
    _kind, _block, _group_family = "Result", "ResultBlock", "ResultGroup"

    def table(self, group_type="Data", group_id=1):
        """The cells of one result group as a Table (a list of rows of floats)."""
        rows = checked(self._document.raw, "iGetAllResults", *self._prefix, group_type, group_id)
        return Table(rows)


def _pick(items, wanted_type, wanted_id):
    for item in items:
        if item.type == wanted_type and (wanted_id is None or item.id == wanted_id):
            return item
    raise Error(ResultCode.NO_ELEMENT, f"no element {wanted_type!r} with Id {wanted_id}")


class Document:
    """One loaded document. Every failing call raises Error."""

    def __init__(self, raw=None):
        self.raw = raw if raw is not None else VantrelXML()

    def __repr__(self):
        count = self.raw.iNumberOf_SystemStructure()
        return f"<vantrelxml.Document structures={count}>" if count >= 0 else "<vantrelxml.Document (no document)>"

    def _accept(self, operation, result, require_valid):
        if result < 0 and (require_valid or result != ResultCode.NOT_VALID):
            raise Error(result, self.raw.sGetLastErrormsg(), operation)
        return result >= 0

    def save(self, path, require_valid=True):
        """Writes the document to ``path``. A document that is not valid is
        written all the same; with require_valid it then raises Error."""
        path = os.fspath(path)
        self._accept("iSave_XML_File", self.raw.iSave_XML_File("", path), require_valid)

    def to_string(self, require_valid=True):
        """The document text (str)."""
        result, text = self.raw.iGet_XML_String()
        self._accept("iGet_XML_String", result, require_valid)
        return text

    def is_valid(self):
        """Whether the document passes the validity test (the report is in ``raw.sGetLastErrormsg()``)."""
        return self._accept("isValid", self.raw.isValid(), False)

    @property
    def structures(self):
        """The system structures (Structure), in document order."""
        raw = self.raw
        return [Structure(self, checked(raw, "iGetAttribute_SystemStructure", index))
                for index in range(checked(raw, "iNumberOf_SystemStructure"))]

    def structure(self, structure_id):
        """The first structure with the Id."""
        for structure in self.structures:
            if structure.id == structure_id:
                return structure
        raise Error(ResultCode.NO_ELEMENT, f"no structure with Id {structure_id}")

    @property
    def tool_group(self):
        """The system tool group (Group)."""
        group_type = checked(self.raw, "iGetAttribute_SystemToolGroup")
        return Group(self, "SystemToolGroup", (group_type,), group_type, None,
                     lambda root: children(root, "SystemToolGroup")[0])

    @property
    def global_parameter_groups(self):
        """The global parameter groups (Group), in document order."""
        return self._document_groups("GlobalParameterGroup", "GlobalParameter", True)

    @property
    def program_information_groups(self):
        """The program information groups (Group), in document order."""
        return self._document_groups("ProgramInformationGroup", "ProgramInformation", False)

    @property
    def system_information_groups(self):
        """The system information groups (Group), in document order."""
        return self._document_groups("SystemInformationGroup", "SystemInformation", False)

    def _document_groups(self, family, holder, zero_any):
        raw = self.raw
        groups = []
        for index in range(checked(raw, f"iNumberOf_{family}")):
            group_type, group_id = checked(raw, f"iGetAttribute_{family}", index)

            def locate(root, group_type=group_type, group_id=group_id):
                position = _position(raw, f"iNumberOf_{family}", f"iGetAttribute_{family}", (), group_type,
                                     group_id, zero_any)
                return children(children(root, holder)[0], family)[position]

            groups.append(Group(self, family, (group_type, group_id), group_type, group_id, locate))
        return groups


def load(path, require_valid=True):
    """Loads the document file at ``path`` (str, bytes or path-like).

    A document that parses but is not valid raises Error (code NOT_VALID)
    unless require_valid is False."""
    document = Document()
    document._accept("iLoad_XML_File", document.raw.iLoad_XML_File("", os.fspath(path)), require_valid)
    return document


def loads(text, require_valid=True):
    """Loads a document from its text (str, or bytes in the encoding it declares)."""
    document = Document()
    document._accept("iLoad_XML_String", document.raw.iLoad_XML_String(text), require_valid)
    return document
