// Linked into every test program: the tests play the game's original set of texts, the one a
// desktop that asks for no language gets. Tests of other sets choose theirs and come back.
#include "core/Language.h"

namespace {
const bool chosen =
    (tavorin::useLanguage(tavorin::Language::Japanese, TAVORIN_BUILD_LOCALEDIR), true);
}  // namespace
