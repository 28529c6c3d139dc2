#!/bin/bash
# A reply that wraps at the right edge of a 40-column terminal: after the
# coefficient's prompt (33 cells) its 8th byte starts the next row. After
# every editing key the screen shows exactly the reply being read, the
# cursor where it stands in it. 91234567 and two Backspaces show and read
# 912345 (rating 1536 for 1, 1, 1, 1, 1 and it); 91234567, Home and Delete
# show and read 1234567 (1787), which fills its row exactly, the next text
# on the row after it. In the middle of a reply (912345678) the terminal
# narrowed to 36 columns shows it wrapped there and edits it as it shows
# it: three Backspaces, Home and Delete read 12345 (179).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_narrow "$1"
TT_COLUMNS=40
tt_start
saved=$(tt_tty_mode)

COEFFICIENT='Коэффициент (умноженный на 100):'
COEFFICIENT_ROW='^Коэффициент \(умноженный на 100\):'

# reply_shows <on the prompt's row> <on the next row> <cursor column>
# <cursor's row after the prompt's>: the reply's two rows as the screen
# shows them, trailing blanks left out.
reply_shows() {
    local row
    row=$(tt_row_of "$COEFFICIENT_ROW")
    ((row >= 0)) || return 1
    [[ "$(tt_row "$row")" == "$COEFFICIENT${1:+ $1}" ]] && [[ "$(tt_row $((row + 1)))" == "$2" ]] &&
        [[ "$(tt_cursor)" == "$3,$((row + $4))" ]]
}
expect_reply() {
    tt_until "$TT_TIMEOUT" reply_shows "$@" || tt_fail "the reply does not show as '$1' / '$2', cursor at $3 (+$4 rows)"
}
# After Enter the rule follows on the row after the reply's last.
expect_rule_after() {
    local row
    row=$(tt_row_of "$COEFFICIENT_ROW")
    expect_row $((row + $1)) '^-+$'
}

new_pass() {
    tt_type x
    wait_gone "$CALC_RESULT"
    calc_reply_from 0 1 1 1 1 1
    calc_wait_prompt 5
}

calc_start
calc_reply_from 0 1 1 1 1 1
calc_wait_prompt 5
tt_type 91234567
expect_reply 9123456 7 1 1
tt_keys BSpace
expect_reply 9123456 '' 0 1
tt_keys BSpace
expect_reply 912345 '' 39 0
tt_keys Enter
wait_for "${CALC_RESULT}1536\$"
expect_rule_after 1

new_pass
tt_type 91234567
expect_reply 9123456 7 1 1
tt_type $'\e[H'  # Home
expect_reply 9123456 7 33 0
tt_keys DC
expect_reply 1234567 '' 33 0
tt_keys Enter
wait_for "${CALC_RESULT}1787\$"
expect_rule_after 1

new_pass
tt_type 912345678
expect_reply 9123456 78 2 1
tt_wipe_and_resize 36 25
expect_reply 912 345678 6 1
expect_row 0 '^Брантиль v2\.0 2B$'
tt_keys BSpace BSpace BSpace
expect_reply 912 345 3 1
tt_type $'\e[H'
expect_reply 912 345 33 0
tt_keys DC
expect_reply 123 45 33 0
tt_keys Enter
wait_for "${CALC_RESULT}179\$"
expect_rule_after 2

wait_key_wait
tt_tmux resize-window -t main -x 40 -y 25
tt_keys Escape
wait_for '^EXIT=0$'
expect_terminal_sane "$saved"
echo PASS
