#!/usr/bin/env bash
# New Game, then real clicks: a checker leaves point 1, and a double-click on the dice passes.
source "$(dirname "$0")/lib.sh"
export TAVORIN_TRACE=$WORK/trace
start_game
key ctrl+n
board_shown() { shot "$WORK/now.png"; [ "$(pixel "$WORK/now.png" 5 300)" != "0,128,0" ]; }
wait_for 20 board_shown || fail "the board never replaced the title"

# Slot 1 of point 1 holds the second of the two starting checkers there.
slot_x=735 slot_y=524
is_green() { IFS=, read -r r g b <<<"$(pixel "$1" $slot_x $slot_y)"; [ "$g" -gt 150 ] && [ "$r" -lt 200 ]; }
shot "$WORK/start.png"
is_green "$WORK/start.png" || fail "no light checker on point 1 at the start"

# Until the player's turn comes (COM may begin), clicks on point 1 are ignored. A die that
# lands on a point COM holds is refused with mistake.wav: then a click on the dice offers the
# other die, and when that is refused too, a double-click passes to the next roll.
refused=0
# Each click is awaited until the game has handled it, the checker's travel included; one made
# during COM's turn is held and handled after it.
click_handled() {
    local clicks
    clicks=$(handled click)
    click "$@"
    wait_for 60 handled_beyond click "$clicks" || fail "a click at $* was never handled"
}
moved() {
    local before dblclicks
    before=$(wc -l <"$TAVORIN_TRACE")
    click_handled 735 540
    shot "$WORK/after.png"
    ! is_green "$WORK/after.png" && return 0
    tail -n +$((before + 1)) "$TAVORIN_TRACE" | grep -q ' mistake.wav$' || return 1
    refused=$((refused + 1))
    if [ $((refused % 2)) -eq 1 ]; then
        click_handled 910 90
    else
        dblclicks=$(handled dblclick)
        dclick 910 90
        wait_for 60 handled_beyond dblclick "$dblclicks" || fail "the double-click was never handled"
    fi
    return 1
}
wait_for 120 moved || fail "clicking point 1 never moved a checker"

# The checker has landed; the window shows the end of the move.
wait_for 10 steady_shot "$WORK/before-pass.png" || fail "the window never settled after the move"
dclick 910 90
label2_changed() { shot "$WORK/pass.png"; differs "$WORK/before-pass.png" "$WORK/pass.png" 16 648 734 39; }
wait_for 10 label2_changed || fail "double-click on the dice did not pass the turn"
echo "play: ok"
