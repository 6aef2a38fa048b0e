#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion, as bash calls it: COMP_LINE up to the cursor and
# COMP_WORDS cut at '=' and ':' as bash cuts them.
#   completion_test.sh COMPLETION_SCRIPT TOOL FIXTURE_DIR
set -uo pipefail
source "$1"
tool=$2
cd "$3" || exit 2
failures=0

# complete LINE WORDS...: COMPREPLY for the cursor at the end of LINE.
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vantrelxml
}

# expect LINE OFFERED NOT_OFFERED WORDS...: OFFERED (blank-separated) must all
# be among the answers and NOT_OFFERED none of them ("-": nothing to check).
expect() {
    local line=$1 offered=$2 absent=$3 word
    shift 3
    complete_line "$line" "$@"
    local got=" ${COMPREPLY[*]} "
    for word in $offered; do
        [[ $got == *" $word "* ]] || { echo "'$line': '$word' not offered (got:$got)"; failures=$((failures + 1)); }
    done
    [[ $absent == - ]] && return
    for word in $absent; do
        [[ $got == *" $word "* ]] && { echo "'$line': '$word' offered (got:$got)"; failures=$((failures + 1)); }
    done
}

expect "$tool get -" "-a --attributes --json -h" "-e" "$tool" get -
expect "$tool show -" "-e --entries --json" "-a" "$tool" show -
expect "$tool validate -" "-q --quiet" - "$tool" validate -
expect "$tool new -" "-f --force --tool-type" - "$tool" new -
# Addresses of the document named before: bash replaces only its own last word.
expect "$tool get small.xml structure=1/s" "1/system=Pressure:2" - "$tool" get small.xml structure = 1/s
expect "$tool set small.xml structure=1/component=Valve:3/" "3/group=Curve:1" - \
    "$tool" set small.xml structure = 1/component = Valve : 3/
expect "$tool get small.xml g" "global=Units:1" "tool" "$tool" get small.xml g
# Entry commands offer groups; create and remove offer the elements too.
expect "$tool get -a small.xml structure=1/c" "1/control=Pid:4/group=Gains" "1/control=Pid:4 1/component=Valve:3" \
    "$tool" get -a small.xml structure = 1/c
expect "$tool remove small.xml structure=1/c" "1/control=Pid:4 1/component=Valve:3" - \
    "$tool" remove small.xml structure = 1/c
# After -o comes a file name, after the address no address.
expect "$tool set -o sm" "small.xml" - "$tool" set -o sm
expect "$tool get small.xml tool N" "" "tool" "$tool" get small.xml tool N
exit $((failures > 0))
