# SPDX-License-Identifier: MIT
"""Entry lists: the parameter entries of one group or structure."""

from __future__ import annotations

import itertools
import re
from collections.abc import ItemsView, KeysView, MutableMapping, ValuesView
from typing import (Any, Callable, Dict, Iterable, Iterator, List, Mapping, Optional, Sequence, Tuple, TypeVar,
                    Union)

from . import _vantrelxml
from ._errors import Error, ResultCode, checked, counted
from ._html import entries_html
from ._texts import Value, from_library, to_library, value_text

#: One entry: its attributes (name to value) and its value.
Entry = Tuple[Dict[str, str], str]
#: What picks an entry: a dict of one or two attributes, an attribute text or a bare name.
Selector = Union[str, Mapping[str, Value]]
#: The attributes of a new entry: a dict or an attribute text.
Attributes = Union[str, Mapping[str, Value]]
#: Where a holder's entries are: the kind of its list ("system", "component"
#: ...), the structure Id, the element's type and Id (for a component, control
#: or result), the group's type and Id (None for a control group); types in
#: the library's form, "" and 0 where the kind has none.
Place = Tuple[str, int, str, int, str, Optional[int]]
#: One part of a tool address: (kind, type, Id or None), e.g. ("system", "Demand", 2).
Segment = Tuple[str, str, Optional[int]]
_Default = TypeVar("_Default")

