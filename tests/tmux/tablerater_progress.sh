#!/bin/bash
# tablerater over a long table in a real terminal: once the run has taken a
# second its progress shows ("Обработано строк: N из M"), and no way out of
# the run leaves it on the screen ($2):
# - write_failure: the final message takes its row, with the light grey hint
#   to press any key under it;
# - footer: the run ends quietly at a footer line after the last row (exit
#   code 0, no message): the row is blanked;
# - signal: SIGTERM ends the run: the row is blanked too.
# The run is held at known points: a library loaded into it
# ($RATING_STOP_AT_SYNC_LIBRARY) stops it after a given rated row, and it is
# held there for over a second, so that the progress is due at the next row
# however fast the disk is. For write_failure its file-size limit is then
# lowered so that the run ends a few rows later with the write failure; for
# signal it is held once more, with the progress on screen, and SIGTERM
# comes while it is held.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
ending=${2:-write_failure}
tt_init "tablerater_progress_$ending" "$1"
tt_start
saved=$(tt_tty_mode)

[[ -f ${RATING_STOP_AT_SYNC_LIBRARY:-} ]] || tt_fail "no library to hold the run (RATING_STOP_AT_SYNC_LIBRARY)"
header=$'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n'
# table <rows>: the header and that many creature rows.
table() {
    printf '%s' "$header"
    yes $'Moss toad\t10\t10\t1\t3\t10\t100\r' | head -n "$1"
}
rows=60
held_at=20  # the rated rows when the run is first held
footer=
other_lines=1  # beside the creature rows: the header (and a footer)
if [[ $ending == footer ]]; then
    footer=$'Total\r\n'
    other_lines=2
fi
printf 'creatures.txt\r\n' > krv.ini
{
    table $rows
    printf '%s' "$footer"
} > creatures.txt
row_bytes=$(printf 'Moss toad\t10\t10\t1\t3\t10\t100\t98\r\n' | wc -c)
# The rated table is flushed once after the header and once after every row.
stops=$((held_at + 1))
[[ $ending == signal ]] && stops="$stops,$((held_at + 3))"

# Without job control the shell takes no notice of the program's stop, and
# the terminal stays the program's.
tt_line 'set +m'
tt_log_pane pane.log
tt_line "LD_PRELOAD='$RATING_STOP_AT_SYNC_LIBRARY' RATING_STOP_AT_SYNC=$stops ASAN_OPTIONS=verify_asan_link_order=0 \"$BIN/tablerater\"; echo EXIT=\$?"
pid=$(tt_child_pid)
held() { [[ "$(ps -o stat= -p "$pid")" == T* ]]; }
tt_until "$TT_TIMEOUT" held || tt_fail "the run was not held after row $held_at"
[[ "$(stat -c %s creatures.out)" == $(( ${#header} + held_at * row_bytes )) ]] ||
    tt_fail "the run was held elsewhere than after row $held_at"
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
        wait_for '^EXIT=0$'
        progress_logged || tt_fail "no progress was shown"
        no_progress_left
        [[ "$(tail -c 5 creatures.out)" == Total ]] || tt_fail "the run did not end at the footer"
        ;;
    signal)
        kill -CONT "$pid"
        tt_until "$TT_TIMEOUT" held || tt_fail "the run was not held again after row $((held_at + 2))"
        progress_logged || tt_fail "no progress was shown"
        wait_for "Обработано строк: [0-9]+ из $lines"
        kill -TERM "$pid"
        kill -CONT "$pid"
        wait_for '^EXIT=143$'
        no_progress_left
        ;;
esac
tt_log_pane
expect_terminal_sane "$saved"
echo PASS
