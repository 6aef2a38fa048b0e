# SPDX-License-Identifier: MIT
"""The document layer never answers wrongly: selectors, empty blocks,
tables, entries and document texts in other encodings."""

import pytest

import vantrelxml
from vantrelxml import Error, ResultCode

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">'
        '<Vantrel:SystemToolGroup TypeOfGroup="T"/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>'
        '<Vantrel:SystemInformation/><Vantrel:SystemStructure Id="1">')
TAIL = '</Vantrel:SystemStructure></Vantrel:SystemTool>\n'


def document_with(system_block="", result_block=""):
    return vantrelxml.loads(f"{HEAD}<Vantrel:SystemBlock>{system_block}</Vantrel:SystemBlock>"
                            f"<Vantrel:ControlBlock/><Vantrel:ResultBlock>{result_block}</Vantrel:ResultBlock>{TAIL}")


def group_of(entries):
    """A document whose system group Probe:1 holds the entry elements given."""
    document = document_with(f'<Vantrel:SystemGroup Id="1" TypeOfGroup="Probe">{entries}</Vantrel:SystemGroup>')
    return document, document.structure(1).system_group("Probe", 1)


# -- selectors ----------------------------------------------------------------

SENSORS = ('<Vantrel:Parameter Name="Inlet" Unit="degC" Keep="yes">12</Vantrel:Parameter>'
           '<Vantrel:Parameter Name="Outlet" Unit="degC">14</Vantrel:Parameter>')


@pytest.mark.parametrize("call", [
    pytest.param(lambda g: g.delete({"Name": "Outlet", "Unit": "degC", "Keep": "yes"}), id="delete-dict"),
    pytest.param(lambda g: g.delete("Name=Outlet,Unit=degC,Keep=yes"), id="delete-text"),
    pytest.param(lambda g: g.read({"Name": "Outlet", "Unit": "degC", "Keep": "yes"}), id="read-dict"),
    pytest.param(lambda g: g.edit("Name=Outlet,Unit=degC,Keep=yes", "0"), id="edit-text"),
])
def test_a_selector_of_more_items_than_any_entry_holds_touches_nothing(call):
    # The library would take Name and Unit only and act on Outlet.
    document, group = group_of(SENSORS)
    before = document.to_string()
    with pytest.raises(Error) as raised:
        call(group)
    assert raised.value.code == ResultCode.NO_ELEMENT
    assert "Name=Outlet,Unit=degC,Keep=yes" in raised.value.text
    assert document.to_string() == before


@pytest.mark.parametrize("selector", [{}, "*", "Name=Outlet,,Unit=degC", "Name=Outlet,degC", "=x"])
def test_a_selector_the_library_would_cut_short_is_refused(selector):
    document, group = group_of(SENSORS)
    before = document.to_string()
    for call in (group.read, group.delete, lambda s: group.edit(s, "0")):
        with pytest.raises(ValueError):
            call(selector)
    assert document.to_string() == before


CURVE = "".join(f'<Vantrel:Parameter Name="Head" Unit="m" Number="{n}">{v}</Vantrel:Parameter>'
                for n, v in ((1, 68), (2, 61), (3, 49)))


def test_every_item_of_a_longer_selector_counts():
    document, group = group_of(CURVE)
    third = {"Name": "Head", "Unit": "m", "Number": 3}
    assert group.read(third) == ({"Name": "Head", "Unit": "m", "Number": "3"}, "49")
    assert group.edit(third, 50) == 2
    assert group.delete("Name=Head,Unit=m,Number=1") == 2
    assert [value for _, value in group] == ["61", "50"]
    for attributes, value in group.entries():  # what entries() shows picks that entry
        assert group.read(attributes) == (attributes, value)


def test_an_entry_no_short_selector_reaches_is_refused_unchanged():
    document, group = group_of('<Vantrel:Parameter A="1" B="2">first</Vantrel:Parameter>'
                               '<Vantrel:Parameter A="1" C="3">second</Vantrel:Parameter>'
                               '<Vantrel:Parameter B="2" C="3">third</Vantrel:Parameter>'
                               '<Vantrel:Parameter A="1" B="2" C="3">fourth</Vantrel:Parameter>')
    before = document.to_string()
    with pytest.raises(ValueError, match="cannot be named"):
        group.delete({"A": "1", "B": "2", "C": "3"})
    assert document.to_string() == before


