"""Entry lists: the parameter entries of one group or structure."""

import re
import xml.etree.ElementTree as ElementTree

from ._errors import Error, ResultCode, checked

_STRAY_BYTE = re.compile("[\udc80-\udcff]")


def attribute_text(attributes):
    """The library's attribute text ("Name=Mass,Unit=kg") of a dict or a text."""
    if isinstance(attributes, str):
        return attributes
    items = []
    for name, value in attributes.items():
        name, value = str(name), str(value)
        if not name or "=" in name or "," in name or "," in value:
            raise ValueError(
                f"the attribute {name!r}={value!r} cannot be written as an attribute text: "
                "names must be non-empty without '=' or ',', values without ','")
        items.append(f"{name}={value}")
    return ",".join(items)


def parse_attribute_text(text):
    """A dict of one entry's attribute text, each item split at its first '='."""
    attributes = {}
    for item in text.split(",") if text else []:
        name, _, value = item.partition("=")
        attributes[name] = value
    return attributes


def document_root(raw):
    """The document as an ElementTree element.

    Type texts and attribute values reach the document as the caller's
    ISO-8859-1 bytes, unconverted, so the text may hold bytes that are not
    UTF-8; they come back from iGet_XML_String as surrogate escapes and are
    read here as the Latin-1 characters they were written as."""
    result, text = raw.iGet_XML_String()
    if result < 0 and result != ResultCode.NOT_VALID:
        raise Error(result, raw.sGetLastErrormsg(), "iGet_XML_String")
    text = _STRAY_BYTE.sub(lambda stray: chr(ord(stray.group()) - 0xDC00), text)
    return ElementTree.fromstring(text)


def local_name(tag):
    return tag.rpartition("}")[2]


def children(element, name):
    return [child for child in element if local_name(child.tag) == name]


class EntryList:
    """The entries of one entry holder, addressed the way the library addresses it.

    ``family`` is the middle of the method names (``SystemGroup`` for
    ``iRead_SystemGroup_Parameter``), ``address`` the arguments before the
    selector."""

    def __init__(self, document, family, address):
        self._document = document
        self._family = family
        self._address = tuple(address)

    def _call(self, verb, *args):
        return checked(self._document.raw, f"i{verb}_{self._family}_Parameter", *self._address, *args)

    def __len__(self):
        return self._call("NumberOf")

    def read(self, selector):
        """(attributes dict, value) of the first entry the selector picks.

        The selector is a text ("Name=Max", "Name=Head,Number=2") or a dict.
        The library's wildcard "*" joins every entry into one text; use
        entries() for that."""
        selector = attribute_text(selector)
        if selector.partition(",")[0] == "*":
            raise ValueError("read('*') would join all entries into one text; use entries()")
        attributes, value = self._call("Read", selector)
        return parse_attribute_text(attributes), value

    def get(self, name):
        """The value of the first entry whose Name is ``name``."""
        return self.read({"Name": name})[1]

    def edit(self, selector, value):
        """Sets the value of the first entry the selector picks; returns its position."""
        return self._call("Edit", attribute_text(selector), value)

    def entries(self):
        """Every entry in order, as a list of (attributes dict, value)."""
        element = self._element(document_root(self._document.raw))
        return [(dict(entry.attrib), entry.text or "") for entry in children(element, "Parameter")]

    def _element(self, root):
        raise NotImplementedError


class Group(EntryList):
    """A group: its type and Id, and its entries, which can also be added and deleted."""

    def __init__(self, document, family, address, group_type, group_id, locate):
        super().__init__(document, family, address)
        self.type = group_type
        self.id = group_id
        self._locate = locate

    def __repr__(self):
        shown = f", id={self.id}" if self.id is not None else ""
        return f"<{self._family} type={self.type!r}{shown}>"

    def add(self, attributes, value):
        """Appends an entry (attributes as a dict or attribute text)."""
        return self._call("Add", attribute_text(attributes), value)

    def delete(self, selector):
        """Deletes the first entry the selector picks; returns the number of entries left."""
        return self._call("Delete", attribute_text(selector))

    def _element(self, root):
        return self._locate(root)
