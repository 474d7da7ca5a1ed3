#!/usr/bin/env bash
# Runs every end-to-end script against the given game executable, with the fixture tool that
# gives the scripts the game's texts and writes their saved games.
set -uo pipefail
export GAME=${1:?usage: run-all.sh path/to/tavorin path/to/fixture}
export FIXTURE=${2:?usage: run-all.sh path/to/tavorin path/to/fixture}
here=$(dirname "$0")
failed=0
for t in "$here"/title.sh "$here"/play.sh "$here"/files.sh "$here"/pause.sh; do
    [ -f "$t" ] || continue
    echo "== $(basename "$t")"
    bash "$t" || failed=1
done
exit $failed
