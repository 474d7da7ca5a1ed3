#!/usr/bin/env bash
# The game in the language of the desktop, read over AT-SPI on a session bus of its own: for
# each desktop, the menu bar, the Open dialog's buttons and the message that refuses a file that
# is not a saved game speak the set that desktop gets, and the toolkit's words follow it.
#   languages.sh path/to/tavorin path/to/fixture
source "$(dirname "$0")/a11y-lib.sh"

# A saved game cut short after three values: not a saved game.
short="$WORK/short.kif"
"$FIXTURE" savegame | head -n 3 >"$short"

# The set a desktop gets (the catalogs' code), and the desktop's locale variables. None of these
# locales need be generated.
desktops=(
    "ja LANG=C"
    "ja LANG=ja_JP.UTF-8"
    "en LANG=en_US.UTF-8"
    "de LANG=de_DE.UTF-8"
    "de LANG=en_US.UTF-8 LANGUAGE=de:ja"
    "fr LANG=fr_CA.UTF-8"
    "es LANG=es_MX.UTF-8"
    "it LANG=it_IT.UTF-8"
    "pt_BR LANG=pt_PT.UTF-8"
    "nl LANG=nl_NL.UTF-8"
    "pl LANG=pl_PL.UTF-8"
    "ru LANG=ru_RU.UTF-8"
    "tr LANG=tr_TR.UTF-8"
    "zh_CN LANG=zh_SG.UTF-8"
    "ko LANG=ko_KR.UTF-8"
    "ar LANG=ar_EG.UTF-8"
    "en LANG=zh_TW.UTF-8"
)
declare -A menus_of  # the menu bar as read, by set
for desktop in "${desktops[@]}"; do
    read -r code vars <<<"$desktop"
    # The shell's own complaint that the locale is not generated is of no interest.
    {
        export LANGUAGE="" LC_ALL="" LC_MESSAGES="" LANG=""
        # shellcheck disable=SC2086,SC2163  # the variables, one word each
        export $vars
    } 2>/dev/null
    echo "== $vars"
    TITLE=$(text windowTitle)
    start_game
    out=$(/usr/bin/python3 "$(dirname "$0")/languages.py" "$APP_PID" "$code" "$short") ||
        fail "$vars: the client's view"
    echo "$out"
    menus=$(tail -n 1 <<<"$out")
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
    wait_for 15 windows_named 0 "$TITLE" || fail "$vars: the game's window stayed"
    # One set reads the same on every desktop that gets it, and no two sets read alike.
    for other in "${!menus_of[@]}"; do
        if [ "$other" = "$code" ]; then
            [ "${menus_of[$other]}" = "$menus" ] ||
                fail "$vars: $code reads $menus, before ${menus_of[$other]}"
        else
            [ "${menus_of[$other]}" != "$menus" ] || fail "$vars: $code reads as $other: $menus"
        fi
    done
    menus_of[$code]=$menus
done
echo "languages: ok"
