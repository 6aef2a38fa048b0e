# SPDX-License-Identifier: MIT
"""The tool's JSON outputs against schema/vantrelxml-cli.schema.json.

    schema_test.py TOOL SCHEMA FIXTURES EXAMPLE

Each case runs the tool and validates what it wrote against one definition
of the schema, with the small validator below (the keywords the schema
uses) and, where Python has it, with the jsonschema package as well. Planted
faults (a record without its kind, attributes as a list) must be refused, so
the validator cannot pass everything. The repeated-names fixture shows the
attribute object and its extra list.
"""

import copy
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile


class Invalid(Exception):
    pass


def resolve(schema, root):
    while "$ref" in schema:
        path = schema["$ref"]
        if not path.startswith("#/"):
            raise Invalid(f"reference {path} is not local")
        schema = root
        for part in path[2:].split("/"):
            schema = schema[part]
    return schema


TYPES = {"object": dict, "array": list, "string": str, "boolean": bool, "null": type(None)}


def type_matches(value, name):
    if name == "number":
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    if name == "integer":
        return isinstance(value, int) and not isinstance(value, bool)
    return isinstance(value, TYPES[name])


def check(value, schema, root, where="$"):
    schema = resolve(schema, root)
    if "type" in schema:
        names = schema["type"] if isinstance(schema["type"], list) else [schema["type"]]
        if not any(type_matches(value, n) for n in names):
            raise Invalid(f"{where}: {value!r} is not of type {names}")
    if "enum" in schema and value not in schema["enum"]:
        raise Invalid(f"{where}: {value!r} is not one of {schema['enum']}")
    if "const" in schema and value != schema["const"]:
        raise Invalid(f"{where}: {value!r} is not {schema['const']!r}")
    if "oneOf" in schema:
        passed = 0
        for option in schema["oneOf"]:
            try:
                check(value, option, root, where)
                passed += 1
            except Invalid:
                pass
        if passed != 1:
            raise Invalid(f"{where}: matches {passed} of the oneOf options, not one")
    if isinstance(value, dict):
        for name in schema.get("required", []):
            if name not in value:
                raise Invalid(f"{where}: no '{name}'")
        properties = schema.get("properties", {})
        extra = schema.get("additionalProperties", True)
        for name, item in value.items():
            if name in properties:
                check(item, properties[name], root, f"{where}.{name}")
            elif extra is False:
                raise Invalid(f"{where}: '{name}' is not allowed")
            elif isinstance(extra, dict):
                check(item, extra, root, f"{where}.{name}")
    if isinstance(value, list):
        if len(value) < schema.get("minItems", 0):
            raise Invalid(f"{where}: fewer than {schema['minItems']} items")
        if "items" in schema:
            for index, item in enumerate(value):
                check(item, schema["items"], root, f"{where}[{index}]")


def validate(document, definition, root):
    """Raises Invalid when `document` is not a `definition` of the schema."""
    check(document, {"$ref": f"#/$defs/{definition}"}, root)
    try:
        import jsonschema
    except ImportError:
        return
    wrapped = {**root, "$ref": f"#/$defs/{definition}"}
    wrapped.pop("oneOf", None)
    try:
        jsonschema.validate(document, wrapped)
    except jsonschema.ValidationError as error:
        raise Invalid(f"jsonschema: {error.message}")


