#!/bin/bash
# A lone ESC and an escape sequence at ratecalc's key wait: a sequence sent
# as one string (Left: ESC [ D; F5: ESC [ 1 5 ~) is one key that starts a new
# pass and leaves nothing behind for the next reply; ESC sent alone ends the
# program with exit code 0.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_escape "$1"
tt_start

calc_start
calc_answer 10 10 1 3 10 100
for sequence in $'\e[D' $'\e[15~'; do
    tt_type "$sequence"
    wait_gone "$CALC_RESULT"
    tt_child_running || tt_fail "ratecalc ended on an escape sequence"
    # A byte of the sequence left unread would spoil the first reply: the
    # prompt would be asked again and the rating would differ.
    calc_answer 10 10 1 3 10 100
    expect_row 2 '^Атака: 10 *$'
    expect_row 9 '^Брантиль = 98 *$'
done

tt_keys Escape
wait_for '^EXIT=0$'
echo PASS
