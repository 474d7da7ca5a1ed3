#include "Language.h"

#include <cstdlib>

#include "Catalog.h"
#include "Texts.h"

namespace tavorin {
namespace {

std::string variable(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool isC(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The language of a catalog's code or of a locale: "pt" of "pt_BR", "fr" of "fr_CA.UTF-8".
std::string_view languagePart(std::string_view name) {
    return name.substr(0, name.find_first_of("_.@"));
}

// The region of a locale: "TW" of "zh_TW.UTF-8", "" of "zh".
std::string_view regionPart(std::string_view locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view rest = locale.substr(underscore + 1);
    return rest.substr(0, rest.find_first_of(".@"));
}

// Chinese as Taiwan, Hong Kong and Macau write it, in traditional characters.
bool isTraditionalChinese(std::string_view locale) {
    const std::string_view region = regionPart(locale);
    return languagePart(locale) == "zh" && (region == "TW" || region == "HK" || region == "MO");
}

// The set of one locale name such as "de_AT.UTF-8" or "ja", if the game has one.
bool setOf(std::string_view locale, Language* out) {
    if (isC(locale)) {
        *out = Language::Japanese;
        return true;
    }
    if (isTraditionalChinese(locale)) return false;
    const std::string_view code = languagePart(locale);
    for (const Language l : kLanguages)
        if (!code.empty() && code == languagePart(languageCode(l))) {
            *out = l;
            return true;
        }
    return false;
}

// The set of the open catalog, the table's English where it has no translation (all of it
// before a catalog is opened).
Texts tableSet() {
    Texts t;
    size_t n = 0;
    const TextEntry* e = textTable(&n);
    for (size_t i = 0; i < n; ++i)
        t.*e[i].field = translate(e[i].context, e[i].english);
    const PluralEntry* p = pluralTable(&n);
    for (size_t i = 0; i < n; ++i)
        t.*p[i].field = p[i].english;
    return t;
}

Texts& current() {
    static Texts set = tableSet();
    return set;
}

}  // namespace

LocaleVariables localeVariables() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

Language chooseLanguage(const LocaleVariables& vars) {
    std::string_view locale = "C";
    for (const std::string* v : {&vars.lcAll, &vars.lcMessages, &vars.lang})
        if (!v->empty()) {
            locale = *v;
            break;
        }
    Language chosen = Language::English;
    if (locale != "C" && locale != "POSIX" && !vars.language.empty()) {
        std::string_view list = vars.language;
        while (!list.empty()) {
            const size_t colon = list.find(':');
            if (setOf(list.substr(0, colon), &chosen)) return chosen;
            list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
        }
        return Language::English;
    }
    return setOf(locale, &chosen) ? chosen : Language::English;
}

std::string_view languageCode(Language language) {
    switch (language) {
        case Language::Japanese:
            return "ja";
        case Language::German:
            return "de";
        case Language::French:
            return "fr";
        case Language::Spanish:
            return "es";
        case Language::Italian:
            return "it";
        case Language::BrazilianPortuguese:
            return "pt_BR";
        case Language::Dutch:
            return "nl";
        case Language::Polish:
            return "pl";
        case Language::Russian:
            return "ru";
        case Language::Turkish:
            return "tr";
        case Language::SimplifiedChinese:
            return "zh_CN";
        case Language::Korean:
            return "ko";
        case Language::Arabic:
            return "ar";
        case Language::English:
            break;
    }
    return "en";
}

void useLanguage(Language language, const std::string& localeDir) {
    openCatalog(languageCode(language), localeDir);
    current() = tableSet();
}

const Texts& texts() {
    return current();
}

}  // namespace tavorin