def test_two_item_selectors_and_bare_names_pick_the_named_entry():
    _, group = group_of(SENSORS)
    assert group.read({"Name": "Inlet", "Keep": "yes"})[1] == "12"
    assert group.read("Outlet") == ({"Name": "Outlet", "Unit": "degC"}, "14")
    with pytest.raises(Error) as raised:
        group.read({"Name": "Outlet", "Keep": "yes"})
    assert raised.value.code == ResultCode.NO_ELEMENT


# -- empty lists and missing records -------------------------------------------

def test_an_empty_result_block_is_an_empty_list(example):
    structure = example.structure(1)
    assert structure.results == []
    with pytest.raises(Error) as raised:
        structure.result("Run", 1)
    assert raised.value.code == ResultCode.NO_ELEMENT
    assert raised.value.text == "no result Run:1 in structure 1"


def test_records_without_entries_or_groups_count_as_empty():
    # The library answers NO_ELEMENT for the entries of a result group that
    # has no entry record, and for the groups of a result without any.
    document = document_with(result_block='<Vantrel:Result Id="1" TypeOfResult="Run">'
                                          '<Vantrel:ResultGroup Id="1" TypeOfGroup="Data"/></Vantrel:Result>'
                                          '<Vantrel:Result Id="2" TypeOfResult="Bare"/>')
    assert document.raw.iNumberOf_ResultGroup_Parameter(1, "Run", 1, "Data", 1) == ResultCode.NO_ELEMENT
    group = document.structure(1).result("Run").group("Data", 1)
    assert len(group) == 0 and group.entries() == [] and list(group) == []
    assert "Default" not in group and group.get("Default", "none") == "none"
    with pytest.raises(KeyError):
        group["Default"]
    assert document.structure(1).result("Bare", 2).groups == []


def test_a_record_removed_meanwhile_raises_instead_of_counting_empty(example):
    group = example.structure(2).system_group("Demand", 2)
    group.remove()
    with pytest.raises(Error):
        len(group)
    with pytest.raises(Error):
        group.entries()


# -- result tables ---------------------------------------------------------------

def result_document(cells, headers=2):
    header = "".join(f'<Vantrel:ResultGroup Id="{i}" TypeOfGroup="Header">'
                     f'<Vantrel:Parameter Name="c{i}" Unit="u{i}"/></Vantrel:ResultGroup>'
                     for i in range(1, headers + 1))
    data = "".join(f'<Vantrel:Parameter Row="{r}" Column="{c}">{text}</Vantrel:Parameter>' for r, c, text in cells)
    return document_with(result_block=f'<Vantrel:Result Id="1" TypeOfResult="Run">{header}'
                                      f'<Vantrel:ResultGroup Id="1" TypeOfGroup="Data">{data}</Vantrel:ResultGroup>'
                                      '</Vantrel:Result>')


FULL = [(1, 1, "0"), (1, 2, "1.5"), (2, 1, "5"), (2, 2, "2.5e3")]

# (cells, the cells the strict table names, what the library reads)
BAD_TABLES = [
    pytest.param([(1, 1, "0"), (1, 2, "warm"), (2, 1, "5"), (2, 2, "7")], [(1, 2, "warm")],
                 [[0.0, 0.0], [5.0, 7.0]], id="not-a-number"),
    pytest.param([(1, 1, "0"), (1, 2, "41,25"), (2, 1, "5"), (2, 2, "7")], [(1, 2, "41,25")],
                 [[0.0, 41.0], [5.0, 7.0]], id="decimal-comma"),
    pytest.param([(1, 1, "0"), (1, 2, "1"), (2, 1, "5")], [(2, 2, None)], [[0.0, 1.0]], id="last-row-short"),
    pytest.param([(1, 1, "0"), (2, 1, "5"), (2, 2, "7"), (3, 1, "1"), (3, 2, "2")], [(1, 2, None)],
                 [[0.0, 0.0], [5.0, 7.0]], id="missing-cell"),
    pytest.param(FULL + [(2, 2, "9")], [(2, 2, "9")], [[0.0, 1.5], [5.0, 9.0]], id="cell-twice"),
    pytest.param(FULL[:3] + [(2, 3, "9")], [("2", "3", "9"), (2, 2, None)], [[0.0, 1.5], [5.0, 0.0]],
                 id="column-outside"),
]


