#!/bin/sh
# make_locales.sh FOLDER: makes the locales the tests run the programs in
# (ru_RU.UTF-8 with its decimal comma, ru_RU.KOI8-R, ru_RU.CP1251) in FOLDER,
# to be named with LOCPATH=FOLDER, so that the tests need no installed
# locale. The test run makes them once (a ctest fixture). A locale localedef
# cannot make is left out: in CI (CI=true) that fails, elsewhere the tests
# that need it are skipped.
mkdir -p "$1" || exit 1
status=0
for charmap in UTF-8 KOI8-R CP1251; do
  [ -e "$1/ru_RU.$charmap" ] && continue
  localedef -i ru_RU -f "$charmap" "$1/ru_RU.$charmap" > /dev/null 2>&1
  if [ ! -e "$1/ru_RU.$charmap" ]; then
    echo "localedef cannot make ru_RU.$charmap" >&2
    [ "${CI:-}" = true ] && status=1
  fi
done
exit "$status"
