#!/usr/bin/env bash
# Through the real dialogs: an unplayable file is refused and changes nothing; a prepared game
# opens and its roll runs; the save dialog refuses a folder that does not exist and stays; Save
# As onto a symbolic link writes the file it names; a plain Save As holds the prepared position.
source "$(dirname "$0")/lib.sh"
export TAVORIN_TRACE=$WORK/trace

# A mid-game position, and the same game with 16 COM checkers: COM could never move again.
game=(mine=3:3,11:5,18:7 turnState=1 dice=3,4,0,0 movesLeft=2
      comCanBearOff= myCanBearOff= comBestFrom= comScore= comBestDie=)
prepared="$WORK/prepared.kif"
"$FIXTURE" savegame com=0:2,11:4,18:9 "${game[@]}" >"$prepared"
unplayable="$WORK/unplayable.kif"
"$FIXTURE" savegame com=0:3,11:4,18:9 "${game[@]}" >"$unplayable"
open_title=$(text openTitle)
save_title=$(text saveTitle)

start_game
dialog_open() { find_window "$1"; }
dialog_closed() { ! find_window "$open_title"; }
# The dialog is up and has the keyboard focus, so what is typed goes into its name field.
dialog_ready() { find_window "$1" && has_focus "$FOUND"; }
open_file() {
    key ctrl+o
    wait_for 15 dialog_ready "$open_title" || fail "the open dialog did not come up"
    xdotool type --delay 20 "$1"
    key Return
    wait_for 15 dialog_closed || fail "the open dialog stayed"
}

shot "$WORK/before.png"
open_file "$unplayable"
wait_for 15 windows_named 2 "$TITLE" || fail "no message for an unplayable file"
newest_window "$TITLE" && keep_shot "$FOUND" refused-open.png
key Return
wait_for 15 windows_named 1 "$TITLE" || fail "the message stayed"
click 900 600
shot "$WORK/after.png"
differs "$WORK/before.png" "$WORK/after.png" 0 0 991 696 && fail "a refused file changed the window"

# Open is offered until a game is under way: it still is, and the prepared game loads.
menus=$(handled menu)
open_file "$prepared"
click 900 600  # no window manager gives the focus back: a click on a bare spot does
# The player's roll: six ticks after the Open command has loaded the game.
rolled() {
    [ "$(awk -v n="$menus" '/ handled menu$/ { m++; next } m > n && / dice.wav$/ { d++ }
        END { print d + 0 }' "$TAVORIN_TRACE")" -ge 6 ]
}
wait_for 30 rolled || fail "the loaded game's roll did not run: $(tail -n 5 "$TAVORIN_TRACE")"

# Save As has no shortcut: the File menu opens on it, its first item not greyed.
save_as() {
    xdotool windowfocus --sync "$WID"  # no window manager gives the focus back
    key alt+f
    wait_for 10 menu_open || fail "the File menu did not open"
    key Return
    wait_for 15 dialog_ready "$save_title" || fail "the save dialog did not come up $1"
}
save_as
# A folder that does not exist: a message, and the dialog stays for another name.
key ctrl+a
xdotool type --delay 20 "$WORK/no-such-folder/game.kif"
key Return
wait_for 15 windows_named 2 "$save_title" || fail "no message for a missing folder"
newest_window "$save_title" && keep_shot "$FOUND" refused-folder.png
key Return
wait_for 15 windows_named 1 "$save_title" || fail "the save dialog closed or the message stayed"
[ ! -e "$WORK/no-such-folder" ] || fail "the missing folder was made"
newest_window "$save_title" && xdotool windowfocus --sync "$FOUND"  # no window manager does

# A link into a synced folder: its target is replaced, after the usual question.
mkdir "$WORK/games" "$WORK/synced"
printf 'old\r\n' >"$WORK/synced/real.kif"
ln -s ../synced/real.kif "$WORK/games/last.kif"
key ctrl+a
xdotool type --delay 20 "$WORK/games/last.kif"
key Return
wait_for 15 windows_named 2 "$save_title" || fail "no question before replacing"
key alt+y
saved_through_link() { [ "$(wc -l <"$WORK/synced/real.kif")" -eq 43 ]; }
wait_for 15 saved_through_link || fail "the file the link names was not saved"
[ -L "$WORK/games/last.kif" ] || fail "the link was replaced by a file"
head -n 24 "$prepared" | cmp - <(head -n 24 "$WORK/synced/real.kif") || fail "the linked save differs"
ls -A "$WORK/games" "$WORK/synced" | grep -q tavorin && fail "a temporary was left"

save_as again
saved="$WORK/saved.kif"
key ctrl+a
xdotool type --delay 20 "$saved"
key Return
wait_for 15 test -s "$saved" || fail "nothing was saved"

# Boards (lines 1-24) and bars and borne-off counts (lines 32-35) as prepared.
head -n 24 "$prepared" | cmp - <(head -n 24 "$saved") || fail "the saved boards differ"
diff <(sed -n 32,35p "$prepared") <(sed -n 32,35p "$saved") || fail "bars or borne-off differ"
[ "$(wc -l <"$saved")" -eq 43 ] || fail "the saved file has $(wc -l <"$saved") lines"
echo "files: ok"
