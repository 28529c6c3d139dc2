# tablerater as the terminal tests drive it (needs lib.sh).

# Fills the pane with old lines, runs tablerater from the pane's shell (which
# shows its exit code as EXIT=<code>), and waits until row 0, with colours,
# matches <regex> and the program waits for a key. Checks that the rest of
# the screen was cleared and that the program is still running.
# [arguments]: tablerater's command line, as the shell is to read it.
batch_run_until_key_wait() {
    tt_line 'seq -f "OLD LINE %g" 1 40'
    wait_for '^OLD LINE 40$'
    tt_line "\"$BIN/tablerater\" ${2:-}; echo EXIT=\$?"
    wait_for_e "$1"
    wait_key_wait
    [[ -z "$(tt_screen | sed -n '2,25p' | tr -d ' \n')" ]] || tt_fail "the screen was not cleared"
    tt_screen_lacks '^EXIT=' && tt_child_running || tt_fail "tablerater did not wait for a key"
}

# Presses a key; the program ends with exit code <code> and the key is not
# left for the shell.
batch_press_key() {
    tt_type x
    wait_for "^EXIT=$1\$"
    wait_for '^\$ *$'
    tt_screen_lacks '^\$ .*x' || tt_fail "the key reached the shell"
}
