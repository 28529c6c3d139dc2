#!/usr/bin/env bash
# The Debian package: made with cpack from the native build, its contents
# and lintian checked, installed with dpkg (as root), the installed
# tablerater run on the example table in a temp folder and both manual pages
# shown, then removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "test-package.sh installs a package: run it as root" >&2
  exit 1
fi
export LC_ALL=C.UTF-8  # the pages and the messages hold Cyrillic

. scripts/stage-lib.sh

# The package is made from the native build (built here if the native stage
# has not run).
configure_native > /dev/null
cmake --build build -j"${RATING_JOBS:-2}"
(cd build && rm -f ./*.deb && cpack -G DEB > /dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb="build/combat-rating_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb (the project version is $version)" >&2; exit 1; }

echo "--- contents"
expected="./usr/bin/ratecalc
./usr/bin/tablerater
./usr/share/doc/combat-rating/changelog.gz
./usr/share/doc/combat-rating/copyright
./usr/share/doc/combat-rating/examples/creatures.txt
./usr/share/doc/combat-rating/examples/krv.ini
./usr/share/man/man1/ratecalc.1.gz
./usr/share/man/man1/tablerater.1.gz"
diff <(echo "$expected") <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
# The copyright file is machine-readable and names the MIT licence (Debian's Expat).
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/combat-rating/copyright |
  grep -Pzq '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n(.*\n)*License: Expat\n'

echo "--- lintian"
lintian --fail-on error "$deb"

echo "--- install"
dpkg -r combat-rating > /dev/null 2>&1 || true
trap 'dpkg -r combat-rating > /dev/null' EXIT
dpkg -i "$deb"
[ "$(command -v tablerater)" = /usr/bin/tablerater ]
[ "$(tablerater --version | tr -d '\r')" = "tablerater $version" ]
[ "$(ratecalc --version | tr -d '\r')" = "ratecalc $version" ]

echo "--- the installed tablerater on the example table"
work=$(mktemp -d)
trap 'rm -rf "$work"; dpkg -r combat-rating > /dev/null' EXIT
cp /usr/share/doc/combat-rating/examples/creatures.txt /usr/share/doc/combat-rating/examples/krv.ini "$work"
rated() {  # every line of the table, a TAB and a whole number
  local rows
  rows=$(wc -l < "$work/creatures.txt")
  [ "$(wc -l < "$work/creatures.out")" -eq "$rows" ] &&
    diff <(tail -n +2 "$work/creatures.txt") <(tail -n +2 "$work/creatures.out" | sed 's/\t-\{0,1\}[0-9]*\r$/\r/') &&
    [ "$(tail -n +2 "$work/creatures.out" | grep -cvP '\t-?\d+\r$')" -eq 0 ]
}
for run in "tablerater" "tablerater creatures.txt"; do
  rm -f "$work/creatures.out"
  (cd "$work" && $run < /dev/null > "$work/shown")
  grep -qx 'Всё прошло успешно!' "$work/shown"
  rated
  echo "$run: $(($(wc -l < "$work/creatures.out") - 1)) rows rated"
done

echo "--- manual pages"
for page in tablerater ratecalc; do
  warnings=$(man --warnings "$page" 2>&1 > "$work/page")
  [ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
  grep -q "^NAME" "$work/page"
  grep -q "$page" "$work/page"
  grep -q "^CombatRating $version " "$work/page"  # the footer names the version
done

echo "--- remove"
dpkg -r combat-rating
trap 'rm -rf "$work"' EXIT
[ ! -e /usr/bin/tablerater ] && [ ! -e /usr/share/man/man1/tablerater.1.gz ]
echo "package test: passed"
