#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# diff reads what it can read as a stream: process substitution, a pipe on
# standard input, a FIFO once it has a writer; a FIFO nobody writes and a
# device are refused at once.
#   diff_streams_test.sh TOOL DOCUMENT
set -uo pipefail
tool=$1
document=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
cp "$document" a.xml
failures=0

# check NAME STATUS OUT_REGEX ERR_REGEX: the last run's status and output.
check() {
    if [[ $status != "$2" || ! $out =~ $3 || ! $err =~ $4 ]]; then
        echo "$1: status $status (wanted $2)"
        echo "  stdout: $out"
        echo "  stderr: $err"
        failures=$((failures + 1))
    fi
}
run() {
    out=$(timeout 10 bash -c "$1" 2>"$work/err")
    status=$?
    err=$(<"$work/err")
}

run "'$tool' diff a.xml <('$tool' format a.xml -o -)"
check "layout only, through process substitution" 0 '^$' '^$'
run "'$tool' diff <(cat a.xml) <('$tool' set a.xml tool Project Other -o -)"
check "a change on both sides streamed" 1 "^~ tool \[Name=Project\]: '.*' -> 'Other'$" '^$'
run "cat a.xml | '$tool' diff --json - <(cat a.xml)"
check "standard input against a pipe" 0 '"equal":true' '^$'

mkfifo nobody
start=$SECONDS
run "'$tool' diff a.xml nobody"
check "a FIFO without a writer" 2 '^$' 'nobody: a FIFO without a writer'
if ((SECONDS - start > 5)); then
    echo "a FIFO without a writer took $((SECONDS - start)) s to refuse"
    failures=$((failures + 1))
fi
mkfifo late
# The writer opens the FIFO at once and writes later: diff waits for it.
({ sleep 0.5; "$tool" set a.xml tool Project Late -o -; } >late &)
run "'$tool' diff a.xml late"
check "a FIFO whose writer writes late" 1 "-> 'Late'$" '^$'
run "'$tool' diff a.xml /dev/zero"
check "a device" 2 '^$' 'not a regular file'
exit $((failures > 0))
