#!/bin/bash
# tablerater in a terminal smaller than its 80x25 screen (60x20): a message
# longer than a row wraps at the terminal's real right edge, so every
# character shows, with the key hint on the row under it; a key ends the
# run as ever. A window narrowed while the message waits for its key gets
# the message wrapped again at its new edge.
TT_COLUMNS=60
TT_ROWS=20
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_narrow "$1"
tt_start
saved=$(tt_tty_mode)

# rows_show <first row> <text>: the text, cut into rows of 60 characters,
# shows from that row on, each row exactly (blanks at a row's end aside).
rows_show() {
    local row=$1 text=$2 chunk
    while [[ -n "$text" ]]; do
        chunk=${text:0:60}
        [[ "$(tt_row "$row" | sed 's/ *$//')" == "${chunk%"${chunk##*[! ]}"}" ]] || return 1
        text=${text:60}
        row=$((row + 1))
    done
}

# start_message <krv.ini bytes>: tablerater waits for a key.
start_message() {
    printf '%s' "$1" > krv.ini
    tt_line 'seq -f "OLD LINE %g" 1 40'
    wait_for '^OLD LINE 40$'
    tt_line "\"$BIN/tablerater\"; echo EXIT=\$?"
    wait_key_wait
}

# expect_message <message line>...: the message's lines on the cleared
# screen from row 0, in light red, each wrapped at 60 columns, the key hint
# under them.
expect_message() {
    local row=0 line
    for line in "$@"; do
        tt_until "$TT_TIMEOUT" rows_show "$row" "$line" || tt_fail "from row $row: not every character of: $line"
        row=$((row + (${#line} + 59) / 60))
    done
    expect_row_e 0 '^<91><40>'
    batch_expect_key_hint
    [[ "$(tt_row_of "^$BATCH_KEY_HINT")" == "$row" ]] || tt_fail "the key hint is not on row $row, under the message"
    [[ -z "$(tt_screen | sed -n "$((row + 2)),20p" | tr -d ' \n')" ]] || tt_fail "the screen was not cleared"
}

# run_message <krv.ini bytes> <message line>...
run_message() {
    start_message "$1"
    shift
    expect_message "$@"
    batch_press_key 255
}

long='Длинна пути, указанная в файле krv.ini превышает допустимые значения (мах=256 символов)!'
run_message "$(printf 'x%.0s' {1..300})"$'\r\n' "$long"

path="missing-$(printf 'п%.0s' {1..60})-$(printf 'x%.0s' {1..40})-END.txt"
run_message "$path"$'\r\n' 'Не могу найти или открыть файл, указанный в krv.ini!' "Имя файла: $path"

# Started at 80x25 and narrowed to 60x20 at the key wait (the pane wiped from
# outside first, so all that shows was drawn anew): the message is painted
# again, wrapped at the new edge.
tt_tmux resize-window -t main -x 80 -y 25
tt_line clear
start_message "$path"$'\r\n'
wait_for "^Имя файла: ${path:0:69}\$"
printf '\033[2J\033[H' > "$(tt_pane_tty)"
wait_gone '[^ ]'
tt_tmux resize-window -t main -x 60 -y 20
expect_message 'Не могу найти или открыть файл, указанный в krv.ini!' "Имя файла: $path"
batch_press_key 255

rm krv.ini
expect_terminal_sane "$saved"
echo PASS
