#pragma once
// The gettext catalog of the chosen set. gettext lives in the C library, so the core stays
// free of the toolkit.
#include <string>
#include <string_view>

namespace tavorin {

// Makes the catalog of one language (its code: "ja", "de", ...) under the folder dir the one
// translations come from. A catalog that is missing or unreadable gives no translations.
void openCatalog(std::string_view code, const std::string& dir);

// The translation of an English text of the given context, or the English text itself when the
// open catalog lacks it; never empty for a text that is not.
std::string_view translate(const char* context, const char* english);

// The form for n of a counting text, by the catalog's plural rule; English when it lacks it.
std::string_view translatePlural(const char* context, const char* one, const char* many,
                                 unsigned long n);

}  // namespace tavorin
