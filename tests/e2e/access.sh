#!/usr/bin/env bash
# A screen reader's view of the real game over AT-SPI: on a session bus of its own, a client
# reads the board, follows the focus as real key presses move the cursor, plays a move by keys
# alone and reads the messages, also COM's.
#   access.sh path/to/tavorin path/to/fixture
source "$(dirname "$0")/a11y-lib.sh"
# An English desktop, whose locale need not be generated here.
export LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=
# The game's trace says when it has handled each key; the client waits on it.
export TAVORIN_TRACE=$WORK/trace
start_game
# Debian's own Python, where python3-pyatspi lives.
/usr/bin/python3 "$(dirname "$0")/access.py" "$WID" "$MENUBAR" || fail "the screen reader's view"
echo "access: ok"
