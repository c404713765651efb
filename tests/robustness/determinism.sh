#!/usr/bin/env bash
# Plays a walkthrough twice, each in a process of its own, and checks that both runs gave the same
# answers (every event log, target and tick included) and drew the same final picture.
#   determinism.sh DRIVER ASSETS_DIR SCRIPT OUT_DIR [DRIVER OPTIONS...]
set -uo pipefail
driver=$1 assets=$2 script=$3 out=$4
shift 4
mkdir -p "$out"
for run in 1 2; do
  { cat "$script"; printf '\nevents\nstate\nsnapshot %s\n' "$out/final-$run.png"; } |
    "$driver" --assets "$assets" "$@" > "$out/answers-$run.txt"
  status=$?
  [ "$status" -eq 0 ] || { echo "determinism: run $run failed: $(tail -1 "$out/answers-$run.txt")"; exit 1; }
done
if ! cmp -s "$out/answers-1.txt" "$out/answers-2.txt"; then
  echo "determinism: the two runs answered differently:"
  diff "$out/answers-1.txt" "$out/answers-2.txt" | head -20
  exit 1
fi
cmp -s "$out/final-1.png" "$out/final-2.png" || { echo "determinism: the final pictures differ"; exit 1; }
echo "determinism: $(wc -l < "$out/answers-1.txt") answers and the final picture alike"
