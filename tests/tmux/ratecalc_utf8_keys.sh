#!/bin/bash
# ratecalc on a UTF-8 terminal: every character CP866 has reaches the reply
# when it is typed, not the letters alone. "№5" is echoed whole and refused
# as a reply, as are "─7" and "°1" (had the sign been lost, 5 would have
# been taken); a number after them is taken as ever.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_utf8_keys "$1"
tt_start
saved=$(tt_tty_mode)

hints_at_least() { (($(tt_screen | grep -c '^Введите целое число!') >= $1)); }

calc_start
refused=0
for reply in '№5' '─7' '°1'; do
    calc_wait_prompt 0
    tt_type "$reply"
    wait_for "^Атака: $reply *\$"
    tt_keys Enter
    refused=$((refused + 1))
    tt_until "$TT_TIMEOUT" hints_at_least "$refused" || tt_fail "$reply was taken as a reply"
done
calc_reply_from 0 10
calc_wait_prompt 1
tt_keys C-d
wait_for '^EXIT=0 *$'
expect_terminal_sane "$saved"
echo PASS
