#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target at once for a given time and reports each one's
# coverage and speed. A target that finds a crash makes the script fail; the
# input is kept in <build>/artifacts/<target>/ to be fixed and then copied to
# fuzz/regressions/<target>/.
#   fuzz/run.sh BUILD_DIR SECONDS
set -uo pipefail
build=${1:?build directory}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
targets=(fuzz_load fuzz_entries fuzz_number fuzz_c_interface fuzz_loaders)

declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$here/regressions/$t"
  extra=()
  [[ -f "$here/${t#fuzz_}.dict" ]] && extra+=("-dict=$here/${t#fuzz_}.dict")
  "$build/fuzz/$t" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" "${extra[@]}" \
    "$build/corpus/$t" "$here/corpus/$t" "$here/regressions/$t" >"$build/$t.log" 2>&1 &
  pids[$t]=$!
done

status=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then result=ok; else result=FAILED; status=1; fi
  last=$(grep -E '^#[0-9]+' "$build/$t.log" | tail -1)
  runs=$(grep -E '^stat::number_of_executed_units' "$build/$t.log" | awk '{print $2}')
  speed=$(grep -E '^stat::average_exec_per_sec' "$build/$t.log" | awk '{print $2}')
  echo "$t: $result; executions ${runs:-?}, exec/s ${speed:-?}; last status: ${last}"
  if [[ $result != ok ]]; then
    grep -E 'ERROR|FUZZ CHECK FAILED|SUMMARY|Test unit written' "$build/$t.log" | head -5
  fi
done
exit $status
