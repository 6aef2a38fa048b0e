#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Write schema/Vantrel.xsd, the XML Schema of the tool set-up document.

The model is read from src/model/Vocabulary.def, the one table of
the document's elements from which the library's records, loaders and writer
take their names and rules as well; the schema file is generated from it and
never edited by hand.

    scripts/gen-schema.py            write schema/Vantrel.xsd
    scripts/gen-schema.py OUT        write OUT instead ("-" for stdout)
    scripts/gen-schema.py --check    exit 1 if schema/Vantrel.xsd is stale

Only the standard library is used, and the output depends on nothing but this
file and the table, so the generated schema is byte for byte reproducible.

Order of children
-----------------
The loader accepts the known children of an element in any order and judges
the document valid when every required single child is there exactly once.
XML Schema 1.0 has no interleave that allows repeats (xs:all takes no
maxOccurs > 1), and every content model must be deterministic (Unique Particle
Attribution). So an element whose children are "some singletons plus one
repeatable element S" gets its content model from a small deterministic
automaton. A state is (R, seen): R the singletons still to come, seen whether
at least one S has been read already. With S* wanted from the start, only
seen=true states occur; with S+ the start is seen=false.

    E(R, true)  = sequence( S*, choice over x in R of sequence(x, E(R-x, true)) )
    E({}, true) = S*
    E(R, false) = choice( over x in R: sequence(x, E(R-x, false)),
                          sequence(S, E(R, true)) )
    E({}, false) = sequence(S, S*)

Each alternative of a choice starts with a different element, and a repeat of
S is never followed by a particle that may start with S, so every model is
deterministic. Each state with R non-empty becomes one named xs:group; the
states with R empty are written in place (S* or S+). That keeps the file at
2^|R| groups per flag instead of |R|! spelled-out orders.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The one table of the document model, which the C++ records, loaders and
# writer are built from as well.
VOCABULARY = os.path.join(HERE, os.pardir, "src", "model", "Vocabulary.def")

XML_NAMESPACE = "http://www.w3.org/XML/1998/namespace"
# The library reports this as its schema version text; keep the two in step.
SCHEMA_VERSION = "xxx"

UNBOUNDED = None

ROW = re.compile(r"^(VANTREL_[A-Z_]+)\((.*)\)\s*$")


def read_vocabulary(path=VOCABULARY):
    """The rows of Vocabulary.def: the namespace, the Id attribute, and
    per element (in the file's order) its Id rule, type attribute and
    children as (child, occurs, code)."""
    namespace = prefix = id_attribute = None
    elements = []
    children = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = ROW.match(line.strip())
            if not m or line.startswith("#"):
                continue
            kind = m.group(1)
            args = [a.strip() for a in m.group(2).split(",")]
            text = [a[1:-1] if a.startswith('"') else a for a in args]
            if kind == "VANTREL_NAMESPACE":
                namespace, prefix = text
            elif kind == "VANTREL_ID_ATTRIBUTE":
                (id_attribute,) = text
            elif kind == "VANTREL_ELEMENT":
                elements.append(tuple(text))
                children[text[0]] = []
            elif kind == "VANTREL_CHILD":
                parent, child, occurs, code = text
                children[parent].append((child, occurs, code))
    if not (namespace and prefix and id_attribute and elements):
        raise SystemExit("gen-schema: %s holds no complete model" % path)
    return namespace, prefix, id_attribute, elements, children


NAMESPACE, PREFIX, ID_ATTRIBUTE, ELEMENTS, CHILDREN = read_vocabulary()

# Attribute kinds.
ID = "xs:integer"
TYPE_TEXT = PREFIX + ":TypeText"


def attr(name, type_, required=True):
    return (name, type_, required)


