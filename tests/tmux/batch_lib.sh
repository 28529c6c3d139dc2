# tablerater as the terminal tests drive it (needs lib.sh).

# Fills the pane with old lines, runs tablerater from the pane's shell (which
# shows its exit code as EXIT=<code>), and waits until row 0, with colours,
# matches <regex> and the program waits for a key. Checks that the rest of
# the screen was cleared but for the light grey hint to press any key under
# the message, and that the program is still running.
# [arguments]: tablerater's command line, as the shell is to read it.
batch_run_until_key_wait() {
    tt_line 'seq -f "OLD LINE %g" 1 40'
    wait_for '^OLD LINE 40$'
    tt_line "\"$BIN/tablerater\" ${2:-}; echo EXIT=\$?"
    wait_for_e "$1"
    wait_key_wait
    batch_expect_key_hint
    [[ -z "$(tt_screen | sed -n '2,25p' | grep -v "^$BATCH_KEY_HINT" | grep -v "^$BATCH_SUMMARY" | tr -d ' \n')" ]] ||
        tt_fail "the screen was not cleared"
    tt_screen_lacks '^EXIT=' && tt_child_running || tt_fail "tablerater did not wait for a key"
}

BATCH_KEY_HINT='Нажмите любую клавишу\.\.\. *$'
# Under the success message: how many creatures were rated, and the .out.
BATCH_SUMMARY='Существ с рейтингом: [0-9]*\. Выходной файл: '

# The hint to press any key on the row under the last message.
batch_expect_key_hint() {
    local row
    wait_for "^$BATCH_KEY_HINT"
    row=$(tt_row_of "^$BATCH_KEY_HINT")
    ((row >= 1)) || tt_fail "no hint to press a key"
    tt_row $((row - 1)) | grep -Eq '[^ ]' || tt_fail "the hint is not right under the message"
    # In light grey where the message is in colour (NO_COLOR leaves both plain).
    if tt_row_e $((row - 1)) | grep -q '^<'; then
        tt_screen_e_has '^<37>Нажмите любую клавишу\.\.\.' || tt_fail "the hint is not light grey"
    fi
}

# Presses a key; the program ends with exit code <code> and the key is not
# left for the shell.
batch_press_key() {
    tt_type x
    wait_for "^EXIT=$1\$"
    wait_for '^\$ *$'
    tt_screen_lacks '^\$ .*x' || tt_fail "the key reached the shell"
}
