#!/usr/bin/env bash
# Refreshes the template po/tavorin.pot from the table of texts and merges it into every
# language's catalog. Texts with %1, %2 ... are marked qt-format, so msgfmt --check refuses a
# translation whose placeholders differ. Run it after changing a text in src/core/Texts.cpp;
# then translate what msgmerge marked as new or fuzzy.
set -euo pipefail
cd "$(dirname "$0")"
# Bugs in the texts are reported where every other bug is: the project's issue tracker.
bugs=https://github.com/tavorin/tavorin/issues
xgettext --qt --from-code=UTF-8 --language=C++ --add-comments=TRANSLATORS: --no-location \
    --keyword= --keyword=T_:1c,2 --keyword=TP_:1c,2,3 \
    --package-name=tavorin --package-version=8.0 \
    --msgid-bugs-address="$bugs" \
    --output=tavorin.pot.new ../src/core/Texts.cpp
# xgettext's opening comments are a form to fill in ("SOME DESCRIPTIVE TITLE", "Copyright (C)
# YEAR"): ours say what the file is, up to the empty comment line that ends them.
{
    echo "# Template of the texts of TAVORIN: each language's catalog is made from it."
    echo "# This file is distributed under the same license as the tavorin package."
    echo "#"
    sed '1,/^#$/d' tavorin.pot.new
} >tavorin.pot
rm tavorin.pot.new
for po in *.po; do
    msgmerge --quiet --update --backup=none "$po" tavorin.pot
done
