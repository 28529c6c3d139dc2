#!/bin/bash
# tablerater started from a terminal with its output sent to a file: there is
# no screen to read a message on, so it waits for no key, although its input
# is the terminal. It ends at once with its exit code, the file holds the
# message, and the terminal is as it was.
. "$(dirname "$0")/lib.sh"
tt_init tablerater_no_screen "$1"
tt_start
saved=$(tt_tty_mode)

# log_holds <text>: the log file holds the line, as UTF-8.
log_holds() { grep -qx -- "$1" log || tt_fail "log does not hold '$1': $(od -c log | head)"; }

# A failure (no krv.ini), its message sent to the file too.
tt_line "\"$BIN/tablerater\" > log 2>&1; echo EXIT=\$?"
wait_for '^EXIT=255$'
log_holds 'Не могу найти или открыть файл krv.ini!'

# The success, its message in the file of the standard output.
printf 'creatures.txt\r\n' > krv.ini
printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\nMoss toad\t10\t10\t1\t3\t10\t100\r\n' \
    > creatures.txt
tt_line "\"$BIN/tablerater\" > log; echo EXIT=\$?"
wait_for '^EXIT=0$'
log_holds 'Всё прошло успешно!'
[[ "$(tail -c 4 creatures.out | od -An -c | tr -d ' ')" == '98\r\n' ]] || tt_fail "the table was not rated"
expect_terminal_sane "$saved"
echo PASS
