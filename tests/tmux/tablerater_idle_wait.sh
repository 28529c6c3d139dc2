#!/bin/bash
# tablerater waiting for a key after its message costs nothing: over 2 s of
# waiting it wakes up only a few times (voluntary context switches read from
# /proc), where a wait that polls every millisecond would wake up about
# 2000 times. The key then still ends it with exit code 255.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_idle_wait "$1"
tt_start

batch_run_until_key_wait '^<91><40>Не могу найти или открыть файл krv\.ini!<97> *$'
pid=$(tt_child_pid)
switches() { awk '/^voluntary_ctxt_switches:/ {print $2}' "/proc/$pid/status"; }
before=$(switches)
sleep 2  # the span measured, not a wait for a screen state
after=$(switches)
wakeups=$((after - before))
echo "wake-ups in 2 s of waiting: $wakeups"
((wakeups <= ${TT_MAX_WAKEUPS:-20})) || tt_fail "the key wait woke up $wakeups times in 2 s"
batch_press_key 255
echo PASS
