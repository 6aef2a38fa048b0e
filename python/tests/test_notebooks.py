# SPDX-License-Identifier: MIT
"""Groups as mappings, tool addresses, save() in place, tables for pandas,
NumPy and matplotlib, HTML views, and the entry reads made in C++."""

import io
import json
import shutil
import subprocess

import pytest

import vantrelxml
import vantrelxml._vantrelxml as extension
from conftest import EXAMPLE
from vantrelxml import Error, ResultCode


@pytest.fixture
def copy(tmp_path):
    path = tmp_path / "station.xml"
    shutil.copyfile(EXAMPLE, path)
    return path


def _group(text):
    return vantrelxml.loads(
        '<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">'
        '<Vantrel:SystemToolGroup TypeOfGroup="T"/><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>'
        '<Vantrel:SystemInformation/><Vantrel:SystemStructure Id="1"><Vantrel:SystemBlock>'
        f'<Vantrel:SystemGroup Id="1" TypeOfGroup="G">{text}</Vantrel:SystemGroup>'
        '</Vantrel:SystemBlock><Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure>'
        '</Vantrel:SystemTool>').structure(1).system_group("G")


def _entry(attributes, value):
    return f"<Vantrel:Parameter {attributes}>{value}</Vantrel:Parameter>"


# -- groups as mutable mappings ------------------------------------------------

def test_the_mapping_views_follow_the_first_entry_of_each_name():
    group = _group(_entry('Name="A"', "1") + _entry('Unit="x"', "no name") + _entry('Name="B"', "2")
                   + _entry('Name="A" Number="2"', "3"))
    assert list(group.keys()) == ["A", "B"] and list(group.values()) == ["1", "2"]
    assert list(group.items()) == [("A", "1"), ("B", "2")] and dict(group) == {"A": "1", "B": "2"}
    assert len(group.keys()) == 2 and len(group) == 4          # len(group) counts entries
    assert [value for _, value in group] == ["1", "no name", "2", "3"]
    assert "A" in group.keys() and "Unit" not in group.keys() and ("B", "2") in group.items()
    assert group == {"A": "1", "B": "2"} and group != {"A": "1"}


def test_setting_edits_the_first_entry_or_adds_one_and_del_deletes_the_first():
    group = _group(_entry('Name="A" Unit="m"', "1") + _entry('Name="A"', "2"))
    group["A"] = 5.5
    assert group.entries() == [({"Name": "A", "Unit": "m"}, "5.5"), ({"Name": "A"}, "2")]
    group["New"] = True
    assert group.entries()[-1] == ({"Name": "New"}, "true")
    del group["A"]                                              # the first of two, as the library deletes
    assert group.entries() == [({"Name": "A"}, "2"), ({"Name": "New"}, "true")]
    with pytest.raises(KeyError):
        del group["Missing"]
    group.update({"A": 7, "B": "b"}, C=1)
    assert dict(group) == {"A": "7", "New": "true", "B": "b", "C": "1"}
    assert group.pop("B") == "b" and group.popitem() == ("A", "7") and "A" not in group
    assert group.setdefault("New", "x") == "true"


@pytest.mark.parametrize("text, expected", [
    ("12.5", 12.5), (" -3 ", -3.0), ("2.5e3", 2500.0), (".5", 0.5),
])
def test_number_reads_a_decimal_value(text, expected):
    group = _group(_entry('Name="V"', text))
    assert group.number("V") == expected


@pytest.mark.parametrize("text", ["warm", "41,25", "0x10", "1_0", ""])
def test_number_refuses_a_value_that_is_no_decimal_number(text):
    group = _group(_entry('Name="V"', text))
    with pytest.raises(ValueError, match="not a number"):
        group.number("V")
    assert group["V"] == text


# -- bad input: refused, nothing changed ----------------------------------------

@pytest.mark.parametrize("name, value, error", [
    ("Euro", "5 €", ValueError),              # ISO-8859-1 cannot hold it
    ("1st", "1", ValueError),                 # a new entry's name must be an XML name
    ("a b", "1", ValueError),
    ("<x>", "1", ValueError),
    ("Bell", "ring\x07", Error),               # XML cannot carry the control character
    ("A", "tab\x01", Error),                   # editing an existing entry, too
])
def test_bad_names_and_values_are_refused_and_change_nothing(name, value, error):
    group = _group(_entry('Name="A"', "1"))
    before = group.entries()
    with pytest.raises(error):
        group[name] = value
    assert group.entries() == before