def main(tool, schema_path, fixtures, example):
    tool = str(pathlib.Path(tool).resolve())
    root = json.loads(pathlib.Path(schema_path).read_text())
    failures = []
    with tempfile.TemporaryDirectory(prefix="vantrelxml-json-") as scratch:
        work = pathlib.Path(scratch)
        for name in ("small.xml", "faults.xml", "unparsable.xml", "repeated-names.xml"):
            shutil.copy(pathlib.Path(fixtures) / name, work / name)
        shutil.copy(example, work / "pump.xml")
        subprocess.run([tool, "set", "pump.xml", "structure=1/system=Pressure:1", "Name=Max", "12.5", "-o", "b.xml"],
                       cwd=work, check=True, capture_output=True)
        subprocess.run([tool, "create", "b.xml", "structure=1/component=Valve:9"], cwd=work, check=True,
                       capture_output=True)
        subprocess.run([tool, "remove", "b.xml", "global=Units:1"], cwd=work, check=True, capture_output=True)
        # (arguments, definition, exit status)
        cases = [
            (["show", "--json", "pump.xml"], "show", 0),
            (["show", "--json", "small.xml", "repeated-names.xml"], "show", 1),
            (["diff", "--json", "pump.xml", "b.xml"], "diff", 1),
            (["diff", "--json", "pump.xml", "pump.xml"], "diff", 0),
            (["get", "--json", "small.xml", "tool"], "get", 0),
            (["get", "--json", "small.xml", "structure=1/system=Pressure:2", "Max"], "get", 0),
            (["validate", "--json", "pump.xml", "faults.xml", "unparsable.xml"], "validate", 2),
            (["table", "--json", "pump.xml", "structure=2/result=StartUp:1/group=Data:1"], "table", 0),
        ]
        outputs = {}
        for arguments, definition, status in cases:
            run = subprocess.run([tool, *arguments], cwd=work, capture_output=True, text=True)
            if run.returncode != status:
                failures.append(f"{' '.join(arguments)}: status {run.returncode}, wanted {status}\n{run.stderr}")
                continue
            try:
                document = json.loads(run.stdout)
                validate(document, definition, root)
                outputs[" ".join(arguments)] = document
            except (ValueError, Invalid) as error:
                failures.append(f"{' '.join(arguments)}: {error}")

        show = outputs.get("show --json small.xml repeated-names.xml")
        if show:
            entry = show["documents"][1]["tool"]["entries"][0]
            if list(entry["attributes"].items()) != [("Name", "Mass"), ("Unit", "kg")] or \
                    entry.get("repeatedAttributes") != [{"name": "Name", "value": "Weight"}]:
                failures.append(f"repeated names: {entry}")
            kinds = [c["kind"] for c in show["documents"][0]["structures"][0]["children"]]
            if kinds[:2] != ["system", "component"] or show["documents"][0]["global"][0]["kind"] != "global":
                failures.append(f"kinds in small.xml: {kinds}")
        diff = outputs.get("diff --json pump.xml b.xml")
        if diff:
            seen = {(d["change"], d["kind"], d["address"]) for d in diff["differences"] if d["entry"] is None}
            for wanted in [("added", "component", "structure=1/component=Valve:9"),
                           ("removed", "global", "global=Units:1")]:
                if wanted not in seen:
                    failures.append(f"diff lacks the record {wanted}: {sorted(seen)}")
            changed = [d for d in diff["differences"] if d["change"] == "changed"]
            if [(d["kind"], d["entry"]["attributes"], d["old"], d["new"]) for d in changed] != \
                    [("system", {"Name": "Max", "Unit": "bar"}, "10", "12.5")]:
                failures.append(f"diff's changed entries: {changed}")

        # The validator refuses what the outputs must not be.
        if show:
            planted = []
            no_kind = copy.deepcopy(show)
            del no_kind["documents"][0]["tool"]["kind"]
            planted.append(("a record without kind", no_kind, "show"))
            as_list = copy.deepcopy(show)
            as_list["documents"][1]["tool"]["entries"][0]["attributes"] = [{"name": "Name", "value": "Mass"}]
            planted.append(("attributes as a list", as_list, "show"))
            odd_kind = copy.deepcopy(show)
            odd_kind["documents"][0]["structures"][0]["kind"] = "block"
            planted.append(("an unknown kind", odd_kind, "show"))
            for name, document, definition in planted:
                try:
                    validate(document, definition, root)
                    failures.append(f"the schema accepts {name}")
                except Invalid:
                    pass
    if failures:
        sys.exit("\n".join(failures))
    print("JSON outputs: every case valid, planted faults refused")


if __name__ == "__main__":
    main(*sys.argv[1:5])
