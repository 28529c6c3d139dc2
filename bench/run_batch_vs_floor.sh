#!/usr/bin/env bash
# Times tablerater on a generated creature table against write_floor, which
# only writes the same rated rows with an fdatasync after each, and measures
# tablerater's peak memory.
#
#   bench/run_batch_vs_floor.sh
#
# Goals: tablerater's whole run at most 1.10 x the floor's (medians of
# alternating runs), and its peak resident memory at most the table's size
# + 8 MiB, also for a large table whose size dominates.
# Settings (environment): ROWS (20000), REPS (5), BIG_MB (50), BIG_ROWS (2000),
# BUILD (build-bench beside this folder). Exit status 1 when a goal is missed.
set -euo pipefail
export LC_ALL=C

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-bench}
ROWS=${ROWS:-20000}
REPS=${REPS:-5}
BIG_MB=${BIG_MB:-50}
BIG_ROWS=${BIG_ROWS:-2000}
MAX_RATIO=1.10
SLACK_KIB=8192

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DRATING_BENCH=ON -DRATING_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j2 --target tablerater write_floor measure_run >/dev/null
BIN=$BUILD/bin
WORK=$(mktemp -d "$BUILD/batch-run.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

HEADER=$'name\tattack\tdefense\tdmgmin\tdmgmax\thealth\tcoefficient'

# make_table FILE ROWS NAME_PAD: invented creatures whose numbers cycle
# through whole numbers, fractions and exponents; every name is followed by
# NAME_PAD filler bytes.
make_table() {
    awk -v rows="$2" -v pad="$3" -v header="$HEADER" 'BEGIN {
        split("Marsh Ember Glacier Thorn Dusk Brine Cinder Moss", first, " ");
        split("Gnawer Wisp Ox Stalker Drake Crawler Warden Hopper", second, " ");
        filler = "~-=+";
        while (length(filler) < pad) filler = filler filler;
        filler = substr(filler, 1, pad);
        printf "%s\r\n", header;
        for (i = 1; i <= rows; i++) {
            name = first[i % 8 + 1] " " second[int(i / 8) % 8 + 1] " " i filler;
            attack = i % 60; defense = (i * 7) % 120; low = 1 + i % 20;
            high = low + i % 30; health = 1 + (i * 13) % 2000; coefficient = 50 + i % 101;
            if (i % 3 == 0)
                printf "%s\t%d\t%d\t%d\t%d\t%d\t%d\r\n", name, attack, defense, low, high, health, coefficient;
            else if (i % 3 == 1)
                printf "%s\t%.2f\t%.1f\t%.2f\t%.2f\t%.1f\t%.2f\r\n", name, attack + 0.25, defense + 0.5,
                       low + 0.75, high + 0.75, health + 0.5, coefficient + 0.125;
            else
                printf "%s\t%.1fe1\t%.1fE1\t%de0\t%de0\t%.3fe3\t%.2fe2\r\n", name, attack / 10, defense / 10,
                       low, high, health / 1000, coefficient / 100;
        }
    }' > "$1"
}

# field NAME REPORT: one value of a measure_run report.
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" "$2"; }

# run_tablerater DIR: rates DIR/table.txt into DIR/table.out; leaves the
# measure_run report in DIR/report.
run_tablerater() {
    rm -f "$1/table.out"
    (cd "$1" && "$BIN/measure_run" report "$BIN/tablerater" < /dev/null > stdout 2> stderr)
    local status
    status=$(field status "$1/report")
    if [[ $status != 0 ]] || ! grep -q . "$1/stdout"; then
        echo "tablerater did not rate the whole table in $1 (exit $status)" >&2
        cat "$1/stderr" >&2
        exit 1
    fi
}

