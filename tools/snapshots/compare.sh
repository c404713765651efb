#!/usr/bin/env bash
# Compares two drivers' pictures of every screen the walkthroughs reach: a snapshot after each
# screen a walkthrough waits for, and at its end. Prints the differing pixels of each picture
# that differs; exits non-zero when any does.
#   compare.sh DRIVER_A DRIVER_B ASSETS_DIR OUT_DIR
set -uo pipefail
a=$1 b=$2 assets=$3 out=$4
command -v compare >/dev/null || { echo "compare: ImageMagick is missing"; exit 1; }
mkdir -p "$out/a" "$out/b"
differ=0 pictures=0
for walk in "$assets"/walkthroughs/*; do
  key=$(basename "$walk")
  for side in a b; do
    awk -v dir="$out/$side" -v key="$key" '
      { print }
      /^until screen / { printf "snapshot %s/%s-%03d.png\n", dir, key, ++n }
      END { printf "snapshot %s/%s-end.png\n", dir, key }' "$walk" > "$out/$key.$side.script"
  done
  "$a" --assets "$assets" "$out/$key.a.script" > "$out/$key.a.log" || { echo "$key: driver A failed"; exit 1; }
  "$b" --assets "$assets" "$out/$key.b.script" > "$out/$key.b.log" || { echo "$key: driver B failed"; exit 1; }
done
for png in "$out"/a/*.png; do
  name=$(basename "$png")
  pictures=$((pictures + 1))
  pixels=$(compare -metric AE "$png" "$out/b/$name" null: 2>&1)
  if [ "$pixels" != 0 ]; then
    echo "$name: $pixels pixels differ"
    differ=$((differ + 1))
  fi
done
echo "compare: $differ of $pictures pictures differ"
[ "$differ" -eq 0 ]
