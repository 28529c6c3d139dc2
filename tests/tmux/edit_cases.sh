# The table of typed key sequences for ratecalc's first reply of a pass, as
# tmux key names (one word each, "Wait:<regex>" waits for the screen first),
# with the reply that must be read and the rating the pass then shows (the
# other replies: 10 1 3 10 100). Shared by the tests on a POSIX terminal and
# in Wine's console.
EDIT_CASES=(
    "arrows move in the reply|1 2 Left Left 3|312|326"
    "Home and End|2 3 Home 1 End 4|1234|634"
    "Delete erases at the cursor|1 2 3 Left Left DC|13|103"
    "Backspace erases before it|1 2 3 Left BSpace|13|103"
    "ESC clears a half-typed reply|4 5 Escape Wait:^Атака:\\s*$ 7|7|93"
    "Up recalls the previous reply|Up|100|196"
    "a recalled reply can be edited|Up BSpace 5|105|200"
)

# edit_case_keys <keys>: sends the keys one by one. Home and End go as an
# xterm sends them (ESC [ H, ESC [ F): tmux would send ESC [ 1 ~ and ESC [ 4 ~,
# which Wine's console does not read as Home and End.
edit_case_keys() {
    local key
    for key in $1; do
        case $key in
        Wait:*) wait_for "${key#Wait:}" ;;
        Home) tt_type $'\e[H' ;;
        End) tt_type $'\e[F' ;;
        *) tt_keys "$key" ;;
        esac
    done
}