def content_of(name, children):
    """The content kind of an element from its children:
      ("list", child)                       child*
      ("optional-sequence", child)          an optional sequence record holding child+
      ("any-order", [children])             the children in any order, any number
      ("interleave", [(single, code)], repeat, repeat_min)
                                            each single exactly once and repeat
                                            repeat_min..n times, in any order
      ("parameter",)                        text only, any unqualified attributes"""
    if not children:
        return ("parameter",)
    singles = [(c, code) for c, occurs, code in children if occurs == "One"]
    repeats = [(c, occurs) for c, occurs, _ in children if occurs != "One"]
    if singles:
        if len(repeats) != 1:
            raise SystemExit("gen-schema: %s: single parts need one repeated child" % name)
        repeat, occurs = repeats[0]
        return ("interleave", singles, repeat, 1 if occurs == "OneOrMore" else 0)
    if len(repeats) == 1 and repeats[0][1] == "Sequence":
        return ("optional-sequence", repeats[0][0])
    if len(repeats) == 1:
        return ("list", repeats[0][0])
    return ("any-order", [c for c, _ in repeats])


def model():
    rows = []
    for name, id_rule, type_attribute in ELEMENTS:
        attributes = []
        if id_rule != "NoId":
            attributes.append(attr(ID_ATTRIBUTE, ID, required=id_rule == "IdRequired"))
        if type_attribute:
            attributes.append(attr(type_attribute, TYPE_TEXT))
        rows.append((name, attributes, content_of(name, CHILDREN[name])))
    return rows


MODEL = model()
ROOT = ELEMENTS[0][0]


# ---------------------------------------------------------------------------
# Particles: small tuples, rendered at the end.
#   ("element", name, min, max)
#   ("group", name)
#   ("sequence", [particles], min)
#   ("choice", [particles], min, max)


def element(name, lo=1, hi=1):
    return ("element", name, lo, hi)


def sequence(items, lo=1):
    flat = []
    for item in items:
        # A plain nested sequence adds nothing; splice it in.
        if item[0] == "sequence" and item[2] == 1:
            flat.extend(item[1])
        else:
            flat.append(item)
    return ("sequence", flat, lo)


def choice(items, lo=1, hi=1):
    if len(items) == 1 and lo == 1 and hi == 1:
        return items[0]
    return ("choice", items, lo, hi)


class Interleave:
    """The automaton construction described at the top of this file."""

    def __init__(self, owner, singles, repeat):
        self.owner = owner
        self.singles = [name for name, _ in singles]
        self.codes = dict(singles)
        self.repeat = repeat
        self.groups = {}

    def group_name(self, rest, seen):
        name = "%s.Rest-%s" % (self.owner, "".join(self.codes[x] for x in rest))
        if not seen:
            name += ".Need-" + self.repeat
        return name

    def state(self, rest, seen):
        """The particle that stands for E(rest, seen)."""
        if not rest:
            return element(self.repeat, 0 if seen else 1, UNBOUNDED)
        name = self.group_name(rest, seen)
        if name not in self.groups:
            self.groups[name] = None  # reserve: the definition refers to others
            self.groups[name] = (rest, seen, self.body(rest, seen))
        return ("group", name)

    def body(self, rest, seen):
        def without(x):
            return tuple(y for y in rest if y != x)

        if seen:
            alternatives = [sequence([element(x), self.state(without(x), True)]) for x in rest]
            return sequence([element(self.repeat, 0, UNBOUNDED), choice(alternatives)])
        alternatives = [sequence([element(x), self.state(without(x), False)]) for x in rest]
        alternatives.append(sequence([element(self.repeat), self.state(rest, True)]))
        return choice(alternatives)

    def sorted_groups(self):
        """Groups in a fixed order: unseen before seen, larger rests first,
        then by the table order of the singles."""
        position = {x: i for i, x in enumerate(self.singles)}

        def key(item):
            rest, seen, _ = item[1]
            return (seen, -len(rest), [position[x] for x in rest])

        return sorted(self.groups.items(), key=key)


