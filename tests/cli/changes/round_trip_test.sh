#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# diff --batch A B writes a change file; apply A CHANGES must give a
# document that diff calls equal to B. Each plan below makes B from A with
# apply itself; what cannot be written as a change file is refused whole.
#   round_trip_test.sh TOOL EXAMPLE SMALL_FIXTURE
set -uo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2" "$work/pump.xml"
cp "$3" "$work/small.xml"
cd "$work" || exit 2
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

# round_trip NAME DOCUMENT PLAN-LINES...
round_trip() {
    local name=$1 document=$2
    shift 2
    printf '%s\n' "$@" >plan.txt
    cp "$document" a.xml
    cp "$document" b.xml
    "$tool" apply b.xml plan.txt 2>err.txt || { fail "$name: the plan does not apply: $(<err.txt)"; return; }
    "$tool" diff --batch a.xml b.xml >changes.txt 2>err.txt
    local status=$?
    if [[ $status != 1 ]]; then fail "$name: diff --batch status $status: $(<err.txt)"; return; fi
    "$tool" apply a.xml changes.txt -o c.xml 2>err.txt || { fail "$name: apply: $(<err.txt)"; cat changes.txt; return; }
    if ! "$tool" diff c.xml b.xml >left.txt 2>&1; then
        fail "$name: after apply, still different:"
        cat left.txt changes.txt
    fi
}

round_trip "values, adds and deletes" pump.xml \
    'set structure=1/system=Pressure:1 Name=Max 13' \
    'add global=Units:1 Name=Torque,Unit=Nm "0 x"' \
    'delete global=Units:1 Name=Length' \
    "set tool Project 'Größe \"q\" \\ x'"
round_trip "records made and removed, with their entries" pump.xml \
    'create structure=1/component=Valve:9' \
    'create structure=1/component=Valve:9/group=Curve:1' \
    'add structure=1/component=Valve:9/group=Curve:1 Name=Kv,Number=1 4.2' \
    'remove structure=1/control=OnOff:1' \
    'create structure=5' 'create structure=5/system=New:2' \
    'delete structure=5/system=New:2 Name=Default' 'add structure=5/system=New:2 Name=Only 1'
round_trip "entries alike but for a third attribute" pump.xml \
    'set structure=1/component=Pump:1/group=Curve:2 Name=Head,Number=3 50' \
    'delete structure=1/component=Pump:1/group=Curve:2 Name=Head,Number=2'
round_trip "entries with the same attributes" small.xml \
    'add structure=1/system=Pressure:2 Name=Max,Unit=bar 1' \
    'add structure=1/system=Pressure:2 Name=Max,Unit=bar 2'
round_trip "a group emptied" small.xml \
    'delete global=Units Name=Length' 'delete global=Units Name=Pressure'

# Equal documents: an empty change file and status 0.
"$tool" format pump.xml -o same.xml
out=$("$tool" diff --batch pump.xml same.xml)
status=$?
[[ $status == 0 && -z $out ]] || fail "equal documents: status $status, '$out'"
# A retyped tool group cannot be written as a change: refused, nothing written.
"$tool" new --tool-type Other other.xml
"$tool" new empty.xml
out=$("$tool" diff --batch empty.xml other.xml 2>err.txt)
status=$?
[[ $status == 2 && -z $out && $(<err.txt) == *"tool group's type differs"* ]] ||
    fail "retyped tool group: status $status, '$out', $(<err.txt)"
out=$("$tool" diff --batch --json pump.xml same.xml 2>err.txt)
status=$?
[[ $status == 2 && $(<err.txt) == *"exclude each other"* ]] || fail "--batch with --json: status $status"
exit $((failures > 0))
