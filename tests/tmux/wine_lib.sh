# Wine's console in tmux (needs lib.sh): the pane's shell gets the Wine
# prefix (made before any clock starts), and screen states may take longer,
# as Wine is slow to start.
# Wine shows the console's colours as SGR codes: 7 as the terminal's own
# <39>, 15 as <97>, 10 as <92>, 12 as <91>, 14 as <93>.
: "${WINEPREFIX:=${TMPDIR:-/tmp}/rating-wine-$(id -u)}"
export WINEPREFIX
"$(dirname "${BASH_SOURCE[0]}")/../../cmake/wine-run.sh" cmd /c exit 0 > /dev/null 2>&1
TT_ENV="WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='"
TT_TIMEOUT=${TT_WINE_TIMEOUT:-60}

# Runs a Windows program from the pane's shell on a cleared screen, through
# wine_start.sh (a start Wine gave up on is made again); the shell shows its
# exit code as EXIT=<code>.
WINE_START="$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)/wine_start.sh"
wine_run() { tt_line "clear; '$WINE_START' '$BIN/$1'; echo EXIT=\$?"; }

# The program is still running (waiting), not ended.
wine_still_running() {
    tt_screen_lacks '^EXIT=' && pgrep -f "$BIN/$1" > /dev/null || tt_fail "$1 is not waiting"
}

# Wine may show ratecalc's first prompt before it takes the terminal's echo
# away; a reply typed before then would show twice. Waits until it has.
wine_wait_echo_taken() {
    tt_until "$TT_TIMEOUT" wine_tty_without_echo || tt_fail "Wine never took the terminal's echo"
}
wine_tty_without_echo() { tt_tty_all | tr ' ;' '\n\n' | grep -qx -- -echo; }
