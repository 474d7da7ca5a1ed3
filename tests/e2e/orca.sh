#!/usr/bin/env bash
# The real screen reader hears the game: Orca, with its default settings, listens to a turn pair
# played by keys alone (a refused move, a move, a pass, COM's turn) on an English desktop and
# in the original set; every sentence the game gave the screen reader must be among what Orca
# spoke, in order, and the prompt, a move of each side and the refusal among them.
#   orca.sh path/to/tavorin path/to/fixture
# With ORCA_KEEP=folder, Orca's transcripts and the delays are kept there; ORCA_SETS lists the
# locales to play in (default: en_US.UTF-8 C).
source "$(dirname "$0")/orca-lib.sh"
HEARD=$(dirname "$0")/orca_heard.py
# With ORCA_KEEP, the game's traces and Orca's log stay for a person to read.
keep_logs() { [ -z "${ORCA_KEEP:-}" ] || cp "$WORK"/trace.* "$ORCA_LOG" "$ORCA_KEEP"/ 2>/dev/null || true; }
trap 'keep_logs; stop_desktop; cleanup' EXIT
start_desktop

# A position where the keys find a refusal whatever the dice: your two checkers on point 1 face
# COM's prime on points 2 to 7, and your checkers on point 13 always have somewhere to go.
saved="$WORK/refusal.kif"
"$FIXTURE" savegame mine=0:2,12:13 com=22:2,21:2,20:2,19:2,18:2,17:2,14:3 turnState=1 \
    dice=3,4,0,0 movesLeft=2 comCanBearOff= myCanBearOff= comBestFrom= comScore= comBestDie= \
    >"$saved"

# The words before a text's first number or placeholder.
lead() { "$FIXTURE" text "$1" | sed 's/%1.*//; s/[0-9].*//; s/ *$//'; }
# Whether the game has said a sentence containing that text since line $MARK of the trace.
said() { tail -n +"$MARK" "$TAVORIN_TRACE" 2>/dev/null | grep '^[0-9.]* say ' | grep -F -- "$1" >/dev/null; }
# Whether the checker has landed and the prompt for the other die was said: a travelling
# checker's steps are pauses, and keys pressed before it lands change nothing.
landed() {
    tail -n +"$MARK" "$TAVORIN_TRACE" | grep -A 1000 ' resume$' | grep ' say ' |
        grep -F -- "$1" >/dev/null
}
# Whether a window of the game's other than the board's has the keyboard: the open dialog.
dialog_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) && [ "$active" != "$WID" ] &&
        xdotool search --onlyvisible --class tavorin 2>/dev/null | grep -x "$active" >/dev/null
}
mark() { MARK=$(($(wc -l <"$TAVORIN_TRACE") + 1)); }
wait_said() { wait_for 60 said "$1" || fail "$2 was never said: $(grep ' say ' "$TAVORIN_TRACE" | tail -n 5)"; }
# Whether Orca has spoken a text since the game started.
heard() { grep "SPEECH OUTPUT" "$ORCA_LOG" | tail -n +"$SPOKEN_BEFORE" | grep -F -- "$1" >/dev/null; }

play_turn_pair() {
    local set=$1
    export LANG=$set LC_ALL= LC_MESSAGES= LANGUAGE=
    export TAVORIN_TRACE=$WORK/trace.$set
    TITLE=$("$FIXTURE" text windowTitle)
    local prompt refused you com
    prompt=$(lead stepsToMove:9)
    refused=$("$FIXTURE" text refused)
    you=$(lead youMoved)
    com=$(lead comMoved)
    SPOKEN_BEFORE=$(($(grep -c "SPEECH OUTPUT" "$ORCA_LOG") + 1))
    start_game
    MARK=1
    # The saved game, through the open dialog as a player opens it.
    key ctrl+o
    # Found as the game's other window: a title in Japanese is not matched in every locale.
    wait_for 20 dialog_active || fail "the open dialog did not come up"
    xdotool type --delay 20 "$saved"
    key Return
    wait_for 20 eval '! menu_open' || fail "the open dialog stayed"
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    wait_said "$prompt" "the prompt"
    mark
    key Down End Return  # point 1: every landing is held by COM
    wait_said "$refused" "the refusal"
    mark
    key Up Home Return  # point 13
    wait_said "$you" "your move"
    wait_for 20 landed "$prompt" || fail "no prompt for the other die once the checker landed"
    mark
    key p
    wait_said "$com" "COM's move"
    mark
    wait_said "$prompt" "the prompt of the next turn"
    # Every sentence heard, once Orca has caught up with the last ones.
    local keep=${ORCA_KEEP:-$WORK}
    check() {
        /usr/bin/python3 "$HEARD" "$TAVORIN_TRACE" "$ORCA_LOG" --need "$prompt" \
            --need "$refused" --need "$you" --need "$com" --transcript "$keep/orca-$set.txt" \
            >"$keep/heard-$set.txt" 2>&1
    }
    POLL=0.5 wait_for 20 check ||
        fail "Orca did not speak every sentence in $set: $(cat "$keep/heard-$set.txt")"
    tail -n 1 "$keep/heard-$set.txt"
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
}

for set in ${ORCA_SETS:-en_US.UTF-8 C}; do
    play_turn_pair "$set"
done
echo "orca: ok"
