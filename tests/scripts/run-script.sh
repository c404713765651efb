#!/usr/bin/env bash
# Runs one driver script and then checks that it left no diagnostic; prints the failing line.
set -u
driver=$1 assets=$2 script=$3
shift 3
out=$( { cat "$script"; printf '\nexpect-no-diag\n'; } | "$driver" --assets "$assets" "$@" )
status=$?
if [ $status -ne 0 ]; then
  echo "$out" | tail -n 5
  echo "script failed: $script"
fi
echo "$out" | grep -c '"ok":true' | sed 's/^/commands ok: /'
exit $status
