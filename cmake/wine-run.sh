#!/bin/sh
# Runs a Windows program under Wine with no debug chatter. The Wine prefix is
# WINEPREFIX when set (the test scripts make a temporary one), otherwise one
# per user below the temp folder; it is created on first use, once, even when
# several runs start at the same time. It has no display: Wine's null
# graphics driver spares every start a wait for a desktop that cannot come.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offers to install Mono or Gecko
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/rating-wine-$(id -u)}"
if [ ! -f "$WINEPREFIX/.ready" ]; then
  mkdir -p "$WINEPREFIX"
  flock "$WINEPREFIX/.create-lock" sh -c '
    [ -f "$WINEPREFIX/.ready" ] && exit 0
    wineboot --init >/dev/null 2>&1 &&
      wine reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d null /f >/dev/null 2>&1 &&
      wineserver -w && touch "$WINEPREFIX/.ready"'
fi
exec wine "$@"
