#pragma once
// The toolkit's font for the menus, dialogs and message boxes of a set of texts.
#include <QString>

#include "core/Language.h"

namespace tavorin {

// The family that has every letter of the set; "" where the desktop's own font has them all.
QString setFamily(Language language);

// Makes the set's family the application's font and the menus' fonts, alone. A letter the
// font lacks makes the toolkit sort every installed font for one that has it, and each further
// family in the list costs a lookup of its own: for the Japanese menu bar either cost more than
// the rest of the window.
void useFontOfSet(Language language);

}  // namespace tavorin