def test_an_address_with_a_bad_part_is_refused_naming_it(example):
    for address, part in [("structure=x", "not an integer"), ("bogus=1", "unknown part 'bogus'"),
                          ("structure=2/group=Data", "after structure=ID"), ("", "empty"),
                          ("structure=2/control=PID/group=Gains:1", "control groups have no Id"),
                          ("tool/system=A", "nothing can follow")]:
        with pytest.raises(ValueError, match=part):
            example[address]


def test_a_cell_that_is_no_number_stops_the_table_before_pandas(example):
    cells = example["structure=2/result=StartUp/group=Data:1"]
    cells.edit({"Row": 3, "Column": 2}, "hot")
    with pytest.raises(Error, match="'hot' is not a number"):
        example.structure(2).result("StartUp").table().to_pandas()


# -- addresses --------------------------------------------------------------------

@pytest.mark.parametrize("address, shown", [
    ("tool", "<SystemToolGroup type='ToolSetup' at tool>"),
    ("global=Fluid", "<GlobalParameterGroup type='Fluid' id=2 at global=Fluid:2>"),
    ("proginfo=History:2", "<ProgramInformationGroup type='History' id=2 at proginfo=History:2>"),
    ("sysinfo=Site", "<SystemInformationGroup type='Site' id=1 at sysinfo=Site:1>"),
    ("structure=2", "<Structure id=2>"),
    ("structure=2/system=Demand", "<SystemGroup type='Demand' id=2 at structure=2/system=Demand:2>"),
    ("structure=2/component=Pump:2", "<Component type='Pump' id=2 structure=2>"),
    ("structure=2/component=Pump/group=Curve:2",
     "<ComponentGroup type='Curve' id=2 at structure=2/component=Pump:1/group=Curve:2>"),
    ("structure=2/control=PID/group=Gains", "<ControlGroup type='Gains' at structure=2/control=PID:1/group=Gains>"),
    ("structure=2/result=StartUp:1/group=Data:1",
     "<ResultGroup type='Data' id=1 at structure=2/result=StartUp:1/group=Data:1>"),
])
def test_an_address_gives_what_it_names(example, address, shown):
    assert repr(example[address]) == shown


@pytest.mark.parametrize("address", ["structure=9", "structure=2/system=Demand:9", "global=Nope",
                                     "structure=2/component=Pump:1/group=Nope"])
def test_an_address_that_names_nothing_raises_no_element(example, address):
    with pytest.raises(Error) as failure:
        example[address]
    assert failure.value.code == ResultCode.NO_ELEMENT


def test_the_tools_addresses_are_the_groups_addresses(example, tool):
    shown = json.loads(subprocess.run([str(tool), "show", "--json", str(EXAMPLE)], check=True,
                                      capture_output=True, text=True).stdout)
    addresses = []

    def collect(node):
        if isinstance(node, dict):
            if "address" in node and "entries" in node:
                addresses.append(node["address"])
            for child in node.values():
                collect(child)
        elif isinstance(node, list):
            for child in node:
                collect(child)

    collect(shown)
    assert len(addresses) > 10
    for address in addresses:
        group = example[address]
        assert group.address == address and isinstance(group, (vantrelxml.Group, vantrelxml.Structure))


def test_types_with_slashes_and_colons_are_escaped_and_found_again():
    doc = vantrelxml.new()
    made = doc.structure(1).add_system_group("a/b:c\\d", 4)
    assert made.address == "structure=1/system=a\\/b\\:c\\\\d:4"
    assert doc[made.address].type == "a/b:c\\d"
    assert extension._parse_address(made.address) == [("structure", "", 1), ("system", "a/b:c\\d", 4)]


# -- save() in place ----------------------------------------------------------------

def test_save_without_a_target_writes_back_to_the_loaded_path(copy, tmp_path, monkeypatch):
    doc = vantrelxml.load(copy)
    doc["structure=2/system=Demand"]["Peak"] = 210
    monkeypatch.chdir(tmp_path.parent)           # the path was made absolute at load
    doc.save()
    assert vantrelxml.load(copy)["structure=2/system=Demand"]["Peak"] == "210"


