#include "Catalog.h"

#include <libintl.h>
#include <locale.h>

#include <cstdlib>

namespace tavorin {
namespace {

constexpr const char* kDomain = "tavorin";
bool catalogOpen = false;

// gettext translates only for a locale other than "C" and takes the language from LANGUAGE
// then. C.UTF-8 is built into the C library, so a set is found also where the user's locale
// was never generated.
locale_t messagesLocale() {
    static const locale_t loc = newlocale(LC_MESSAGES_MASK, "C.UTF-8", locale_t{});
    return loc;
}

// The lookups of this thread run in that locale, whatever setlocale did meanwhile.
class MessagesLocale {
public:
    MessagesLocale() : old_(messagesLocale() ? uselocale(messagesLocale()) : locale_t{}) {}
    ~MessagesLocale() {
        if (old_) uselocale(old_);
    }
    MessagesLocale(const MessagesLocale&) = delete;
    MessagesLocale& operator=(const MessagesLocale&) = delete;

private:
    locale_t old_;
};

// gettext's key of a text with a context, as msgfmt writes it.
std::string keyOf(const char* context, const char* english) {
    return std::string(context) + '\004' + english;
}

// gettext hands back its key when it has no translation; an empty one counts as none too.
bool translated(const char* got, const std::string& key) {
    return got != key.c_str() && got[0] != '\0';
}

}  // namespace

void openCatalog(std::string_view code, const std::string& dir) {
    setenv("LANGUAGE", std::string(code).c_str(), 1);
    bindtextdomain(kDomain, dir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");  // the catalogs' and the toolkit's encoding
    // Setting the domain again tells gettext that LANGUAGE changed: it forgets what it found.
    textdomain(textdomain(nullptr));
    catalogOpen = true;
}

std::string_view translate(const char* context, const char* english) {
    if (!catalogOpen) return english;
    const std::string key = keyOf(context, english);
    const MessagesLocale scope;
    const char* got = dcgettext(kDomain, key.c_str(), LC_MESSAGES);
    return translated(got, key) ? got : english;
}

std::string_view translatePlural(const char* context, const char* one, const char* many,
                                 unsigned long n) {
    if (catalogOpen) {
        const std::string key = keyOf(context, one);
        const MessagesLocale scope;
        const char* got = dcngettext(kDomain, key.c_str(), many, n, LC_MESSAGES);
        if (got != many && translated(got, key)) return got;
    }
    return n == 1 ? one : many;
}

}  // namespace tavorin
