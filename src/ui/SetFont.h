#pragma once
// The toolkit's font for the menus, dialogs and message boxes of a set of texts.
#include <QStringList>

#include "core/Language.h"

namespace tavorin {

// The families that have every letter of the set, before the desktop's own font; none where
// the desktop's font has them all.
QStringList setFamilies(Language language);

// Puts the set's families first in the application's font and the menus' fonts. A letter the
// first font lacks makes the toolkit sort every installed font for one that has it: for the
// Japanese menu bar that search cost more than the rest of the window.
void useFontOfSet(Language language);

}  // namespace tavorin
