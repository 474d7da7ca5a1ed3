# Debian packages the game needs, and a helper that installs the missing ones.
# shellcheck shell=bash
# gettext: msgfmt compiles the languages' catalogs; xgettext and msgmerge keep them current.
BUILD_PACKAGES="g++ cmake make pkg-config gettext qt6-base-dev qt6-translations-l10n
  libfontconfig-dev libsdl2-mixer-dev fonts-ipafont-gothic fonts-dejavu-core fonts-dejavu-extra
  fonts-wqy-microhei"
TEST_PACKAGES="xvfb xdotool x11-utils imagemagick googletest libgtest-dev libbenchmark-dev
  clang clang-format desktop-file-utils appstream sox strace python3 weston qt6-wayland
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher openbox bsdutils"
# ./package builds the Debian package with debhelper, running the suites that need no display
# (googletest).
PACKAGE_PACKAGES="build-essential debhelper dpkg-dev libgtest-dev"
# ./test lints the package, checks its hardening, catalogs and desktop files with Debian's
# tools (hardening-check is in devscripts), and runs its autopkgtest on a debootstrap root.
PACKAGE_TEST_PACKAGES="lintian devscripts i18nspector appstream desktop-file-utils binutils
  autopkgtest debootstrap"

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
