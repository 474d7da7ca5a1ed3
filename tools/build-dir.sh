# A build folder made for another checkout: sourced by ./play and ./test.
# shellcheck shell=bash
#
#   source tools/build-dir.sh; fresh_build_dir build; cmake -S . -B build ...
#
# A checkout that was moved or copied carries build folders whose cache names the old source
# folder, or the old build folder; CMake then refuses to configure. Such a folder is removed
# so that the configure that follows starts afresh. Run from the source folder.

# The folder with every link resolved, or a name no folder has when it does not exist.
_real_dir() { (cd "$1" 2>/dev/null && pwd -P) || echo "//missing $1"; }

# Whether DIR holds a CMake cache written for another source folder or in another place.
build_dir_is_stale() {
    local dir=$1 cache=$1/CMakeCache.txt home made_in
    [ -f "$cache" ] || return 1
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
    [ "$(_real_dir "$home")" != "$(pwd -P)" ] || [ "$(_real_dir "$made_in")" != "$(_real_dir "$dir")" ]
}

# Removes DIR when its cache belongs to another checkout, saying so.
fresh_build_dir() {
    if build_dir_is_stale "$1"; then
        echo "$1 was configured for another copy of the source; configuring it afresh" >&2
        rm -rf -- "$1"
    fi
}
