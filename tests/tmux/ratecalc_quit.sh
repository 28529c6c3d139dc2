#!/bin/bash
# Ctrl+\ in the middle of a reply (raw mode, "12" typed): ratecalc ends with
# SIGQUIT's status and the terminal is in the mode it was found in. The mode
# is read by the program's parent once it has gone: a shell script that
# catches SIGQUIT itself (so Ctrl+\ does not end it) and that, like the
# pane's dash, never sets the terminal's mode, so nothing but ratecalc gives
# it back.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_quit "$1"
tt_start
saved=$(tt_tty_mode)

cat > parent.sh <<'SCRIPT'
trap : QUIT
ulimit -c 0
"$1"
echo "EXIT=$?"
stty -g > mode_after
echo PARENT_DONE
SCRIPT

calc_start "dash parent.sh '$BIN/ratecalc'"
tt_type 12
wait_for '^Атака: 12 *$'
tt_tty_raw || tt_fail "the reply is not read in raw mode"
tt_keys 'C-\'
wait_for '^EXIT=131$'
wait_for '^PARENT_DONE$'
[[ "$(cat mode_after)" == "$saved" ]] || tt_fail "terminal mode after Ctrl+\\: $(cat mode_after) (was $saved)"
wait_for '^\$ *$'
expect_terminal_sane "$saved"
echo PASS