# ---------------------------------------------------------------------------
# Rendering.


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text=""):
        self.lines.append(("  " * self.depth + text) if text else "")

    def open(self, text):
        self.line(text)
        self.depth += 1

    def close(self, text):
        self.depth -= 1
        self.line(text)

    def text(self):
        return "\n".join(self.lines) + "\n"


def occurs(lo, hi):
    out = ""
    if lo != 1:
        out += ' minOccurs="%d"' % lo
    if hi != 1:
        out += ' maxOccurs="%s"' % ("unbounded" if hi is UNBOUNDED else hi)
    return out


def type_name(element_name):
    return element_name + "Type"


def write_particle(w, p):
    kind = p[0]
    if kind == "element":
        _, name, lo, hi = p
        w.line('<xs:element name="%s" type="%s:%s"%s/>'
               % (name, PREFIX, type_name(name), occurs(lo, hi)))
    elif kind == "group":
        w.line('<xs:group ref="%s:%s"/>' % (PREFIX, p[1]))
    elif kind == "sequence":
        _, items, lo = p
        w.open("<xs:sequence%s>" % occurs(lo, 1))
        for item in items:
            write_particle(w, item)
        w.close("</xs:sequence>")
    elif kind == "choice":
        _, items, lo, hi = p
        w.open("<xs:choice%s>" % occurs(lo, hi))
        for item in items:
            write_particle(w, item)
        w.close("</xs:choice>")
    else:
        raise ValueError(kind)


def write_attributes(w, attributes):
    for name, type_, required in attributes:
        w.line('<xs:attribute name="%s" type="%s" use="%s"/>'
               % (name, type_, "required" if required else "optional"))


def describe(name, attributes, content):
    """One comment line per type, in the words of the format's table."""
    parts = []
    for a, _, required in attributes:
        parts.append("%s%s" % (a, "" if required else " (optional)"))
    kind = content[0]
    if kind == "list":
        body = content[1] + "*"
    elif kind == "optional-sequence":
        body = "optional sequence record of " + content[1] + "+"
    elif kind == "any-order":
        body = ", ".join(c + "*" for c in content[1]) + ", mixed in any order"
    elif kind == "interleave":
        singles = ", ".join(s for s, _ in content[1])
        body = "%s, %s%s, in any order" % (singles, content[2], "+" if content[3] else "*")
    else:
        body = "text only, any unqualified attributes"
    head = "%s: " % name
    if parts:
        head += ", ".join(parts) + "; "
    return head + body


def code_legend():
    """The lines that name the codes of the single parts, per owner; four
    or more codes take two lines."""
    owners = [(name, content[1]) for name, _, content in MODEL if content[0] == "interleave"]
    width = max(len(name) for name, _ in owners) + 2
    lines = []
    for name, singles in owners:
        items = ["%s %s" % (code, single) for single, code in singles]
        rows = [items[:2], items[2:]] if len(items) > 3 else [items]
        for i, row in enumerate(rows):
            head = ("%s:" % name).ljust(width) if i == 0 else " " * width
            tail = "," if i + 1 < len(rows) else ""
            lines.append("    " + head + ", ".join(row) + tail)
    return lines


