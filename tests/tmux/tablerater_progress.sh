#!/bin/bash
# tablerater over a long table in a real terminal: once the run has taken a
# second its progress shows ("Обработано строк: N из M"), and the final
# message takes its row, with the light grey hint to press any key under it.
# The run is held (SIGSTOP) for over a second so that the progress is due
# however fast the disk is; then its file-size limit is lowered so that the
# run ends a few rows later with the write failure, whatever is left.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_progress "$1"
tt_start
saved=$(tt_tty_mode)

rows=20000
printf 'creatures.txt\r\n' > krv.ini
{
    printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n'
    yes $'Moss toad\t10\t10\t1\t3\t10\t100\r' | head -n $rows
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
size=$(stat -c %s creatures.out)
prlimit --pid "$pid" --fsize=$((size + 3 * row_bytes))
kill -CONT "$pid"

wait_for '^Ошибка записи в выходной файл, строка [0-9]+!'
wait_key_wait
tt_log_pane
tt_log_has pane.log "Обработано строк: [0-9]+ из $((rows + 1))" || tt_fail "no progress was shown"
expect_row 0 '^Ошибка записи в выходной файл, строка [0-9]+! *$'
batch_expect_key_hint
tt_screen_lacks 'Обработано' || tt_fail "the progress is still on screen"
batch_press_key 255
expect_terminal_sane "$saved"
echo PASS
