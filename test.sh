#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all the tests: a release build, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer; then the off-thread loading tests
# and the sound tests under ThreadSanitizer, and each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=$(nproc)
tools/forget-make-builds.sh
for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== tsan build and tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
echo "== fuzz build and short runs"
for target in movie settings script play; do
  log=build/fuzz/$target.log
  mkdir -p build/fuzz/short
  rm -rf "build/fuzz/short/$target"
  # From the seeds alone, so that the run stays short whatever longer runs gathered.
  if ! FUZZ_WORK=build/fuzz/short/$target BUILD_JOBS=$jobs tools/fuzz.sh "$target" "${COOKGAME_FUZZ_SECONDS:-5}" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target failed (build/fuzz/crashes/$target/)"
    exit 1
  fi
  echo "fuzz: $target $(grep -E '^Done' "$log")"
done
