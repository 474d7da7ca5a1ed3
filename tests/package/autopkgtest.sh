#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) against a built package, as Debian's CI would:
# on a fresh minimal Debian root of this machine's release, made with debootstrap from this
# machine's Debian mirror, with autopkgtest's chroot server. Nothing is kept between runs. The
# root runs in a mount and process namespace of its own: /proc, /dev and /sys are mounted into
# it there, and they and every process started inside end with this script.
#
#   autopkgtest.sh DEB
#
# Needs: root, autopkgtest debootstrap util-linux, apt lists of the release (apt-get update).
# KEEP_WORK=1 keeps the root, the source and autopkgtest's output folder under /var/tmp.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
deb=$(realpath "${1:?usage: autopkgtest.sh DEB}")
src=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || fail "needs root, for debootstrap and chroot"
for t in autopkgtest debootstrap unshare; do
    command -v "$t" >/dev/null || fail "missing $t (Debian: autopkgtest debootstrap util-linux)"
done

# This machine's release and the mirror its apt reads the release's main packages from.
# shellcheck disable=SC1091
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror() {
    # shellcheck disable=SC2016  # apt's own $(FIELD) placeholders
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
        awk -v s="$suite" '$2 == s && $3 == "main" {print $1; exit}'
}
url=$(mirror)
[ -n "$url" ] || { apt-get update -qq && url=$(mirror); }
[ -n "$url" ] || fail "apt reads no mirror of $suite main"

work=$(mktemp -d /var/tmp/tavorin-autopkgtest.XXXXXX)
# The mounts live in the namespace only, so nothing of the host lies under the root when it goes.
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root

echo "== debootstrap $suite (minbase)"
start=$SECONDS
debootstrap --variant=minbase "$suite" "$root" "$url" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap"; }
echo "root made in $((SECONDS - start)) s"

# The source tree the tests come from: the tracked and new files of the checkout, else this
# unpacked tree without its build output.
mkdir "$work/src"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        (cd "$src" && tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$work/src"
else
    tar -C "$src" --exclude='./build*' --exclude=./dist --exclude=./.git -cf - . | tar -xf - -C "$work/src"
fi

echo "== autopkgtest $(basename "$deb")"
start=$SECONDS
status=0
# shellcheck disable=SC2016  # the inner script's own variables
unshare --mount --pid --fork --propagation private -- bash -c '
    set -e
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    exec "$@"' bash "$root" \
    autopkgtest --output-dir "$work/out" --summary-file "$work/summary" \
    "$deb" "$work/src/" -- chroot "$root" >"$work/autopkgtest.log" 2>&1 || status=$?
echo "autopkgtest ran in $((SECONDS - start)) s"
# Each test's own output, then the summary; the whole log (apt's too) only when it failed.
for out in "$work"/out/*-stdout "$work"/out/*-stderr; do
    [ -s "$out" ] && sed "s|^|$(basename "$out"): |" "$out"
done
if [ $status -ne 0 ]; then
    tail -n 60 "$work/autopkgtest.log" >&2
    cat "$work/summary" >&2 2>/dev/null || true
    fail "autopkgtest exited with $status"
fi
cat "$work/summary"