# A decimal number as an entry or cell holds it: what float() and the
# library's reading agree on, without texts only one takes ("1_0", "0x1p3").
_DECIMAL = re.compile(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*")


def attribute_text(raw: Any, attributes: Attributes) -> str:
    """The library's attribute text ("Name=Mass,Unit=kg") of a dict or a text.

    Dict values may be numbers or bools (written as value_text() writes
    them). The result is in the library's form (see to_library)."""
    if isinstance(attributes, str):
        return to_library(attributes)
    items = []
    for name, value in attributes.items():
        name, value = str(name), value_text(raw, value)
        if not name or "=" in name or "," in name or "," in value:
            raise ValueError(
                f"the attribute {name!r}={value!r} cannot be written as an attribute text: "
                "names must be non-empty without '=' or ',', values without ','")
        items.append(f"{name}={value}")
    return to_library(",".join(items))


def selector_items(raw: Any, selector: Selector) -> List[Tuple[str, str]]:
    """The (name, value) items of a selector: a dict, a text
    "NAME=VALUE[,NAME=VALUE...]", or a bare name meaning Name=name.

    "*" (the library's join of all entries) and items the library would
    skip or end the selector at (an empty item, one without "=") are
    refused with ValueError."""
    if isinstance(selector, str):
        if selector == "*" or selector.startswith("*,"):
            raise ValueError("the selector '*' would join all entries into one text; use entries()")
        if "=" not in selector:
            return [("Name", selector)]
        items = [item.partition("=") for item in selector.split(",")]
        if any(not name or not equals for name, equals, _ in items):
            raise ValueError(f"the selector {selector!r} is not NAME=VALUE items joined by ','")
        return [(name, value) for name, _, value in items]
    if not isinstance(selector, Mapping):
        raise TypeError(f"a selector is a str or a dict, not {type(selector).__name__}")
    if not selector:
        raise ValueError("a selector names at least one attribute")
    pairs = [(str(name), value_text(raw, value)) for name, value in selector.items()]
    for name, value in pairs:
        if not name or "=" in name or "," in name or "," in value:
            raise ValueError(f"the selector item {name!r}={value!r} cannot be written as a selector text: "
                             "names must be non-empty without '=' or ',', values without ','")
    return pairs


def _items_text(items: Sequence[Tuple[str, str]]) -> str:
    return to_library(",".join(f"{name}={value}" for name, value in items))


def _first_holding(entries: Sequence[Entry], items: Sequence[Tuple[str, str]]) -> Optional[int]:
    """Position of the first entry that holds every item, as the library
    compares them (of a repeated name, the first attribute counts)."""
    for position, (attributes, _) in enumerate(entries):
        if all(attributes.get(name) == value for name, value in items):
            return position
    return None


def parse_attribute_text(text: str) -> Dict[str, str]:
    """A dict of the library's attribute text of one entry.

    Items are split at their first '='; a piece without '=' is the rest of
    the value before it, which held a ','. Of a repeated name the first
    value is kept (the library reads and compares the first)."""
    return _vantrelxml._parse_attributes(text)


class EntryList:
    """The entries of one entry holder, addressed the way the library addresses it.

    ``family`` is the middle of the method names (``SystemGroup`` for
    ``iRead_SystemGroup_Parameter``), ``address`` the arguments before the
    selector, in the library's text form. Iterating gives (attributes dict,
    value) pairs; ``holder["Max"]`` is the value of the entry named Max."""

    def __init__(self, document: Any, family: str, address: Sequence[Any], exists: Callable[[], bool],
                 place: Place) -> None:
        self._document = document
        self._family = family
        self._address = tuple(address)
        self._exists = exists
        self._place = place

    def _call(self, verb: str, *args: Any) -> Any:
        return checked(self._document.raw, f"i{verb}_{self._family}_Parameter", *self._address, *args)

    def _read_raw(self, selector: str) -> Tuple[int, str, str]:
        result, attributes, value = getattr(self._document.raw, f"iRead_{self._family}_Parameter")(
            *self._address, selector)
        return result, attributes, value

    def __len__(self) -> int:
        return counted(self._document.raw, f"iNumberOf_{self._family}_Parameter", self._address, self._exists)

    def __iter__(self) -> Iterator[Entry]:
        return iter(self.entries())

    def __getitem__(self, name: str) -> str:
        try:
            return self.read({"Name": name})[1]
        except Error as failure:
            if failure.code == ResultCode.NO_ELEMENT and self._exists():
                raise KeyError(name) from None
            raise

    def __contains__(self, name: object) -> bool:
        return isinstance(name, str) and self.get(name) is not None

    def get(self, name: str, default: Optional[_Default] = None) -> Union[str, _Default, None]:
        """The value of the first entry whose Name is ``name``, or ``default``."""
        try:
            return self[name]
        except KeyError:
            return default

    def _selector(self, selector: Selector) -> str:
        """The library's selector text that picks the first entry holding
        every item of the selector.

        The library compares the first two items of a selector only. One of
        more items is matched here, against entries(); the entry found is
        then named to the library by one or two of its own attributes that
        pick it and no earlier entry, so no other entry is ever touched."""
        items = selector_items(self._document.raw, selector)
        if len(items) <= 2:
            return _items_text(items)
        entries = self.entries()
        target = _first_holding(entries, items)
        shown = ",".join(f"{name}={value}" for name, value in items)
        if target is None:
            raise Error(ResultCode.NO_ELEMENT, f"no entry {shown} in {self!r}", "select")
        own = [(name, value) for name, value in entries[target][0].items() if "," not in value]
        for size in (1, 2):
            for candidate in itertools.combinations(own, size):
                if _first_holding(entries, candidate) == target:
                    return _items_text(candidate)
        raise ValueError(f"the entry {shown} of {self!r} cannot be named to the library apart from earlier "
                         "entries: each of its attributes and pairs of them picks an earlier one")

    def read(self, selector: Selector) -> Entry:
        """(attributes dict, value) of the first entry that holds every item
        of the selector.

        The selector is a dict of attributes, a text ("Name=Max",
        "Name=Head,Number=2") or a bare name ("Max"); what entries() shows
        works as one."""
        attributes, value = self._call("Read", self._selector(selector))
        return parse_attribute_text(attributes), value

    def edit(self, selector: Selector, value: Value) -> int:
        """Sets the value (str, int, float or bool) of the first entry the
        selector picks; returns its position."""
        raw = self._document.raw
        return int(self._call("Edit", self._selector(selector), value_text(raw, value)))

    def entries(self) -> List[Entry]:
        """Every entry in order, as a list of (attributes dict, value)."""
        # One call reads the whole group entry by entry, so values and
        # attributes holding ";" "," or "=" stay apart as they are.
        found: Optional[List[Entry]] = _vantrelxml._group_entries(self._document.raw, *self._place)
        if found is not None:
            return found
        # No such group (any more): the library's own read tells what is missing.
        result = self._read_raw("*")[0]
        if result < 0:
            raise Error(result, self._document.raw.sGetLastErrormsg(), f"iRead_{self._family}_Parameter")
        raise Error(ResultCode.UNEXPECTED, f"the entries of {self!r} cannot be read one by one", "entries")

    def __repr__(self) -> str:
        owner = self._family.replace("SystemStructure", "Structure")
        return f"<entries of {owner} {', '.join(map(str, self._address))}>"


_XML_NAME = re.compile(r"[A-Za-z_\u00c0-\U0010ffff][-.0-9A-Za-z_\u00b7\u00c0-\U0010ffff]*")


class _NameView:
    """What the mapping views of a group share: the names, in order."""

    def __init__(self, group: Group) -> None:
        self._group = group
        self._mapping = group

    def __len__(self) -> int:
        return len(self._group._names())


class _Names(_NameView, KeysView[str]):
    def __iter__(self) -> Iterator[str]:
        return iter(self._group._names())

    def __contains__(self, name: object) -> bool:
        return name in self._group


class _Values(_NameView, ValuesView[str]):
    def __iter__(self) -> Iterator[str]:
        return iter(value for _, value in self._group._named())


class _Items(_NameView, ItemsView[str, str]):
    def __iter__(self) -> Iterator[Tuple[str, str]]:
        return iter(self._group._named())


class Group(EntryList, MutableMapping[str, str]):  # type: ignore[misc]  # get() with a default of any type
    """A group: its type and Id, its entries, which can also be added and
    deleted, and a mutable mapping from entry names (the ``Name``
    attribute) to values.

    The mapping's keys are the names in document order, each once, with
    the value of the first entry of that name; entries without a Name are
    not among them (``entries()`` and ``read()`` reach every entry).
    Iterating the group itself and ``len(group)`` are about the entries:
    ``for attributes, value in group`` as ever. ``address`` is the tool's
    address of the group."""

    def __init__(self, document: Any, family: str, address: Sequence[Any], group_type: str, group_id: Optional[int],
                 exists: Callable[[], bool], place: Place,
                 removal: Optional[Tuple[str, Sequence[Any]]], segments: Sequence[Segment] = ()) -> None:
        super().__init__(document, family, address, exists, place)
        self.type = from_library(group_type)
        self.id = group_id
        self._removal = removal
        self._segments = list(segments)

    @property
    def address(self) -> str:
        """The tool's address of the group ("structure=2/system=Demand:2"); ``doc[address]`` gives it back."""
        text: str = _vantrelxml._address_text(self._segments)
        return text

    def __repr__(self) -> str:
        shown = f" id={self.id}" if self.id is not None else ""
        return f"<{self._family} type={self.type!r}{shown} at {self.address}>"

    # -- the mapping over entry names ------------------------------------------

    def __iter__(self) -> Iterator[Entry]:  # type: ignore[override]
        return iter(self.entries())

    def _named(self) -> List[Tuple[str, str]]:
        """(name, value) of the first entry of each name, in document order."""
        seen: Dict[str, str] = {}
        for attributes, value in self.entries():
            name = attributes.get("Name")
            if name is not None and name not in seen:
                seen[name] = value
        return list(seen.items())

    def _names(self) -> List[str]:
        return [name for name, _ in self._named()]

    def keys(self) -> KeysView[str]:
        """The entry names, in document order, each once."""
        return _Names(self)

    def values(self) -> ValuesView[str]:
        """The value of the first entry of each name, in the order of keys()."""
        return _Values(self)

    def items(self) -> ItemsView[str, str]:
        """(name, value) of the first entry of each name, in document order."""
        return _Items(self)

    def __setitem__(self, name: str, value: Value) -> None:
        """Edits the first entry named ``name`` or, where there is none,
        adds one with the attribute Name; a new entry's name must be an XML name."""
        if not isinstance(name, str):
            raise TypeError(f"an entry name is a str, not {type(name).__name__}")
        if name in self:
            self.edit({"Name": name}, value)
            return
        if not _XML_NAME.fullmatch(name):
            raise ValueError(f"{name!r} is not an XML name (letters, digits, '_', '-', '.', not first a digit, "
                             f"'-' or '.'); a new entry of {self!r} is not added")
        self.add({"Name": name}, value)

    def __delitem__(self, name: str) -> None:
        """Deletes the first entry named ``name`` (as the library does, also
        when more have that name); KeyError when there is none."""
        if not isinstance(name, str) or name not in self:
            raise KeyError(name)
        self.delete({"Name": name})

    def popitem(self) -> Tuple[str, str]:
        """Removes and returns (name, value) of the first named entry."""
        named = self._named()
        if not named:
            raise KeyError("popitem(): no named entry")
        del self[named[0][0]]
        return named[0]

    def number(self, name: str) -> float:
        """The value of the first entry named ``name`` as a float; ValueError
        for a value that is not a decimal number (the text stays in ``group[name]``)."""
        text = self[name]
        if not _DECIMAL.fullmatch(text):
            raise ValueError(f"the value {text!r} of {name!r} in {self!r} is not a number")
        return float(text)

    def _repr_html_(self) -> str:
        return entries_html(repr(self), self.entries())

    # -- entries ---------------------------------------------------------------

    def add(self, attributes: Attributes, value: Value) -> int:
        """Appends an entry (attributes as a dict or attribute text; the
        value a str, int, float or bool); returns the number of entries."""
        raw = self._document.raw
        return int(self._call("Add", attribute_text(raw, attributes), value_text(raw, value)))

    def delete(self, selector: Selector) -> int:
        """Deletes the first entry the selector picks; returns the number of entries left."""
        return int(self._call("Delete", self._selector(selector)))

    def remove(self) -> None:
        """Removes the group from its owner."""
        if self._removal is None:
            raise TypeError(f"{self!r} cannot be removed")
        operation, args = self._removal
        checked(self._document.raw, operation, *args)
