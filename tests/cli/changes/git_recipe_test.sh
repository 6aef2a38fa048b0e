#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The git recipe of docs/cli.md, run as it stands in a scratch repository:
# after a change, git diff shows it by address (the external driver) and
# git diff --no-ext-diff as outline lines (the text conversion).
#   git_recipe_test.sh TOOL GUIDE EXAMPLE
set -uo pipefail
tool=$1 guide=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/repository"
ln -s "$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")" "$work/bin/vantrelxml"
export PATH="$work/bin:$PATH" GIT_CONFIG_NOSYSTEM=1 HOME="$work"
recipe=$(awk '/^## Using it with git$/ {found = 1} found && /^```sh$/ {inside = 1; next}
              inside && /^```$/ {exit} inside {print}' "$guide")
[[ -n $recipe ]] || { echo "no shell block under '## Using it with git' in $guide"; exit 1; }
cd "$work/repository" || exit 2
git init -q . && cp "$3" pump-station.xml
bash -e -c "$recipe" || { echo "the recipe failed"; exit 1; }
git add . && git -c user.name=test -c user.email=test@example.invalid commit -qm document
vantrelxml set pump-station.xml structure=1/system=Pressure:1 Name=Max 13
failures=0
by_address=$(git diff 2>&1)
[[ $by_address == "~ structure=1/system=Pressure:1 [Name=Max,Unit=bar]: '10' -> '13'" ]] ||
    { echo "git diff gave:"; echo "$by_address"; failures=1; }
outline=$(git diff --no-ext-diff 2>&1)
if [[ $outline != *$'\n-      Name=Max,Unit=bar      10\n+      Name=Max,Unit=bar      13'* ||
      $(grep -c '^[-+] ' <<<"$outline") != 2 ]]; then
    echo "git diff --no-ext-diff gave:"; echo "$outline"; failures=1
fi
exit $failures