def build():
    w = Writer()
    w.line('<?xml version="1.0" encoding="UTF-8"?>')
    w.line("<!--")
    w.line("  The tool set-up document of VantrelXML (see docs/format.md).")
    w.line("  Generated by scripts/gen-schema.py: change the generator, not this file.")
    w.line("")
    w.line("  Children are accepted in any order. Where an element has required single")
    w.line("  children next to a repeated one, its content model is a chain of named")
    w.line("  groups, one per state of reading: <Owner>.Rest-<codes> means the singles")
    w.line("  with these codes are still to come; a trailing .Need-<name> means no")
    w.line("  <name> has been read yet and at least one must follow.")
    for line in code_legend():
        w.line(line)
    w.line("-->")
    pad = " " * len("<xs:schema ")
    w.line('<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"')
    w.line(pad + 'xmlns:%s="%s"' % (PREFIX, NAMESPACE))
    w.line(pad + 'targetNamespace="%s"' % NAMESPACE)
    w.line(pad + 'elementFormDefault="qualified"')
    w.line(pad + 'attributeFormDefault="unqualified"')
    w.line(pad + 'version="%s">' % SCHEMA_VERSION)
    w.depth += 1
    w.line()
    w.line("<!-- The one global element: any other root is refused. -->")
    w.line('<xs:element name="%s" type="%s:%s"/>' % (ROOT, PREFIX, type_name(ROOT)))
    w.line()
    w.line("<!-- Type texts (TypeOfGroup, TypeOfComponent, TypeOfControl, TypeOfResult):")
    w.line("     any text that is not empty. Ids are xs:integer: optional sign, decimal")
    w.line("     digits, surrounding blanks allowed. -->")
    w.open('<xs:simpleType name="TypeText">')
    w.open('<xs:restriction base="xs:string">')
    w.line('<xs:minLength value="1"/>')
    w.close("</xs:restriction>")
    w.close("</xs:simpleType>")

    interleaves = []
    for name, attributes, content in MODEL:
        w.line()
        w.line("<!-- %s -->" % describe(name, attributes, content))
        kind = content[0]
        if kind == "parameter":
            w.open('<xs:complexType name="%s">' % type_name(name))
            w.open("<xs:simpleContent>")
            w.open('<xs:extension base="xs:string">')
            w.line('<xs:anyAttribute namespace="##local" processContents="skip"/>')
            w.close("</xs:extension>")
            w.close("</xs:simpleContent>")
            w.close("</xs:complexType>")
            continue

        if kind == "list":
            model = sequence([element(content[1], 0, UNBOUNDED)])
        elif kind == "optional-sequence":
            model = sequence([element(content[1], 1, UNBOUNDED)], lo=0)
        elif kind == "any-order":
            model = choice([element(c) for c in content[1]], 0, UNBOUNDED)
        elif kind == "interleave":
            _, singles, repeat, repeat_min = content
            il = Interleave(name, singles, repeat)
            start = il.state(tuple(s for s, _ in singles), repeat_min == 0)
            model = sequence([start])
            interleaves.append(il)
        else:
            raise ValueError(kind)

        w.open('<xs:complexType name="%s">' % type_name(name))
        write_particle(w, model)
        write_attributes(w, attributes)
        if name == ROOT:
            w.line("<!-- The root's xml:* attributes, and the xsi: schema locations that validators take on")
            w.line("     any element, are kept through a load and a save. -->")
            w.line('<xs:anyAttribute namespace="%s" processContents="skip"/>' % XML_NAMESPACE)
        w.close("</xs:complexType>")

    for il in interleaves:
        w.line()
        w.line("<!-- Reading states of %s (see the note at the top). -->" % il.owner)
        for i, (group, (_, _, body)) in enumerate(il.sorted_groups()):
            if i:
                w.line()
            w.open('<xs:group name="%s">' % group)
            if body[0] == "element" or body[0] == "group":
                body = sequence([body])
            write_particle(w, body)
            w.close("</xs:group>")

    w.close("</xs:schema>")
    return w.text()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(here, os.pardir, "schema", "Vantrel.xsd")
    args = argv[1:]
    text = build()
    if args and args[0] == "--check":
        path = args[1] if len(args) > 1 else default_out
        try:
            with open(path, encoding="utf-8", newline="") as f:
                current = f.read()
        except OSError as e:
            print("gen-schema: %s" % e, file=sys.stderr)
            return 1
        if current != text:
            print("gen-schema: %s is stale; run scripts/gen-schema.py" % path, file=sys.stderr)
            return 1
        return 0
    out = args[0] if args else default_out
    if out == "-":
        sys.stdout.write(text)
        return 0
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