@pytest.mark.parametrize("cells, named, library", BAD_TABLES)
def test_a_strict_table_names_every_cell_it_cannot_read(cells, named, library):
    result = result_document(cells).structure(1).result("Run", 1)
    with pytest.raises(Error) as raised:
        result.table()
    assert raised.value.cells == named
    for row, column, text in named:
        assert f"row {row}, column {column}" in raised.value.text
        if text is not None:
            assert repr(text) in raised.value.text
    assert result.table(strict=False) == library


def test_a_table_of_numbers_is_the_same_strict_or_not():
    result = result_document(FULL).structure(1).result("Run", 1)
    assert result.table() == result.table(strict=False) == [[0.0, 1.5], [5.0, 2500.0]]
    assert result.table().columns == ["c1 [u1]", "c2 [u2]"]


def test_the_example_table_reads_strictly(example):
    table = example.structure(2).result("StartUp", 1).table()
    assert table.columns == ["Time [s]", "p [bar]", "Q [m3/h]"]
    assert table.shape == (4, 3)
    assert table[1] == [5.0, 3.85, 41.5]


# -- entries through the library ------------------------------------------------

class CountingRaw(vantrelxml.VantrelXML):
    """The binding, counting the calls that serialise the whole document."""

    def __init__(self):
        super().__init__()
        self.serialised = 0

    def iGet_XML_String(self):
        self.serialised += 1
        return super().iGet_XML_String()


def test_entries_do_not_serialise_the_document(example):
    counting = CountingRaw()
    assert counting.iLoad_XML_String(example.to_string()) >= 0
    document = vantrelxml.Document(counting)
    for structure in document.structures:
        for element in structure.components + structure.controls + structure.results:
            for group in element.groups:
                group.entries()
        for group in structure.system_groups:
            list(group)
    assert counting.serialised == 0


# Entry elements as a file holds them, and the entries they are.
ENTRY_CASES = [
    pytest.param('<Vantrel:Parameter Name="a" Name="b">1</Vantrel:Parameter>'
                 '<Vantrel:Parameter Name="c">2</Vantrel:Parameter>',
                 [({"Name": "a"}, "1"), ({"Name": "c"}, "2")], id="repeated-attribute-name"),
    pytest.param('<Vantrel:Parameter Name="a">x;y</Vantrel:Parameter><Vantrel:Parameter Name="b">z</Vantrel:Parameter>',
                 [({"Name": "a"}, "x;y"), ({"Name": "b"}, "z")], id="value-with-semicolon"),
    pytest.param('<Vantrel:Parameter Name="a;b">1</Vantrel:Parameter><Vantrel:Parameter Name="c">2</Vantrel:Parameter>',
                 [({"Name": "a;b"}, "1"), ({"Name": "c"}, "2")], id="attribute-with-semicolon"),
    pytest.param('<Vantrel:Parameter Name="a"/><Vantrel:Parameter Name="b">2</Vantrel:Parameter>',
                 [({"Name": "a"}, ""), ({"Name": "b"}, "2")], id="leading-empty-value"),
    pytest.param('<Vantrel:Parameter>1</Vantrel:Parameter><Vantrel:Parameter Name="b">2</Vantrel:Parameter>',
                 [({}, "1"), ({"Name": "b"}, "2")], id="leading-entry-without-attributes"),
    pytest.param('<Vantrel:Parameter>1</Vantrel:Parameter>', [({}, "1")], id="only-entry-without-attributes"),
    pytest.param('<Vantrel:Parameter Name="a">1</Vantrel:Parameter><Vantrel:Parameter>2;3</Vantrel:Parameter>',
                 [({"Name": "a"}, "1"), ({}, "2;3")], id="later-entry-without-attributes"),
    pytest.param('<Vantrel:Parameter Name="a" Unit="m,s">1</Vantrel:Parameter>',
                 [({"Name": "a", "Unit": "m,s"}, "1")], id="attribute-with-comma"),
    pytest.param('<Vantrel:Parameter Name="a">1;2</Vantrel:Parameter><Vantrel:Parameter Name="a">3</Vantrel:Parameter>',
                 [({"Name": "a"}, "1;2"), ({"Name": "a"}, "3")], id="twins-with-semicolon"),
    pytest.param('<Vantrel:Parameter Name="Preis" Währung="€">5 € = 5,00 €</Vantrel:Parameter>',
                 [({"Name": "Preis", "Währung": "€"}, "5 € = 5,00 €")], id="beyond-latin-1"),
    pytest.param('<Vantrel:Parameter Name="a" Note="x=1,y=2">1</Vantrel:Parameter>'
                 '<Vantrel:Parameter Name="a">2</Vantrel:Parameter>',
                 [({"Name": "a", "Note": "x=1,y=2"}, "1"), ({"Name": "a"}, "2")], id="attribute-with-equals-and-comma"),
]