# setup DIR ROWS NAME_PAD: a run folder with its table and krv.ini.
setup() {
    mkdir -p "$1"
    make_table "$1/table.txt" "$2" "$3"
    printf 'table.txt\r\n' > "$1/krv.ini"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

missed=0
# check WHAT VALUE LIMIT: prints whether VALUE is within LIMIT.
check() {
    if awk -v v="$2" -v l="$3" 'BEGIN { exit !(v <= l) }'; then
        echo "  goal met:    $1 ($2 <= $3)"
    else
        echo "  goal MISSED: $1 ($2 > $3)"
        missed=1
    fi
}

# memory_case TITLE DIR: tablerater's peak memory against the table's size.
memory_case() {
    local table_kib rss
    table_kib=$(( $(stat -c %s "$2/table.txt") / 1024 ))
    rss=$(field maxrss_kib "$2/report")
    echo "$1: table $table_kib KiB, peak RSS $rss KiB"
    check "peak RSS <= table + 8 MiB (KiB)" "$rss" $((table_kib + SLACK_KIB))
}

echo "== time: $ROWS rows, $REPS alternating runs each (fdatasync per row) =="
setup "$WORK/rows" "$ROWS" 0
run_tablerater "$WORK/rows"
cp "$WORK/rows/table.out" "$WORK/rated"
lines=$(grep -c $'\r$' "$WORK/rated")
[[ $lines == $((ROWS + 1)) ]] || { echo "rated table has $lines lines, expected $((ROWS + 1))" >&2; exit 1; }
peak=0
: > "$WORK/times.tablerater"; : > "$WORK/times.floor"
for ((rep = 1; rep <= REPS; rep++)); do
    order=(tablerater floor)
    (( rep % 2 == 0 )) && order=(floor tablerater)
    for who in "${order[@]}"; do
        sync
        if [[ $who == tablerater ]]; then
            run_tablerater "$WORK/rows"
            rss=$(field maxrss_kib "$WORK/rows/report")
            (( rss > peak )) && peak=$rss
            report=$WORK/rows/report
        else
            rm -f "$WORK/floor.out"
            "$BIN/measure_run" "$WORK/floor.report" "$BIN/write_floor" "$WORK/rated" "$WORK/floor.out"
            cmp -s "$WORK/rated" "$WORK/floor.out" || { echo "write_floor wrote other bytes" >&2; exit 1; }
            report=$WORK/floor.report
        fi
        field seconds "$report" >> "$WORK/times.$who"
    done
    printf '  run %d: tablerater %ss, floor %ss\n' "$rep" "$(tail -n1 "$WORK/times.tablerater")" \
        "$(tail -n1 "$WORK/times.floor")"
done
t_med=$(median < "$WORK/times.tablerater")
f_med=$(median < "$WORK/times.floor")
ratio=$(awk -v t="$t_med" -v f="$f_med" 'BEGIN { printf "%.3f", t / f }')
echo "medians: tablerater ${t_med}s, floor ${f_med}s; ratio $ratio"
awk -v t="$t_med" -v f="$f_med" -v n="$ROWS" \
    'BEGIN { printf "per row: tablerater %.1f us, floor %.1f us, difference %.1f us\n", t / n * 1e6, f / n * 1e6, (t - f) / n * 1e6 }'
check "whole run <= $MAX_RATIO x floor" "$ratio" "$MAX_RATIO"
echo "$ROWS rows: table $(( $(stat -c %s "$WORK/rows/table.txt") / 1024 )) KiB, peak RSS $peak KiB (most of $REPS runs)"
check "peak RSS <= table + 8 MiB (KiB)" "$peak" $(( $(stat -c %s "$WORK/rows/table.txt") / 1024 + SLACK_KIB ))

echo "== memory: about $BIG_MB MB tables =="
big_bytes=$((BIG_MB * 1024 * 1024))
setup "$WORK/big-rows" "$BIG_ROWS" $((big_bytes / BIG_ROWS - 60))
run_tablerater "$WORK/big-rows"
memory_case "$BIG_ROWS long rows" "$WORK/big-rows"
setup "$WORK/one-row" 1 $((big_bytes - 60))
run_tablerater "$WORK/one-row"
memory_case "one $BIG_MB MB row" "$WORK/one-row"

exit "$missed"
