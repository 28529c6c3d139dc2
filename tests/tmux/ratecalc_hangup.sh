#!/bin/bash
# The terminal itself goes away (its window is closed, so its shell gets the
# hang-up and dies) while ratecalc waits for a reply and while it waits for
# a key: the program ends at once, by the hang-up (status 129) or at the end
# of its input (0), instead of hanging or spinning. A wrapper that ignores
# the hang-up itself records the status.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_hangup "$1"
tt_start

# Runs ratecalc, under the wrapper, from the shell of a new window <name>.
start_wrapped() {
    tt_start "$1"
    calc_start "bash -c 'trap \"\" HUP; (trap - HUP; exec \"$BIN/ratecalc\"); echo \$? > $1.status'"
}

hang_up() {
    local status=$TT_DIR/$1.status pid
    pid=$(pgrep -P "$(tt_child_pid)")
    tt_tmux kill-window -t "$TT_TARGET"
    tt_until "$TT_TIMEOUT" test -s "$status" || tt_fail "ratecalc did not end on hang-up"
    [[ "$(cat "$status")" =~ ^(129|0)$ ]] || tt_fail "status $(cat "$status") after hang-up"
    ! kill -0 "$pid" 2>/dev/null || tt_fail "ratecalc still runs"
    echo "$1: status $(cat "$status")"
}

start_wrapped reply
tt_type 12
wait_for '^Атака: 12 *$'
hang_up reply

start_wrapped keywait
calc_answer 10 10 1 3 10 100
hang_up keywait
echo PASS