@pytest.mark.parametrize("make", [vantrelxml.new, lambda: vantrelxml.loads(EXAMPLE.read_bytes())])
def test_save_without_a_target_needs_a_loaded_path(make, tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(Error, match="not loaded from a path"):
        make().save()
    assert list(tmp_path.iterdir()) == []


# -- tables: NumPy, pandas, matplotlib and the tool's JSON and CSV --------------------

def test_to_numpy_and_to_pandas_hold_the_tables_floats(example):
    numpy = pytest.importorskip("numpy")
    pytest.importorskip("pandas")
    table = example.structure(2).result("StartUp").table()
    assert numpy.array_equal(table.to_numpy(), numpy.array(table)) and table.to_numpy().dtype == numpy.float64
    frame = table.to_pandas()
    assert list(frame.columns) == table.columns and list(frame.index) == [1, 2, 3, 4]
    assert all(str(t) == "float64" for t in frame.dtypes) and frame.values.tolist() == list(table)


@pytest.mark.parametrize("option", ["--json", "--csv"])
def test_pandas_reads_the_tools_table_as_the_module_gives_it(example, tool, option):
    pandas = pytest.importorskip("pandas")
    out = subprocess.run([str(tool), "table", option, str(EXAMPLE), "structure=2/result=StartUp/group=Data"],
                         check=True, capture_output=True, text=True).stdout
    expected = example.structure(2).result("StartUp").table().to_pandas()
    if option == "--json":
        read = pandas.read_json(io.StringIO(out), orient="split", dtype=False)
        read.index.name = "row"
    else:
        read = pandas.read_csv(io.StringIO(out)).set_index(expected.index)
    pandas.testing.assert_frame_equal(read, expected)


def test_plot_draws_every_column_against_the_first(example, tmp_path):
    pytest.importorskip("matplotlib")
    from matplotlib.figure import Figure
    table = example.structure(2).result("StartUp").table()
    axes = Figure().add_subplot()
    assert table.plot(ax=axes) is axes
    assert [line.get_label() for line in axes.get_lines()] == table.columns[1:]
    assert list(axes.get_lines()[1].get_ydata()) == [row[2] for row in table]
    assert axes.get_xlabel() == "Time [s]"
    other = Figure().add_subplot()
    table.plot(x="p [bar]", ax=other, linestyle="--")
    assert [line.get_label() for line in other.get_lines()] == ["Time [s]", "Q [m3/h]"]
    assert other.get_lines()[0].get_linestyle() == "--"
    with pytest.raises(ValueError):
        table.plot(x=3, ax=other)


# -- HTML views ---------------------------------------------------------------------

def test_html_views_escape_every_text():
    group = _group(_entry('Name="&lt;script&gt;alert(1)&lt;/script&gt;"', "&lt;b&gt;x&amp;y&lt;/b&gt;"))
    document = group._document
    for view in (group._repr_html_(), document._repr_html_(), document.structure(1)._repr_html_()):
        assert "<script>" not in view and "<b>x" not in view
    shown = group._repr_html_()
    assert "&lt;script&gt;alert(1)&lt;/script&gt;" in shown and "&lt;b&gt;x&amp;y&lt;/b&gt;" in shown


def test_html_views_cut_long_lists_with_a_count():
    group = _group("".join(_entry(f'Name="E{i}"', str(i)) for i in range(45)))
    shown = group._repr_html_()
    assert "E19" in shown and "E20" not in shown and "25 more entries not shown" in shown


def test_the_document_view_counts_the_structures_it_leaves_out():
    doc = vantrelxml.new()
    for structure_id in range(2, 24):
        doc.add_structure(structure_id).add_system_group("P", 1)
    shown = doc._repr_html_()
    assert "23 structures" in shown and "<td>20</td><td>1</td>" in shown and "<td>21</td>" not in shown
    assert "3 more structures not shown" in shown


def test_table_html_shows_the_cells_and_a_plot_where_matplotlib_is(example):
    shown = example.structure(2).result("StartUp").table()._repr_html_()
    assert "<th>Q [m3/h]</th>" in shown and "<td>41.5</td>" in shown
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        assert "<img" not in shown
    else:
        assert 'src="data:image/png;base64,' in shown


# -- the entry reads made in C++ -------------------------------------------------------

@pytest.mark.parametrize("text, expected", [
    ("", {}),
    ("Name=Mass,Unit=kg", {"Name": "Mass", "Unit": "kg"}),
    ("Name=a,b=c", {"Name": "a", "b": "c"}),
    ("Name=a,b,c", {"Name": "a,b,c"}),                  # pieces without "=" are the value's rest
    ("Name=x,Name=y,Unit=m", {"Name": "x", "Unit": "m"}),  # of a repeated name the first counts
    ("Name=x,Name=y,z", {"Name": "x"}),
    ("Empty=", {"Empty": ""}),
    ("bare", {"bare": ""}),
    ("Name=a=b", {"Name": "a=b"}),
    ("Gr\xc3\xb6\xc3\x9fe=\xc3\xa9", {"Größe": "é"}),     # UTF-8 bytes as the library hands them out
    ("N=\xe4", {"N": "\udce4"}),                          # a byte that is not UTF-8 stays a surrogate escape
])
def test_attribute_texts_become_dicts(text, expected):
    assert extension._parse_attributes(text) == expected


def _p(name, value):
    return f'<Vantrel:Parameter Name="{name}">{value}</Vantrel:Parameter>'


# Records that share a type and Id, and groups whose Id is 0 or missing: the
# group each place names is the one the library's methods pick.
TWINS = vantrelxml.loads(
    '<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">'
    f'<Vantrel:SystemToolGroup TypeOfGroup="T">{_p("tool", "t")}</Vantrel:SystemToolGroup>'
    '<Vantrel:GlobalParameter>'
    f'<Vantrel:GlobalParameterGroup Id="3" TypeOfGroup="G">{_p("g3", "a")}</Vantrel:GlobalParameterGroup>'
    f'<Vantrel:GlobalParameterGroup Id="4" TypeOfGroup="G">{_p("g4", "b")}</Vantrel:GlobalParameterGroup>'
    '</Vantrel:GlobalParameter><Vantrel:ProgramInformation>'
    f'<Vantrel:ProgramInformationGroup Id="3" TypeOfGroup="G">{_p("p3", "c")}</Vantrel:ProgramInformationGroup>'
    '</Vantrel:ProgramInformation><Vantrel:SystemInformation/>'
    f'<Vantrel:SystemStructure Id="1">{_p("s1", "one")}<Vantrel:SystemBlock>'
    f'<Vantrel:SystemGroup Id="1" TypeOfGroup="P">{_p("first", "1")}</Vantrel:SystemGroup>'
    f'<Vantrel:SystemGroup Id="1" TypeOfGroup="P">{_p("twin", "2")}</Vantrel:SystemGroup>'
    '<Vantrel:Component Id="1" TypeOfComponent="Pump">'
    f'<Vantrel:ComponentGroup Id="5" TypeOfGroup="Curve">{_p("pump1", "x")}</Vantrel:ComponentGroup>'
    '</Vantrel:Component><Vantrel:Component Id="2" TypeOfComponent="Pump">'
    f'<Vantrel:ComponentGroup Id="7" TypeOfGroup="Curve">{_p("seven", "y")}</Vantrel:ComponentGroup>'
    f'<Vantrel:ComponentGroup Id="5" TypeOfGroup="Curve">{_p("five", "z")}</Vantrel:ComponentGroup>'
    '</Vantrel:Component><Vantrel:Component Id="2" TypeOfComponent="Pump">'
    f'<Vantrel:ComponentGroup Id="9" TypeOfGroup="Curve">{_p("later", "w")}</Vantrel:ComponentGroup>'
    '</Vantrel:Component></Vantrel:SystemBlock><Vantrel:ControlBlock>'
    '<Vantrel:Control Id="1" TypeOfControl="PID">'
    f'<Vantrel:ControlGroup TypeOfGroup="Gains">{_p("k1", "0.5")}</Vantrel:ControlGroup>'
    f'<Vantrel:ControlGroup TypeOfGroup="Gains">{_p("k2", "0.7")}</Vantrel:ControlGroup>'
    '</Vantrel:Control></Vantrel:ControlBlock><Vantrel:ResultBlock>'
    '<Vantrel:Result Id="1" TypeOfResult="Run">'
    f'<Vantrel:ResultGroup Id="1" TypeOfGroup="Header">{_p("h", "s")}</Vantrel:ResultGroup>'
    '<Vantrel:ResultGroup Id="2" TypeOfGroup="Data"/>'
    '</Vantrel:Result></Vantrel:ResultBlock></Vantrel:SystemStructure>'
    f'<Vantrel:SystemStructure Id="2">{_p("s2", "two")}<Vantrel:SystemBlock/><Vantrel:ControlBlock/>'
    '<Vantrel:ResultBlock/></Vantrel:SystemStructure>'
    f'<Vantrel:SystemStructure Id="1">{_p("s1-twin", "dup")}<Vantrel:SystemBlock>'
    f'<Vantrel:SystemGroup Id="9" TypeOfGroup="P">{_p("nine", "9")}</Vantrel:SystemGroup>'
    '</Vantrel:SystemBlock><Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure>'
    '</Vantrel:SystemTool>', strict=False)


@pytest.mark.parametrize("place, family, address, expected", [
    (("tool", 0, "", 0, "", None), "SystemToolGroup", ("T",), [("tool", "t")]),
    (("global", 0, "", 0, "G", 0), "GlobalParameterGroup", ("G", 0), [("g3", "a")]),   # Id 0: first of the type
    (("global", 0, "", 0, "G", 4), "GlobalParameterGroup", ("G", 4), [("g4", "b")]),
    (("program_information", 0, "", 0, "G", 0), "ProgramInformationGroup", ("G", 0), None),  # Id 0 exact here
    (("program_information", 0, "", 0, "G", 3), "ProgramInformationGroup", ("G", 3), [("p3", "c")]),
    (("system_information", 0, "", 0, "G", 3), "SystemInformationGroup", ("G", 3), None),
    (("structure", 1, "", 0, "", None), "SystemStructure", (1,), [("s1", "one")]),  # the first structure 1
    (("structure", 2, "", 0, "", None), "SystemStructure", (2,), [("s2", "two")]),
    (("structure", 3, "", 0, "", None), "SystemStructure", (3,), None),
    (("system", 1, "", 0, "P", 1), "SystemGroup", (1, "P", 1), [("first", "1")]),
    (("system", 1, "", 0, "P", 9), "SystemGroup", (1, "P", 9), None),  # only in the second structure 1
    (("system", 1, "", 0, "P", 0), "SystemGroup", (1, "P", 0), None),  # Id 0 is no wildcard here
    (("component", 1, "Pump", 2, "Curve", 0), "ComponentGroup", (1, "Pump", 2, "Curve", 0), [("seven", "y")]),
    (("component", 1, "Pump", 2, "Curve", 5), "ComponentGroup", (1, "Pump", 2, "Curve", 5), [("five", "z")]),
    (("component", 1, "Pump", 2, "Curve", 9), "ComponentGroup", (1, "Pump", 2, "Curve", 9), None),  # later twin
    (("component", 1, "Pump", 3, "Curve", 0), "ComponentGroup", (1, "Pump", 3, "Curve", 0), None),
    (("control", 1, "PID", 1, "Gains", None), "ControlGroup", (1, "PID", 1, "Gains"), [("k1", "0.5")]),
    (("control", 1, "PID", 2, "Gains", None), "ControlGroup", (1, "PID", 2, "Gains"), None),
    (("result", 1, "Run", 1, "Header", 1), "ResultGroup", (1, "Run", 1, "Header", 1), [("h", "s")]),
    (("result", 1, "Run", 1, "Header", 2), "ResultGroup", (1, "Run", 1, "Header", 2), None),
    (("result", 1, "Run", 1, "Data", 2), "ResultGroup", (1, "Run", 1, "Data", 2), []),  # no entry list
])
def test_a_group_is_read_where_the_library_finds_it(place, family, address, expected):
    found = extension._group_entries(TWINS.raw, *place)
    assert (None if found is None else [(attributes["Name"], value) for attributes, value in found]) == expected
    # The library's read of every entry, of the same group, joins the same entries.
    count, attributes, values = getattr(TWINS.raw, f"iRead_{family}_Parameter")(*address, "*")
    if expected:
        assert (count, attributes, values) == (len(expected), ";".join(f"Name={n}" for n, _ in expected),
                                               ";".join(v for _, v in expected))
    else:
        assert count == ResultCode.NO_ELEMENT


def test_group_entries_without_a_document_or_with_an_unknown_kind():
    assert extension._group_entries(extension.VantrelXML(), "structure", 1) is None
    assert extension._group_entries(extension.VantrelXML(), "tool") is None
    with pytest.raises(ValueError, match="gadget"):
        extension._group_entries(TWINS.raw, "gadget")


def test_entries_read_in_cpp_agree_with_the_document_text():
    texts = [('Name="a;b" Unit="x"', "1;2"), ('Name="c"', ""), ('Unit="u"', "v"), ('Name="c"', "second")]
    group = _group("".join(_entry(a, v) for a, v in texts))
    assert group.entries() == [({"Name": "a;b", "Unit": "x"}, "1;2"), ({"Name": "c"}, ""), ({"Unit": "u"}, "v"),
                               ({"Name": "c"}, "second")]
