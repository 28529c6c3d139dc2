#!/bin/bash
# A program whose output pipe is closed while it runs in a real terminal
# ($2: ratecalc or tablerater). ratecalc waits at its first prompt in raw
# mode when the pipe's reader goes; the reply typed then is the end of its
# output: it ends with exit code 0, as at the end of its input, and gives
# the terminal back. tablerater rates its table with its message going to a
# pipe nobody reads: its exit code is the run's (0 rated, 255 failed).
# Neither dies of SIGPIPE.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
program=$2
tt_init "closed_output_$program" "$1"
tt_start
saved=$(tt_tty_mode)
mkfifo gone
closed() { [[ -e closed ]]; }
rc_is() { [[ "$(cat rc 2> /dev/null)" == "RC=$1" ]]; }
expect_rc() { tt_until "$TT_TIMEOUT" rc_is "$1" || tt_fail "exit code $(cat rc 2> /dev/null), not $1"; }

if [[ $program == ratecalc ]]; then
    # The reader takes a byte and then holds the pipe open until "gone" is
    # written to; then it closes it and says so.
    tt_line "{ '$BIN/ratecalc'; echo RC=\$? > rc; } | { head -c 1 > /dev/null; read x < gone; exec 0<&-; > closed; }"
    wait_key_wait
    echo > gone
    tt_until "$TT_TIMEOUT" closed || tt_fail "the reader did not close the pipe"
    tt_type 10
    tt_keys Enter
    expect_rc 0
else
    printf 'creatures.txt\r\n' > krv.ini
    printf 'Name\tAttack\r\nMoss toad\t10\t10\t1\t3\t10\t100\r\n' > creatures.txt
    # The pipe's reader is gone before tablerater starts.
    run_closed() {
        rm -f closed
        tt_line "{ read x < gone; '$BIN/tablerater' $1; echo RC=\$? > rc; } | { exec 0<&-; > closed; }"
        tt_until "$TT_TIMEOUT" closed || tt_fail "the reader did not close the pipe"
        echo > gone
    }
    run_closed ''
    expect_rc 0
    [[ "$(cat creatures.out)" == $'Name\tAttack\r\nMoss toad\t10\t10\t1\t3\t10\t100\t98\r' ]] ||
        tt_fail "the table was not rated: $(od -c creatures.out | head)"
    rm rc
    run_closed 'missing.txt 2>&1'
    expect_rc 255
fi
wait_for '^\$ *$'
expect_terminal_sane "$saved"
echo PASS
