#!/usr/bin/env bash
# The real screen reader hears the game: Orca, with its default settings, listens to a turn pair
# played by keys alone from New Game (a refused move, a move, a pass, COM's turn) on an English
# desktop and in the original set; every sentence the game gave the screen reader must be among
# what Orca spoke, in order, and the prompt, a move of each side and the refusal among them.
#   orca.sh path/to/tavorin path/to/fixture
# With ORCA_KEEP=folder, the game's traces, Orca's log, its transcripts and the delays stay
# there; ORCA_SETS lists the locales to play in (default: en_US.UTF-8 C).
source "$(dirname "$0")/orca-lib.sh"
HEARD=$(dirname "$0")/orca_heard.py
keep_logs() { [ -z "${ORCA_KEEP:-}" ] || cp "$WORK"/trace.* "$ORCA_LOG" "$ORCA_KEEP"/ 2>/dev/null || true; }
trap 'keep_logs; stop_desktop; cleanup' EXIT
start_desktop

# The words before a text's first number or placeholder.
lead() { "$FIXTURE" text "$1" | sed 's/%1.*//; s/[0-9].*//; s/ *$//'; }
# The game's "say" lines since line $MARK of its trace.
says() { tail -n +"$MARK" "$TAVORIN_TRACE" 2>/dev/null | grep '^[0-9.]* say '; }
said() { says | grep -F -- "$1" >/dev/null; }
mark() { MARK=$(($(wc -l <"$TAVORIN_TRACE") + 1)); }
wait_said() { wait_for 60 said "$1" || fail "$2 was never said: $(says | tail -n 5)"; }
# Whether the checker has landed and the prompt for the other die was said: a travelling
# checker's steps are pauses, and keys pressed before it lands change nothing.
landed() {
    tail -n +"$MARK" "$TAVORIN_TRACE" | grep -A 1000 ' resume$' | grep ' say ' |
        grep -F -- "$1" >/dev/null
}
# Whether Orca has spoken a text since this set's game started.
heard() { grep "SPEECH OUTPUT" "$ORCA_LOG" | tail -n +"$SPOKEN_BEFORE" | grep -F -- "$1" >/dev/null; }
# The outcome of a press of Enter: a move, a refusal, or nothing yet.
moved_or_refused() { said "$you" || said "$refused"; }

# One move by keys alone: the first of your points from the start whose checker the die lets go
# (12, 17, 19, 1), else the same with the other die.
play_a_move() {
    local routes=("Up Home Down" "Up Home Right Right Right Right"
        "Up Home Right Right Right Right Right Right" "Down End")
    local route
    for _ in 1 2; do
        for route in "${routes[@]}"; do
            mark
            # shellcheck disable=SC2086
            key $route Return
            wait_for 10 moved_or_refused || fail "Enter did nothing: $(says | tail -n 3)"
            said "$you" && return 0
        done
        key d Return  # the other die first; keys are taken in turn
    done
    fail "no move could be played by keys"
}

play_turn_pair() {
    local set=$1 prompt
    export LANG=$set LC_ALL='' LC_MESSAGES='' LANGUAGE=''
    export TAVORIN_TRACE=$WORK/trace.$set
    TITLE=$("$FIXTURE" text windowTitle)  # what start_game waits for
    prompt=$(lead stepsToMove:9)
    refused=$("$FIXTURE" text refused)
    you=$(lead youMoved)
    local com
    com=$(lead comMoved)
    SPOKEN_BEFORE=$(($(grep -c "SPEECH OUTPUT" "$ORCA_LOG") + 1))
    start_game
    MARK=1
    # As a player does, New Game once Orca has told what to do: a key pressed sooner cuts the
    # window's presentation short.
    wait_for 30 heard "$("$FIXTURE" text a11yTitleHint)" || fail "Orca never read the title"
    key ctrl+n
    # The player's first prompt, after COM's opening moves if COM begins.
    wait_said "$prompt" "the prompt"
    mark
    key Return  # the cursor starts on point 13, which holds none of your checkers
    wait_said "$refused" "the refusal"
    play_a_move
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
    echo "$set: $(tail -n 2 "$keep/heard-$set.txt" | paste -sd ";")"
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
}

for set in ${ORCA_SETS:-en_US.UTF-8 C}; do
    play_turn_pair "$set"
done
echo "orca: ok"
