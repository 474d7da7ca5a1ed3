#!/usr/bin/env bash
# The catalogs follow the table of texts: the template is what po/update-catalogs.sh makes of
# the table today, and every language's catalog translates each of its entries, none fuzzy.
#   catalogs-test.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: catalogs-test.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/po" "$src/src" "$work/"
bash "$work/po/update-catalogs.sh"
strip_date() { grep -v '^"POT-Creation-Date:' "$1"; }
if ! diff <(strip_date "$src/po/tavorin.pot") <(strip_date "$work/po/tavorin.pot"); then
    echo "FAIL: po/tavorin.pot is behind the table of texts: run po/update-catalogs.sh" >&2
    exit 1
fi
status=0
for po in "$src"/po/*.po; do
    # msgmerge leaves a catalog alone when it is up to date.
    if ! diff -q "$po" "$work/po/$(basename "$po")" >/dev/null; then
        echo "FAIL: $(basename "$po") is behind the template: run po/update-catalogs.sh" >&2
        status=1
    fi
    stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    case $stats in
        *fuzzy* | *untranslated*)
            echo "FAIL: $(basename "$po"): $stats" >&2
            status=1
            ;;
    esac
    echo "$(basename "$po"): $stats"
done
exit $status
