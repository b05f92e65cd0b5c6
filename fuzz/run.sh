#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a given time:
#   bash fuzz/run.sh [SECONDS] [TARGET...]      e.g. bash fuzz/run.sh 600 for ten minutes each
# SECONDS defaults to 60; TARGET is a name such as http_request (all when none is given).
# FUZZ_PARALLEL targets run at once (default 1); JOBS compile jobs (default: every core).
# Each target starts from its seeds in fuzz/corpus/ and keeps what it finds in build/fuzz/corpus/;
# a crashing input is saved in build/fuzz/crashes/TARGET/ and the run exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
parallel=${FUZZ_PARALLEL:-1}
out=build/fuzz

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(ls fuzz/corpus)
fi

# Line tables are all a crash report needs, and build in less time than full debug information.
cmake -S fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$out" -j "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Raw HTTP gets room for a header past the session's limit; a replay and a getTop form room for
# a replay at its 64 KiB limit and past it; the other readers' texts are short.
max_len() {
  case $1 in
    http_request) echo 16384 ;;
    replay | server_bodies) echo 70000 ;;
    *) echo 4096 ;;
  esac
}

# Runs one target; its verdict goes to $out/logs/TARGET.result, read once every run has ended.
run_one() {
  local target=$1 corpus=$out/corpus/$1 crashes=$out/crashes/$1/ log=$out/logs/$1.log
  local result=$out/logs/$1.result
  mkdir -p "$corpus" "$crashes" "$out/logs"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  # The targets' own stderr (the server's request log) is closed; the fuzzer and the
  # sanitizers still report.
  if "$out/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
       -max_len="$(max_len "$target")" -close_fd_mask=2 -print_final_stats=1 \
       -artifact_prefix="$crashes" >"$log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s, no crash" >"$result"
  else
    {
      echo "fuzz $target: FAILED (log $log)"
      grep -E 'ERROR|SUMMARY|Test unit written|Seed:' "$log" | head -20 || true
      tail -n 40 "$log"
    } >"$result"
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  [ -x "$out/fuzz_$target" ] || { echo "fuzz: no target $target"; failed=1; continue; }
  rm -f "$out/logs/$target.result"
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do
  cat "$out/logs/$target.result" 2>/dev/null || true
done
exit $failed
