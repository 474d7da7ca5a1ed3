# Sourced by the checks that read the game over AT-SPI, with the script's own arguments
# (path/to/tavorin path/to/fixture): it runs the script again on a session bus of its own, then
# loads the X helpers and turns the toolkit's accessibility bridge on, as when a reader runs.
# shellcheck shell=bash
export GAME=${GAME:-${1:?usage: $(basename "$0") path/to/tavorin path/to/fixture}}
export FIXTURE=${FIXTURE:-${2:?usage: $(basename "$0") path/to/tavorin path/to/fixture}}
if [ -z "${TAVORIN_OWN_BUS:-}" ]; then
    export TAVORIN_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
