# Sourced by the checks that listen to the real screen reader, with the script's own arguments
# (path/to/tavorin path/to/fixture): on a session bus of its own, a desktop as a blind player
# has it: a window manager (openbox), the accessibility bus, speech-dispatcher speaking to no
# sound device, and Orca with its default settings in a home of its own, writing its debug log
# to $ORCA_LOG. What Orca spoke is that log's "SPEECH OUTPUT" lines.
# shellcheck shell=bash
export GAME=${GAME:-${1:?usage: $(basename "$0") path/to/tavorin path/to/fixture}}
export FIXTURE=${FIXTURE:-${2:?usage: $(basename "$0") path/to/tavorin path/to/fixture}}
if [ -z "${TAVORIN_OWN_BUS:-}" ]; then
    export TAVORIN_OWN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

DESKTOP_PIDS=()
gone() { ! kill -0 "$1" 2>/dev/null; }
# Ends what start_desktop started, the newest first; what does not end in a few seconds is
# killed.
stop_desktop() {
    local i pid
    for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${DESKTOP_PIDS[i]}
        kill "$pid" 2>/dev/null || continue
        POLL=0.1 wait_for 5 gone "$pid" || kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    DESKTOP_PIDS=()
}
trap 'stop_desktop; cleanup' EXIT
trap 'exit 143' TERM INT  # a timeout's signal also ends the desktop

# A home of its own: Orca's and speech-dispatcher's settings are their defaults, and nothing of
# the person running the tests is read or written.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share
export XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
ORCA_LOG=$WORK/orca.log

# The dummy output module with ALSA's null device: nothing is heard and no sound device is
# needed; Orca logs what it sends.
speechd_conf() {
    mkdir -p "$WORK/speechd"
    cat >"$WORK/speechd/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
}

# Whether Orca has spoken at all: it is up and listening to the desktop.
orca_up() { grep -q "SPEECH OUTPUT" "$ORCA_LOG" 2>/dev/null; }

start_desktop() {
    openbox >"$WORK/openbox.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    speechd_conf
    speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speechd" \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
        >"$WORK/speechd.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    wait_for 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not start: $(cat "$WORK/speechd.log")"
    # Orca speaks its own words in English whatever the game's language. Its debug log is written
    # line by line only to a terminal: script gives it one and keeps what it writes there.
    LANG=C.UTF-8 LANGUAGE='' LC_ALL='' script --quiet --flush --return \
        --command "orca --debug-file=/dev/tty" "$ORCA_LOG" >"$WORK/orca.out" 2>&1 </dev/null &
    DESKTOP_PIDS+=($!)
    wait_for 60 orca_up || fail "Orca did not start: $(tail -n 20 "$WORK/orca.out")"
}
