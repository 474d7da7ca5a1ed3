#!/usr/bin/env bash
# A screen reader's view of the real game over AT-SPI: on a session bus of its own, a client
# reads the board, follows the focus as real key presses move the cursor, plays a move by keys
# alone and reads the messages, also COM's.
#   access.sh path/to/tavorin path/to/fixture
export GAME=${GAME:-${1:?usage: access.sh path/to/tavorin path/to/fixture}}
export FIXTURE=${FIXTURE:-${2:?usage: access.sh path/to/tavorin path/to/fixture}}
if [ -z "${TAVORIN_OWN_BUS:-}" ]; then
    export TAVORIN_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1  # the bridge on, as when a reader runs
# An English desktop, whose locale need not be generated here.
export LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=
start_game
# Debian's own Python, where python3-pyatspi lives.
/usr/bin/python3 "$(dirname "$0")/access.py" "$WID" "$MENUBAR" || fail "the screen reader's view"
echo "access: ok"
