#!/bin/bash
# ratecalc suspended with Ctrl+Z during a reply (line mode) and during its
# key wait (raw mode): the shell gets the terminal back as it was (line mode,
# echo, its own colours); after fg the dialogue is drawn again and the reply
# is echoed after its prompt in white again, the
# key wait goes on in raw mode, and ESC still ends it with 0.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_suspend "$1"
tt_start
saved=$(tt_tty_mode)

suspend_and_resume() {
    tt_keys C-z
    wait_for 'Stopped'
    expect_terminal_sane "$saved"
    tt_line fg
}

calc_start "'$BIN/ratecalc'"
suspend_and_resume
tt_type 10
wait_for '^Атака: 10$'
expect_row_e "$(tt_row_of '^Атака: 10$')" '^<97><40>Атака: 10$'
tt_keys Enter
calc_answer_from 1 10 1 3 10 100

suspend_and_resume
wait_key_wait
tt_keys Escape
wait_for '^\$ *$'
tt_line 'echo EXIT=$?'
wait_for '^EXIT=0$'
echo PASS
