#!/usr/bin/env bash
# fresh_build_dir on build folders with written caches: one made here stays, one made for
# another copy of the source, or copied from another place, goes.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/build-dir.sh
source "$here/tools/build-dir.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/other" "$work/src/build"
ln -s "$work/src" "$work/link"
cd "$work/src"

# cache SOURCE MADE_IN: a build folder "build" whose cache names these two folders.
cache() {
    rm -rf build
    mkdir build
    printf '%s\n' "# This is the CMakeCache file." "CMAKE_CACHEFILE_DIR:INTERNAL=$2" \
        "CMAKE_HOME_DIRECTORY:INTERNAL=$1" >build/CMakeCache.txt
    touch build/object.o
}

failed=0
check() {  # NAME SOURCE MADE_IN kept|removed
    cache "$2" "$3"
    fresh_build_dir build 2>/dev/null
    local got=removed
    [ -e build/object.o ] && got=kept
    if [ "$got" != "$4" ]; then
        echo "FAIL: $1: $got, expected $4" >&2
        failed=1
    fi
}

check "made here" "$work/src" "$work/src/build" kept
check "made here, named through a link" "$work/link" "$work/link/build" kept
check "another source folder" "$work/other" "$work/src/build" removed
check "source moved away" "$work/gone" "$work/gone/build" removed
check "build folder copied from elsewhere" "$work/src" "$work/other/build" removed

rm -rf build && mkdir build && touch build/object.o
fresh_build_dir build
[ -e build/object.o ] || { echo "FAIL: a folder without a cache was removed" >&2; failed=1; }
exit $failed
