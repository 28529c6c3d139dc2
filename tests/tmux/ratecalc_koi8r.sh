#!/bin/bash
# ratecalc on a KOI8-R terminal (a locale made with localedef): its texts reach the terminal as KOI8-R bytes, and a Cyrillic key
# the terminal sends as one KOI8-R byte is echoed as that byte and refused
# as a reply like any other letter. What the pane gets is checked in its
# byte log, as tmux itself shows UTF-8.
. "$(dirname "$0")/lib.sh"
tt_init ratecalc_koi8r "$1"
# The test run's locales where it made them, else made here.
locales=${RATING_TEST_LOCALES:-$TT_ROOT/locales}
[[ -e "$locales/ru_RU.KOI8-R" ]] || sh "$(dirname "$0")/../support/make_locales.sh" "$locales" 2> /dev/null
[[ -e "$locales/ru_RU.KOI8-R" ]] || { echo "FAIL: localedef cannot make ru_RU.KOI8-R" >&2; exit 1; }
TT_ENV="LOCPATH='$locales' LC_ALL=ru_RU.KOI8-R"
tt_start
saved=$(tt_tty_mode)

koi8() { printf '%s' "$1" | iconv -f UTF-8 -t KOI8-R; }
# log_has_bytes <text> [<text after>]: the pane's log holds <text> in
# KOI8-R, as bytes, and <text after> after it, colour sequences between.
log_has_bytes() {
    LC_ALL=C grep -aqE -- "$(koi8 "$1")("$'\e'"\[[0-9;]*m)*$(koi8 "${2:-}")" "$TT_ROOT/pane.log"
}
wait_bytes() { tt_until "$TT_TIMEOUT" log_has_bytes "$@" || tt_fail "never sent in KOI8-R: $*"; }

tt_log_pane pane.log
tt_line "\"$BIN/ratecalc\"; echo EXIT=\$?"
wait_bytes 'Атака: '
wait_key_wait
tt_keys -H e9  # И
wait_bytes 'Атака: ' 'И'
tt_keys Enter
wait_bytes 'Введите целое число!'
tt_keys C-d
wait_for '^EXIT=0 *$'
tt_log_pane
expect_terminal_sane "$saved"
echo PASS
