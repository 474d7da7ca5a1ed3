#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error (its warnings are printed), and the
# package holds the game, its sounds and music, the desktop files, the documentation and a
# readable catalog for every language of cmake/Catalogs.cmake, and depends on the fonts and
# Qt's translations the window needs. Debian's own checkers then find nothing: hardening-check
# on every ELF file, i18nspector on the catalogs, appstreamcli (pedantic) on the metainfo and
# desktop-file-validate on the menu entry; a finding that is no fault is explained beside its
# call.
#
#   lint-package.sh DEB
#
# Needs: lintian dpkg-dev gettext devscripts i18nspector appstream desktop-file-utils binutils.
set -euo pipefail
deb=${1:?usage: lint-package.sh DEB}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
here=$(cd "$(dirname "$0")" && pwd)
# Every set the game has, and any the build adds.
languages="ja en de fr es it pt_BR nl pl ru tr zh_CN ko ar"
for lang in $(sed -n 's/^set(TAVORIN_LANGUAGES \(.*\))$/\1/p' "$here/../../cmake/Catalogs.cmake"); do
    grep -qw -- "$lang" <<<"$languages" || languages="$languages $lang"
done

echo "== lintian $deb"
lintian --fail-on error --info "$deb" || fail "lintian reports errors"

echo "== contents"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
id=io.github.tavorin.tavorin
for f in /usr/games/tavorin /usr/share/tavorin/{dice,kati,mistake,win,gameover}.wav \
    /usr/share/tavorin/bgm1.mp3 /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/icons/hicolor/48x48/apps/$id.png \
    /usr/share/icons/hicolor/256x256/apps/$id.png /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/doc/tavorin/copyright /usr/share/doc/tavorin/changelog.gz; do
    grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done

echo "== catalogs: $languages"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for lang in $languages; do
    mo=/usr/share/locale/$lang/LC_MESSAGES/tavorin.mo
    grep -qx "$mo" <<<"$contents" || fail "the package lacks $mo"
    # The catalog reads back, and it is the one of its folder's language.
    po=$(msgunfmt "$unpacked$mo") || fail "msgunfmt cannot read $mo"
    grep -qF "Language: $lang\\n" <<<"$po" || fail "$mo is not the $lang catalog"
done

echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in fonts-ipafont-gothic fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei \
    qt6-translations-l10n libqt6widgets6 libsdl2-mixer-2.0-0; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p"
done
grep -q qt6-wayland <<<"$(dpkg-deb -f "$deb" Depends Recommends)" ||
    fail "the package neither depends on nor recommends qt6-wayland"

echo "== hardening flags of debian/rules, by the host's CPU"
# Stack clash probes only show in a function whose frame may pass a page, and none of ours does,
# so the binaries cannot tell whether the option was on: the rules are asked instead.
flags_for() {
    printf 'flags:\n\t@dpkg-buildflags --get CXXFLAGS\n' |
        (cd "$here/../.." && DEB_HOST_ARCH_CPU=$1 make -s -f debian/rules -f /dev/stdin flags)
}
while read -r cpu want; do
    got=$(flags_for "$cpu" | { grep -o -e '-fstack-clash-protection' -e '-fcf-protection' || :; } |
        sort -u | tr '\n' ' ')
    [ "$got" = "${want//,/ } " ] || [ "$want/$got" = "-/" ] ||
        fail "on $cpu the build adds '$got', not '${want//,/ }'"
done <<'TABLE'
amd64   -fcf-protection,-fstack-clash-protection
i386    -fcf-protection,-fstack-clash-protection
arm64   -fstack-clash-protection
ppc64el -fstack-clash-protection
s390x   -fstack-clash-protection
arm     -
mipsel  -
TABLE

echo "== hardening-check"
arch=$(dpkg-deb -f "$deb" Architecture)
elves=()
while IFS= read -r -d '' f; do
    [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] && elves+=("$f")
done < <(find "$unpacked" -type f -print0)
[ ${#elves[@]} -ge 2 ] || fail "found ${#elves[@]} ELF files, not the game and its audio module"
for f in "${elves[@]}"; do
    skip=()
    # Control flow integrity: the linker marks a program IBT/SHSTK only when every object in it
    # is marked, and Debian 12's C library start files (Scrt1.o, crti.o, crtn.o) are not; our
    # own objects are (-fcf-protection, see debian/rules). What hardening-check cannot see is
    # checked below: our exported functions begin with an end-branch mark.
    case $arch in amd64 | i386) skip+=(--nocfprotection) ;; esac
    # Fortify: the audio module's one fortifiable libc call is memcpy, which libstdc++'s inline
    # string code calls as __builtin_memcpy, and fortify never wraps that; the module is built
    # with -D_FORTIFY_SOURCE=2 like the game, whose fortified calls hardening-check does find.
    [[ $f == */tavorin-audio.so ]] && skip+=(--nofortify)
    # "Stack clash protection: unknown" is no failure: the probes are only emitted in a function
    # whose frame may pass a page (4 KiB), and none of ours does; the option is on.
    hardening-check "${skip[@]}" "$f" || fail "hardening-check: ${f#"$unpacked"}"
    case $arch in amd64) endbr=endbr64 ;; i386) endbr=endbr32 ;; *) endbr= ;; esac
    if [ -n "$endbr" ]; then
        # Every function the file exports starts with the mark an indirect branch may land on.
        exported=$(objdump -T "$f" | awk '$3 == "DF" && $4 == ".text" {print $1 "/" $NF}')
        [ -n "$exported" ] || [[ $f != *.so ]] || fail "${f#"$unpacked"} exports no function"
        for entry in $exported; do
            start=$((16#${entry%%/*}))
            first=$(objdump -d --no-show-raw-insn --start-address=$start \
                --stop-address=$((start + 4)) "$f" | awk '/^ *[0-9a-f]+:/ {print $2; exit}')
            [ "$first" = "$endbr" ] ||
                fail "${f#"$unpacked"}: ${entry#*/} begins with '$first', not $endbr"
        done
    fi
done

echo "== i18nspector"
# The installed catalogs, and the sources they were made from, with the template.
po_dir=$here/../../po
findings=$(i18nspector "$unpacked"/usr/share/locale/*/LC_MESSAGES/tavorin.mo "$po_dir"/*.po \
    "$po_dir"/tavorin.pot)
[ -z "$findings" ] || fail "i18nspector: $findings"

echo "== appstreamcli validate --pedantic"
# It passes with pedantic findings, so any line of a finding fails here.
findings=$(appstreamcli validate --pedantic --no-net --no-color \
    "$unpacked/usr/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $findings"
echo "$findings"
! grep -Eq '^[EWIP]: ' <<<"$findings" || fail "appstreamcli finds: $findings"
# The release of this version carries the changelog's date.
zcat "$unpacked/usr/share/doc/tavorin/changelog.gz" >"$unpacked/changelog"
version=$(dpkg-parsechangelog -l "$unpacked/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$unpacked/changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$date\"" "$unpacked/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release $version dated $date, the changelog's"

echo "== desktop-file-validate"
findings=$(desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" 2>&1) ||
    fail "desktop-file-validate: $findings"
[ -z "$findings" ] || fail "desktop-file-validate finds: $findings"
echo "PASS"
