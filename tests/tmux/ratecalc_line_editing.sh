#!/bin/bash
# ratecalc's replies typed at a POSIX terminal are edited as the Windows
# console edits them: for each typed key sequence of the table the reply read
# is the one a console reads (the rating shows it), the echo shows the edited
# reply in white, and a new pass follows. A key at the key wait whose bytes
# run on (a broken UTF-8 letter, then 10) leaves what follows it for the next
# reply. ESC ends with exit code 0 and the terminal given back as it was.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
. "$(dirname "$0")/edit_cases.sh"
tt_init ratecalc_line_editing "$1"
tt_start
saved=$(tt_tty_mode)

calc_start
calc_answer 10 10 1 3 10 100
for edit_case in "${EDIT_CASES[@]}"; do
    IFS='|' read -r what keys reply rating <<< "$edit_case"
    tt_type x
    wait_gone "$CALC_RESULT"
    calc_wait_prompt 0
    edit_case_keys "$keys"
    wait_for "^Атака: $reply *\$"
    expect_row_e 2 "^<97><40>Атака: $reply *\$"
    tt_keys Enter
    calc_answer_from 1 10 1 3 10 100
    tt_screen_has "^Брантиль = $rating *\$" || tt_fail "$what: read another reply than $reply"
    echo "ok: $what"
done

# A broken UTF-8 letter at the key wait: the bytes after it are the start of
# the next reply.
tt_tmux send-keys -t "$TT_TARGET" -H d0 31 30
wait_for '^Атака: 10 *$'
tt_keys Enter
calc_answer_from 1 10 1 3 10 100
expect_row 9 '^Брантиль = 98 *$'

tt_keys Escape
wait_for '^EXIT=0$'
expect_terminal_sane "$saved"
echo PASS
