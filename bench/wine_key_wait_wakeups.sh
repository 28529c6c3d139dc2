#!/bin/bash
# How often the Windows programs wake up while they wait, under Wine's console
# in a terminal (tmux at 80x25): the context switches of every thread of the
# waiting .exe process, of Wine's console host (conhost.exe) and of the Wine
# server of the prefix (WINEPREFIX) over 2 s, read from /proc.
# tablerater.exe is measured at its key wait after the missing-krv.ini
# message, ratecalc.exe at its first prompt and at its key wait. A wait that
# costs nothing wakes up a few times; one that polls every millisecond about
# 2000 times a thread.
#
# Usage: bench/wine_key_wait_wakeups.sh [folder of the .exe files]
#        (default build-win/bin; needs wine, tmux)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/tmux/lib.sh"
. "$here/../tests/tmux/wine_lib.sh"
. "$here/../tests/tmux/calc_lib.sh"
tt_init wine_wakeups "${1:-$here/../build-win/bin}"
tt_start
SPAN=2

# The context switches (voluntary + involuntary) of all threads of the
# processes <pids>.
switches_of() {
    local pid
    for pid in "$@"; do cat /proc/"$pid"/task/*/status 2>/dev/null; done |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}
threads_of() {
    local pid
    for pid in "$@"; do ls /proc/"$pid"/task 2>/dev/null; done | wc -l
}

# The processes of this Wine prefix whose command line matches <pattern>.
prefix_pids() {
    local pid
    for pid in $(pgrep -f "$1"); do
        { tr '\0' '\n' < /proc/"$pid"/environ; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
}

# measure <what> <exe>: the wake-ups of the waiting <exe>, of the console
# host that shows its console in the terminal, and of the Wine server, over
# SPAN seconds.
measure() {
    local exe host server
    exe=$(prefix_pids "$BIN/$2")
    host=$(prefix_pids 'conhost\.exe')
    server=$(prefix_pids wineserver)
    [[ -n "$exe" ]] || tt_fail "$2 is not running"
    local before=($(switches_of $exe) $(switches_of $host) $(switches_of $server))
    sleep "$SPAN"  # the span measured, not a wait for a screen state
    local after=($(switches_of $exe) $(switches_of $host) $(switches_of $server))
    printf '%-28s %6d wake-ups in %d s (%d threads); conhost.exe %6d; wineserver %6d\n' "$1:" \
        $((after[0] - before[0])) "$SPAN" "$(threads_of $exe)" $((after[1] - before[1])) $((after[2] - before[2]))
}

wine_run tablerater.exe
wait_for_e '<91>Не могу найти или открыть файл krv.ini!'
measure "tablerater.exe, key wait" tablerater.exe
tt_keys Escape
wait_for '^EXIT=255 *$'

wine_run ratecalc.exe
calc_wait_prompt 0
wine_wait_echo_taken
measure "ratecalc.exe, first prompt" ratecalc.exe
calc_answer 10 10 1 3 10 100
measure "ratecalc.exe, key wait" ratecalc.exe
tt_keys Escape
wait_for 'EXIT=0 *$'
