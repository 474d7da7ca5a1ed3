#pragma once
// Which set of texts the game speaks, chosen once at start-up from the desktop's locale.
#include <string>
#include <string_view>

namespace tavorin {

// The sets the game has. Japanese is the game's original set: Japanese menus and dialogs with
// the board's words in English; it is also what a locale that asks for no language gets.
enum class Language {
    Japanese,
    English,
    German,
    French,
    Spanish,
    Italian,
    BrazilianPortuguese,
    Dutch,
    Polish,
    Russian,
    Turkish,
    SimplifiedChinese,
    Korean,
    Arabic,
};
// Every set, for the choice and for the tests that go over them all.
constexpr Language kLanguages[] = {
    Language::Japanese,
    Language::English,
    Language::German,
    Language::French,
    Language::Spanish,
    Language::Italian,
    Language::BrazilianPortuguese,
    Language::Dutch,
    Language::Polish,
    Language::Russian,
    Language::Turkish,
    Language::SimplifiedChinese,
    Language::Korean,
    Language::Arabic,
};

// The variables gettext reads, as they are set ("" when unset).
struct LocaleVariables {
    std::string language, lcAll, lcMessages, lang;
};
LocaleVariables localeVariables();

// The set for these variables, read the way gettext reads them: the locale is the first of
// LC_ALL, LC_MESSAGES and LANG that is set; unless it is "C" or "POSIX", the list in LANGUAGE
// comes before it. The first language of the list that has a set wins; none, English. A region
// finds its language's set (fr_CA, es_MX, pt_PT), except the Chinese of Taiwan, Hong Kong and
// Macau, written in traditional characters, which has no set.
Language chooseLanguage(const LocaleVariables& vars);

// The catalogs' code of a set, the name of its folder: "ja", "en", "de", "pt_BR", "zh_CN".
std::string_view languageCode(Language language);

// Makes the set of the language, from the catalogs under localeDir, the one texts() returns.
// Entries its catalog lacks, or a catalog missing or unreadable, give the English text.
void useLanguage(Language language, const std::string& localeDir);

}  // namespace tavorin
