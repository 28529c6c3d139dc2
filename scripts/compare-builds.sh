#!/usr/bin/env bash
# compare-builds.sh REFERENCE_BIN OTHER_BIN [RUNNER...]: rates the same random
# creature tables (near-halves, long decimals, exponents, Cyrillic names)
# and the same calculator replies with the programs in both folders (the
# other's run through RUNNER, e.g. qemu-aarch64) and fails unless every
# rated table, message, exit code and calculator output is byte-identical.
set -euo pipefail
reference=$1
other=$2
shift 2
# In memory where it can be: a rated row is flushed to disk, which a real
# disk makes slow, and what is compared is the bytes.
scratch=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
work="$(mktemp -d "${TMPDIR:-$scratch}/rating-compare-XXXXXX")"
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
rng = random.Random(14)
def number(lo, hi):
    kind = rng.randrange(6)
    if kind == 0:
        return str(rng.randint(lo, hi))
    if kind == 1:
        return "%+d" % rng.randint(lo, hi)
    if kind == 2:
        v = rng.uniform(lo, hi)
        return "%.*f" % (rng.randrange(1, 19), v)
    if kind == 3:
        v = rng.uniform(lo, hi)
        return "%.*e" % (rng.randrange(1, 22), v)
    if kind == 4:
        return "%de-1" % rng.randint(lo * 10, hi * 10)
    return "%d.%d" % (rng.randint(max(lo, 0), hi), rng.randrange(10))
def name():
    return bytes(rng.choice(list(range(0x80, 0xB0)) + list(range(0xE0, 0xF2)) + [0x20, 0x41])
                 for _ in range(rng.randrange(1, 12)))
for t in range(60):
    rows = [b"Name\tAttack\tDefense\tMin\tMax\tHealth\tCoef"]
    for _ in range(300):
        fields = [number(-19, 300), number(-100, 330), number(0, 100), number(0, 100), number(0, 10000),
                  number(1, 1000)]
        rows.append(name() + b"\t" + "\t".join(fields).encode())
    with open("%s/table%02d.txt" % (work, t), "wb") as f:
        f.write(b"\r\n".join(rows) + b"\r\n")
with open("%s/replies.txt" % work, "w") as f:
    for _ in range(2000):
        values = [rng.randint(-19, 300), rng.randint(-100, 800), rng.randint(0, 100), rng.randint(0, 100),
                  rng.randint(0, 10000), rng.randint(0, 1000)]
        f.write("".join("%d\n" % v for v in values))
PY

rate() {  # rate <label> <bin folder> [runner...]
  local label=$1 bin=$2
  shift 2
  mkdir -p "$work/$label"
  for table in "$work"/table*.txt; do
    cp "$table" "$work/$label/"
    local status=0
    "$@" "$bin/tablerater" "$work/$label/$(basename "$table")" </dev/null >"$work/$label/$(basename "$table").shown" 2>&1 ||
      status=$?
    echo "$status" >>"$work/$label/$(basename "$table").shown"
  done
  "$@" "$bin/ratecalc" <"$work/replies.txt" >"$work/$label/ratecalc.txt"
}
rate reference "$reference"
rate other "$other" "$@"
diff -r "$work/reference" "$work/other"
echo "60 tables of 300 rows and 2000 calculator passes: byte-identical"
