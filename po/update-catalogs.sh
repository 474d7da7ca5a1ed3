#!/usr/bin/env bash
# Refreshes the template po/tavorin.pot from the table of texts and merges it into every
# language's catalog. Texts with %1, %2 ... are marked qt-format, so msgfmt --check refuses a
# translation whose placeholders differ. Run it after changing a text in src/core/Texts.cpp;
# then translate what msgmerge marked as new or fuzzy.
set -euo pipefail
cd "$(dirname "$0")"
xgettext --qt --from-code=UTF-8 --language=C++ --add-comments=TRANSLATORS: --no-location \
    --keyword= --keyword=T_:1c,2 --keyword=TP_:1c,2,3 \
    --package-name=tavorin --package-version=8.0 \
    --msgid-bugs-address=dev@tavorin.example --copyright-holder="TAVORIN developers" \
    --output=tavorin.pot ../src/core/Texts.cpp
for po in *.po; do
    msgmerge --quiet --update --backup=none "$po" tavorin.pot
done
