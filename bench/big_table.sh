#!/usr/bin/env bash
# tablerater on a table of hundreds of megabytes: every row rated, the success
# message shown, and its peak memory within the table's own size (the table
# is held once and never copied; a quarter more and 96 MiB allowed, for a
# sanitizer's shadow memory).
#
#   bench/big_table.sh
#
# Settings (environment): MB, the table's size in megabytes (300); BIN, a
# folder holding tablerater and measure_run already built (else they are
# built in BUILD, build-bench beside this folder). Exit status 1 when a row
# is not rated or the memory goal is missed.
set -euo pipefail
export LC_ALL=C

ROOT=$(cd "$(dirname "$0")/.." && pwd)
MB=${MB:-300}
if [[ -z ${BIN:-} ]]; then
    BUILD=${BUILD:-$ROOT/build-bench}
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DRATING_BENCH=ON -DRATING_TESTS=OFF >/dev/null
    cmake --build "$BUILD" -j2 --target tablerater measure_run >/dev/null
    BIN=$BUILD/bin
fi
BIN=$(cd "$BIN" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/big-table.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# Rows of 100 kB (a long CP866 name, "Дракон" and filler), so that the run
# flushes a few thousand rows rather than millions. Each is rated 8490.
name=$'\x84\xe0\xa0\xaa\xae\xad'$(head -c 100000 /dev/zero | tr '\0' N)
row=$name$'\t20\t56\t20\t40\t300\t150'
count=$((MB * 1000000 / ${#row}))
header=$'Name\tAttack\tDefense\tMin\tMax\tHealth\tCoef'
# repeated LINE: LINE and CR LF, count times (yes ends on the broken pipe).
repeated() { yes "$1"$'\r' | head -n "$count" || true; }
{
    printf '%s\r\n' "$header"
    repeated "$row"
} > "$WORK/creatures.txt"
printf 'creatures.txt\r\n' > "$WORK/krv.ini"
size=$(stat -c %s "$WORK/creatures.txt")

(cd "$WORK" && "$BIN/measure_run" report "$BIN/tablerater" < /dev/null > shown 2> errors)
report=$(cat "$WORK/report")
echo "table of $size bytes, $count rows: $report"
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<< "$report"; }

failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }
[[ $(field status) == 0 ]] || fail "tablerater ended with $(field status): $(cat "$WORK/errors")"
[[ -s "$WORK/shown" && ! -s "$WORK/errors" ]] || fail "no success message, or a message on the error stream"
[[ $(head -n 1 "$WORK/creatures.out") == "$header"$'\r' ]] || fail "the header was not copied"
cmp -s <(tail -n +2 "$WORK/creatures.out") <(repeated "$row"$'\t8490') ||
    fail "the rated rows are not every row with its rating"
limit_kib=$(( (size + size / 4) / 1024 + 96 * 1024 ))
if (( $(field maxrss_kib) < limit_kib )); then
    echo "goal met: peak memory $(field maxrss_kib) KiB < $limit_kib KiB"
else
    fail "peak memory $(field maxrss_kib) KiB, not below $limit_kib KiB"
fi
exit "$failed"
