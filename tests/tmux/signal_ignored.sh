#!/bin/bash
# A program started with a signal ignored ($3: INT, QUIT, TERM or HUP; as a
# shell's trap '' INT, or cmd & without job control, leaves it) keeps it
# ignored in a real terminal ($2: ratecalc or tablerater): ratecalc, signalled
# during a reply, goes on with it; tablerater, signalled during its key
# wait, still ends at the key with exit code 0. The terminal's mode is given
# back as it was. INT and QUIT come from Ctrl+C and Ctrl+\ in the pane, the
# others from kill outside it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
. "$(dirname "$0")/batch_lib.sh"
program=$2
signal=$3
tt_init "signal_ignored_${program}_$signal" "$1"
tt_start
saved=$(tt_tty_mode)

send_signal() {
    case $signal in
        INT) tt_keys C-c ;;
        QUIT) tt_keys 'C-\' ;;
        *) kill -s "$signal" "$(tt_child_pid)" ;;
    esac
}

# The program is the shell's child (exec), started with the signal ignored.
command_line="(trap '' $signal; exec '$BIN/$program'); echo EXIT=\$?"
if [[ $program == ratecalc ]]; then
    calc_start "$command_line"
    tt_type 12
    wait_for '^Атака: 12 *$'
    send_signal
    # The keys after the signal reach the same reply.
    tt_type 3
    wait_for '^Атака: 123 *$'
    tt_keys BSpace BSpace BSpace
    calc_wait_prompt 0
    tt_keys C-d
    wait_for '^EXIT=0$'
else
    printf 'creatures.txt\r\n' > krv.ini
    printf 'Name\tAttack\r\nMoss toad\t10\t10\t1\t3\t10\t100\r\n' > creatures.txt
    tt_line "$command_line"
    wait_for '^Всё прошло успешно! *$'
    wait_key_wait
    send_signal
    batch_press_key 0
fi
expect_terminal_sane "$saved"
echo PASS
