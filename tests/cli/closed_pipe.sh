#!/usr/bin/env bash
# A reader that stops early (head -1) ends sjtsk on Linux as it ends cat: by the signal SIGPIPE,
# status 141 in the shell, silently; the lines the reader took are whole.
#
# usage: closed_pipe.sh SJTSK
set -euo pipefail
sjtsk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Far more output than a pipe holds, so that sjtsk is still writing when head has gone.
yes '14.4 50.1' | head -n 20000 > "$work/points.txt" || true
set +o pipefail
"$sjtsk" "$work/points.txt" 2> "$work/err" | head -n 2 > "$work/first"
status=${PIPESTATUS[0]}
set -o pipefail

failed=0
if [ "$status" -ne 141 ]; then
  echo "sjtsk ended with status $status, not 141 (SIGPIPE)"
  failed=1
fi
if [ -s "$work/err" ]; then
  echo "sjtsk wrote to standard error:"; cat "$work/err"
  failed=1
fi
expected=$'ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\n14°24\'03.92",50°06\'02.82",1041423.649,744131.152,-744131.152,-1041423.649'
if [ "$(cat "$work/first")" != "$expected" ]; then
  echo "head took:"; cat "$work/first"
  failed=1
fi
exit "$failed"