@pytest.mark.parametrize("elements, expected", ENTRY_CASES)
def test_entries_are_told_apart(elements, expected):
    _, group = group_of(elements)
    assert group.entries() == expected
    assert list(group) == expected


def test_a_non_ascii_attribute_name_works_as_a_selector_again(tmp_path):
    path = tmp_path / "names.xml"
    path.write_bytes(group_of('<Vantrel:Parameter Größe="5" Name="Maß">1</Vantrel:Parameter>')[0]
                     .to_string().encode("utf-8"))
    group = vantrelxml.load(path).structure(1).system_group("Probe")
    [(attributes, value)] = group.entries()
    assert attributes == {"Größe": "5", "Name": "Maß"}
    assert group.read(attributes) == (attributes, "1")
    assert group["Maß"] == "1"
    group.add({"Weiß": "ja"}, "2")
    assert group.read({"Weiß": "ja"}) == ({"Weiß": "ja"}, "2")
    assert 'Weiß="ja"' in group._document.to_string()


def test_a_non_ascii_type_text_from_a_file_is_found_by_its_characters():
    document = document_with('<Vantrel:Component Id="1" TypeOfComponent="Rührwerk">'
                             '<Vantrel:ComponentGroup Id="1" TypeOfGroup="Größe"/></Vantrel:Component>')
    component = document.structure(1).component("Rührwerk", 1)
    assert component.type == "Rührwerk"
    assert component.group("Größe", 1).type == "Größe"


# -- document texts in other encodings ---------------------------------------------

LATIN1_DOCUMENT = (HEAD.replace("UTF-8", "ISO-8859-1").replace('TypeOfGroup="T"/>', 'TypeOfGroup="T">'
                   '<Vantrel:Parameter Name="P">café</Vantrel:Parameter></Vantrel:SystemToolGroup>')
                   + '<Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/>' + TAIL)


@pytest.mark.parametrize("declaration", [
    '<?xml version="1.0" encoding="ISO-8859-1"?>', "<?xml version='1.0' encoding = 'latin1' ?>",
    '\ufeff<?xml version="1.0" encoding="UTF-16"?>',
])
def test_a_str_declaring_another_encoding_is_refused(declaration):
    text = declaration + LATIN1_DOCUMENT.partition("?>")[2]
    with pytest.raises(ValueError, match="declares the encoding"):
        vantrelxml.loads(text)
    raw = vantrelxml.VantrelXML()
    with pytest.raises(ValueError):
        raw.iLoad_XML_String(text)
    assert raw.iNumberOf_SystemStructure() < 0  # nothing was loaded


def test_bytes_take_the_declared_encoding_and_a_utf8_str_loads():
    assert vantrelxml.loads(LATIN1_DOCUMENT.encode("latin-1")).tool_group["P"] == "café"
    for declared in ("UTF-8", "utf-8", "utf8"):
        assert vantrelxml.loads(LATIN1_DOCUMENT.replace("ISO-8859-1", declared)).tool_group["P"] == "café"
    assert vantrelxml.loads(LATIN1_DOCUMENT.partition("?>")[2]).tool_group["P"] == "café"


def test_type_texts_and_names_beyond_latin1_go_into_the_document_as_utf8():
    document = document_with()
    component = document.structure(1).add_component("Prüf€", 1)
    component.add_group("Maße", 1).add({"Größe": "5 €"}, "1")
    text = document.to_string().encode("utf-8")
    assert 'TypeOfComponent="Prüf€"'.encode("utf-8") in text and 'Größe="5 €"'.encode("utf-8") in text
    again = vantrelxml.loads(text)
    assert again.structure(1).component("Prüf€", 1).group("Maße", 1).read({"Größe": "5 €"}) == ({"Größe": "5 €"}, "1")
