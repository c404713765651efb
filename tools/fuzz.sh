#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# one of them for as long as asked, starting from its seed corpus in fuzz/corpus/TARGET.
#   tools/fuzz.sh TARGET SECONDS [JOBS]      TARGET: movie, settings, script or play
# New inputs that reach new code gather in build/fuzz/corpus/TARGET, or in $FUZZ_WORK when set (the
# seeds stay as they are);
# a crash is written to build/fuzz/crashes/TARGET/ and ends the run with status 1. Keep a crash as
# a regression input by copying it into fuzz/corpus/TARGET/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ] || [ ! -f "fuzz/$1.cpp" ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [JOBS]   (TARGET: movie, settings, script, play)" >&2
  exit 2
fi
target=$1 seconds=$2 jobs=${3:-1}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-4}" >/dev/null
work=${FUZZ_WORK:-build/fuzz/corpus/$target} crashes=build/fuzz/crashes/$target
mkdir -p "$work" "$crashes"
# Inputs are kept small; leaks are checked as in every test.
args=(-max_total_time="$seconds" -max_len=16384 -timeout=20 -rss_limit_mb=2048
      -artifact_prefix="$crashes/" -print_final_stats=1)
[ -f "fuzz/$target.dict" ] && args+=(-dict="fuzz/$target.dict")
if [ "$jobs" -gt 1 ]; then args+=(-jobs="$jobs" -workers="$jobs"); fi
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1" \
  "build/fuzz/bin/fuzz-$target" "${args[@]}" "$work" "fuzz/corpus/$target"
