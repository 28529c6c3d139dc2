#!/bin/bash
# tablerater in a real terminal with a krv.ini whose path holds control
# characters that would rename the terminal's window, clear it and turn it
# red (ESC ] 2 ; ... BEL, ESC [ 2J, ESC [ 31m, the C1 CSI U+009B, DEL):
# on the painted screen and in the plain line a redirected output sends to
# standard error alike, each shows as "?" and none reaches the terminal.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_control_bytes "$1"
tt_start
saved=$(tt_tty_mode)
title=$(tt_tmux display-message -p -t "$TT_TARGET" '#{pane_title}')

printf 'x \e]2;TITLE\a\e[2J\e[31m red\xc2\x9b\x7f.txt\r\n' > krv.ini
shown='x \?\]2;TITLE\?\?\[2J\?\[31m red\?\?\.txt'
no_controls_sent() {
    ! tt_log_has pane.log $'\e\\]2;|\e\\[31m|\xc2\x9b' || tt_fail "control bytes reached the terminal"
    [[ "$(tt_tmux display-message -p -t "$TT_TARGET" '#{pane_title}')" == "$title" ]] ||
        tt_fail "the window was renamed"
}

# The painted screen: the path in the message's red.
tt_log_pane pane.log
tt_line "'$BIN/tablerater'; echo EXIT=\$?"
wait_for_e '^<91><40>Не могу найти или открыть файл, указанный в krv\.ini!'
wait_key_wait
expect_row_e 1 "^<91>(<40>)?Имя файла: $shown<97> *\$"
batch_expect_key_hint
batch_press_key 255
no_controls_sent

# Standard output redirected: the message is a plain line on standard error.
tt_line clear
wait_for '^\$ *$'
tt_line "'$BIN/tablerater' > out.txt; echo EXIT=\$?"
wait_for '^EXIT=255$'
wait_for "^Имя файла: $shown\$"
tt_log_pane
no_controls_sent
[[ ! -s out.txt ]] || tt_fail "the failure went to standard output"
expect_terminal_sane "$saved"
echo PASS
