#!/usr/bin/env bash
# The Windows zip as a user gets it: both programs, the licence, krv.ini and
# the example table beside them, the README in English and Russian saved so
# that Notepad shows it right (UTF-8 with a byte-order mark, CR LF); and
# tablerater.exe, started in the unpacked folder, rates the example table.
# Usage: check-windows-zip.sh ZIP
set -euo pipefail
zip="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/rating-zip-XXXXXX")"
trap 'rm -rf "$work"' EXIT

python3 - "$zip" "$work" <<'PY'
import sys, zipfile
names = {"tablerater.exe", "ratecalc.exe", "krv.ini", "creatures.txt", "README.txt", "README-ru.txt", "LICENSE.txt"}
with zipfile.ZipFile(sys.argv[1]) as z:
    files = {n.split("/")[-1]: n for n in z.namelist() if not n.endswith("/")}
    missing = names - files.keys()
    assert not missing, f"missing from the zip: {sorted(missing)}"
    for readme in ("README.txt", "README-ru.txt"):
        text = z.read(files[readme])
        assert text.startswith(b"\xef\xbb\xbf"), f"{readme}: no UTF-8 byte-order mark"
        text.decode("utf-8")
        assert text.count(b"\n") == text.count(b"\r\n") > 0, f"{readme}: not CR LF throughout"
    assert "Боевой рейтинг".encode() in z.read(files["README-ru.txt"]), "README-ru.txt is not Russian"
    assert z.read(files["LICENSE.txt"]).startswith(b"MIT License"), "LICENSE.txt is not the MIT licence"
    for name in names:
        with open(f"{sys.argv[2]}/{name}", "wb") as out:
            out.write(z.read(files[name]))
PY

(cd "$work" && "$root/cmake/wine-run.sh" tablerater.exe </dev/null >/dev/null)
rows=$(grep -c . "$work/creatures.txt")
rated=$(grep -cP '\t-?\d+\r$' "$work/creatures.out")
if [ "$rated" -ne $((rows - 1)) ]; then
  echo "the example table gave $rated rated rows of $((rows - 1))" >&2
  exit 1
fi
echo "zip: $(basename "$zip") holds the programs, the licence, krv.ini, the example table and both READMEs; the example rates"
