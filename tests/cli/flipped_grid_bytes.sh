#!/usr/bin/env bash
# Flips single bytes of copies of the ČÚZK grids, one at a time, and runs sjtsk on the official
# route with DIRUDEVIVUDA_DATA at the copies: every run must refuse the grid, naming the file,
# and convert nothing.
#   flipped_grid_bytes.sh GRIDS WORK FLIPS COMMAND...
# GRIDS holds the shipped grids, WORK is a scratch folder, FLIPS the bytes flipped per file;
# COMMAND runs sjtsk (with an emulator in front of a cross-built one).
set -euo pipefail
grids=$1 work=$2 flips=$3
shift 3

rm -rf "$work"
mkdir -p "$work"
cp "$grids"/cz_cuzk_*.tif "$work"/

byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
put_byte() { printf "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

failures=0
runs=0
seed=20251217
for name in cz_cuzk_table_-y-x_3_v1710.tif cz_cuzk_CR-2005.tif; do
  file=$work/$name
  size=$(stat -c %s "$file")
  for ((k = 0; k < flips; k++)); do
    # The first and the last byte, then positions from a fixed sequence all over the file;
    # one bit, the next bit, ..., or all eight.
    case $k in
      0) position=0 ;;
      1) position=$((size - 1)) ;;
      *) seed=$(((seed * 1103515245 + 12345) % 2147483648)); position=$((seed % size)) ;;
    esac
    mask=$((k % 9 == 8 ? 255 : 1 << (k % 9)))
    original=$(byte_at "$file" "$position")
    put_byte "$file" "$position" $((original ^ mask))
    status=0
    printf '14.4 50.1 300\n' | DIRUDEVIVUDA_DATA=$work "$@" --system etrs89 --full \
      >"$work/stdout" 2>"$work/stderr" || status=$?
    put_byte "$file" "$position" "$original"
    runs=$((runs + 1))
    if [ "$status" -ne 1 ] || [ -s "$work/stdout" ] ||
       ! grep -q "^sjtsk: grid file .*$name: damaged" "$work/stderr"; then
      echo "$name, byte $position xor $mask: status $status, output $(head -c 200 "$work/stdout")," \
        "message $(head -c 300 "$work/stderr")"
      failures=$((failures + 1))
    fi
  done
done
echo "$runs runs, $failures not refused"
[ "$failures" -eq 0 ]
