#pragma once
// A test that reads the words of a message in another set of texts than the original one:
// the set is chosen for the scope, and the original set comes back after it.
#include "core/Language.h"

namespace tavorin::test {

class TextSetScope {
public:
    explicit TextSetScope(Language language) { useLanguage(language, TAVORIN_BUILD_LOCALEDIR); }
    ~TextSetScope() { useLanguage(Language::Japanese, TAVORIN_BUILD_LOCALEDIR); }
    TextSetScope(const TextSetScope&) = delete;
    TextSetScope& operator=(const TextSetScope&) = delete;
};

}  // namespace tavorin::test
