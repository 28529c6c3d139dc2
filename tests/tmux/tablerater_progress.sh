#!/bin/bash
# tablerater over a long table in a real terminal: once the run has taken a
# second its progress shows ("Обработано строк: N из M"), and no way out of
# the run leaves it on the screen ($2):
# - write_failure: the final message takes its row, with the light grey hint
#   to press any key under it;
# - footer: the run ends quietly at a footer line after the last row (exit
#   code 0, no message): the row is blanked;
# - signal: SIGTERM ends the run: the row is blanked too.
# The run is held (SIGSTOP) for over a second so that the progress is due
# however fast the disk is. For write_failure its file-size limit is then
# lowered so that the run ends a few rows later with the write failure,
# whatever is left; for footer the table is as long as about three seconds
# of rating on this disk, timed beforehand.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
ending=${2:-write_failure}
tt_init "tablerater_progress_$ending" "$1"
tt_start
saved=$(tt_tty_mode)

header=$'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n'
# table <rows>: the header and that many creature rows.
table() {
    printf '%s' "$header"
    yes $'Moss toad\t10\t10\t1\t3\t10\t100\r' | head -n "$1"
}
rows=20000
footer=
other_lines=1  # beside the creature rows: the header (and a footer)
if [[ $ending == footer ]]; then
    mkdir timing
    table 1000 > timing/t.txt
    begun=${EPOCHREALTIME/./}
    "$BIN/tablerater" timing/t.txt < /dev/null > /dev/null || tt_fail "the timing run failed"
    took=$((${EPOCHREALTIME/./} - begun))
    rows=$((1000 * 3000000 / (took > 0 ? took : 1)))
    ((rows >= 1000)) || rows=1000
    footer=$'Total\r\n'
    other_lines=2
fi
printf 'creatures.txt\r\n' > krv.ini
{
    table $rows
    printf '%s' "$footer"
} > creatures.txt
row_bytes=$(printf 'Moss toad\t10\t10\t1\t3\t10\t100\t98\r\n' | wc -c)

# Without job control the shell takes no notice of the program's stop, and
# the terminal stays the program's.
tt_line 'set +m'
tt_log_pane pane.log
tt_line "\"$BIN/tablerater\"; echo EXIT=\$?"
pid=$(tt_child_pid)
out_started() { [[ -s creatures.out ]]; }
tt_until "$TT_TIMEOUT" out_started || tt_fail "the run wrote nothing"
kill -STOP "$pid"
started=${EPOCHREALTIME/./}
held_a_second() { ((${EPOCHREALTIME/./} - started > 1200000)); }
tt_until 5 held_a_second
lines=$((rows + other_lines))
progress_logged() { tt_log_has pane.log "Обработано строк: [0-9]+ из $lines"; }
# Nothing of the progress is left: not even its end beside a shorter text.
no_progress_left() {
    tt_screen_lacks 'строк: [0-9]+ из' || tt_fail "the progress is still on screen"
}
case $ending in
    write_failure)
        size=$(stat -c %s creatures.out)
        prlimit --pid "$pid" --fsize=$((size + 3 * row_bytes))
        kill -CONT "$pid"
        wait_for '^Ошибка записи в выходной файл, строка [0-9]+!'
        wait_key_wait
        progress_logged || tt_fail "no progress was shown"
        expect_row 0 '^Ошибка записи в выходной файл, строка [0-9]+! *$'
        batch_expect_key_hint
        no_progress_left
        batch_press_key 255
        ;;
    footer)
        kill -CONT "$pid"
        # The table was sized by a timing run; a busy machine may rate it
        # many times slower, and the end is waited for 90 seconds.
        wait_for '^EXIT=0$' 90
        progress_logged || tt_fail "no progress was shown (the run took less than a second)"
        no_progress_left
        [[ "$(tail -c 5 creatures.out)" == Total ]] || tt_fail "the run did not end at the footer"
        ;;
    signal)
        kill -CONT "$pid"
        tt_until "$TT_TIMEOUT" progress_logged || tt_fail "no progress was shown"
        wait_for 'Обработано строк: [0-9]+ из'
        kill -TERM "$pid"
        wait_for '^EXIT=143$'
        no_progress_left
        ;;
esac
tt_log_pane
expect_terminal_sane "$saved"
echo PASS
