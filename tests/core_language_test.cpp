// The choice of a set of texts from the locale, the sets' counting texts and numbers, and
// catalogs that are missing, broken or incomplete.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "core/Language.h"
#include "core/Texts.h"
#include "support/TextSet.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

TEST(Language, FollowsTheLocaleTheWayGettextReadsIt) {
    const struct {
        LocaleVariables vars;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language chosen;
    } cases[] = {
        {{"", "", "", ""}, Language::Japanese},  // nothing asked: the original set
        {{"", "", "", "C"}, Language::Japanese},
        {{"", "", "", "POSIX"}, Language::Japanese},
        {{"", "", "", "C.UTF-8"}, Language::Japanese},
        {{"", "", "", "ja_JP.UTF-8"}, Language::Japanese},
        {{"", "", "", "ja"}, Language::Japanese},
        {{"", "", "", "en_GB.UTF-8"}, Language::English},
        {{"", "", "", "en_US"}, Language::English},
        {{"", "", "", "de_AT.UTF-8"}, Language::German},
        {{"", "", "", "de_DE@euro"}, Language::German},
        {{"", "", "", "fr_FR.UTF-8"}, Language::French},
        {{"", "", "", "fr_CA.UTF-8"}, Language::French},  // a region finds its language
        {{"", "", "", "es_MX.UTF-8"}, Language::Spanish},
        {{"", "", "", "it_IT.UTF-8"}, Language::Italian},
        {{"", "", "", "pt_BR.UTF-8"}, Language::BrazilianPortuguese},
        {{"", "", "", "pt_PT.UTF-8"}, Language::BrazilianPortuguese},
        {{"", "", "", "pt"}, Language::BrazilianPortuguese},
        {{"", "", "", "nl_BE.UTF-8"}, Language::Dutch},
        {{"", "", "", "pl_PL.UTF-8"}, Language::Polish},
        {{"", "", "", "ru_UA.UTF-8"}, Language::Russian},
        {{"", "", "", "tr_TR.UTF-8"}, Language::Turkish},
        {{"", "", "", "zh_CN.UTF-8"}, Language::SimplifiedChinese},
        {{"", "", "", "zh_SG.UTF-8"}, Language::SimplifiedChinese},
        {{"", "", "", "zh"}, Language::SimplifiedChinese},
        {{"", "", "", "zh_TW.UTF-8"}, Language::English},  // traditional characters: no set
        {{"", "", "", "zh_HK.UTF-8"}, Language::English},
        {{"", "", "", "zh_MO"}, Language::English},
        {{"zh_TW:zh_CN", "", "", "en_US.UTF-8"}, Language::SimplifiedChinese},
        {{"", "", "", "ko_KR.UTF-8"}, Language::Korean},
        {{"", "", "", "ar_EG.UTF-8"}, Language::Arabic},
        {{"", "", "", "ar_MA.UTF-8@latin"}, Language::Arabic},
        {{"", "", "", "sv_SE.UTF-8"}, Language::English},  // no set of its own
        {{"", "", "", "ptx_XX"}, Language::English},
        {{"", "", "", "_BR"}, Language::English},     // a region without a language
        {{"", "", "", "dex_XX"}, Language::English},  // a code that only begins like one
        {{"", "", "de_DE.UTF-8", "ja_JP.UTF-8"}, Language::German},  // LC_MESSAGES before LANG
        {{"", "en_US.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"}, Language::English},  // LC_ALL first
        {{"de:ja", "", "", "en_US.UTF-8"}, Language::German},       // LANGUAGE before the locale
        {{"sv:ja:de", "", "", "en_US.UTF-8"}, Language::Japanese},  // its first with a set
        {{"sv:zh_HK", "", "", "de_DE.UTF-8"}, Language::English},   // none there: English
        {{"de", "", "", "C"}, Language::Japanese},                  // a "C" locale ignores LANGUAGE
        {{"de", "", "", ""}, Language::Japanese},
        {{"de", "", "", "C.UTF-8"}, Language::German},
        {{"::de_CH", "", "", "en_US.UTF-8"}, Language::German},  // empty entries are skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("LANGUAGE=" + c.vars.language + " LC_ALL=" + c.vars.lcAll +
                     " LC_MESSAGES=" + c.vars.lcMessages + " LANG=" + c.vars.lang);
        EXPECT_EQ(chooseLanguage(c.vars), c.chosen);
    }
}

// The counting texts follow each language's plural rule; the original set keeps its one form.
TEST(Language, CountingTextsFollowTheSetsPluralRule) {
    const struct {
        Language language;
        int n;
        const char* steps;
        const char* left;
    } cases[] = {
        {Language::Japanese, 1, "You can move 1 steps.", " 1 回"},
        {Language::Japanese, 5, "You can move 5 steps.", " 5 回"},
        {Language::Japanese, 0, "You can move 0 steps.", " 0 回"},
        {Language::English, 1, "You can move 1 step.", "1 left"},
        {Language::English, 5, "You can move 5 steps.", "5 left"},
        {Language::English, 0, "You can move 0 steps.", "0 left"},
        {Language::German, 1, "Du kannst 1 Feld ziehen.", "1mal"},
        {Language::German, 6, "Du kannst 6 Felder ziehen.", "6mal"},
    };
    for (const auto& c : cases) {
        const TextSetScope set(c.language);
        SCOPED_TRACE(std::string(languageCode(c.language)) + " " + std::to_string(c.n));
        const Texts& t = texts();
        EXPECT_EQ(t.count(t.stepsToMove, c.n), c.steps);
        EXPECT_EQ(t.count(t.movesLeft, c.n), c.left);
    }
}

// A counting text with its number taken out: what the plural rule chose for n.
std::string formFor(const Texts& t, const Plural& text, int n) {
    std::string s = t.count(text, n);
    std::erase_if(s, [](char c) { return c >= '0' && c <= '9'; });
    return s;
}

// Each set's catalog counts by its language's rule: counts of one group take one form, and in
// the languages with several forms the groups of "you can move n steps" differ.
TEST(Language, EveryCatalogCountsByItsLanguagesRule) {
    using Groups = std::vector<std::vector<int>>;
    const Groups one = {{0, 1, 2, 5, 11, 21, 100}};
    const Groups notOne = {{1}, {0, 2, 5, 11, 21, 100}};
    const Groups aboveOne = {{0, 1}, {2, 5, 11, 21, 100}};
    const Groups slavic = {{2, 3, 4, 22, 24}, {0, 5, 11, 12, 14, 25, 100}};
    const struct {
        Language language;
        Groups groups;
        bool groupsDiffer;
    } cases[] = {
        {Language::Japanese, one, false},
        {Language::English, notOne, true},
        {Language::German, notOne, true},
        {Language::French, aboveOne, true},
        {Language::Spanish, notOne, true},
        {Language::Italian, notOne, true},
        {Language::BrazilianPortuguese, aboveOne, true},
        {Language::Dutch, notOne, true},
        {Language::Polish, {{1}, slavic[0], slavic[1]}, true},
        {Language::Russian, {{1, 21, 101}, slavic[0], slavic[1]}, true},
        {Language::Turkish, notOne, false},  // a noun after a number stays singular
        {Language::SimplifiedChinese, one, false},
        {Language::Korean, one, false},
        {Language::Arabic, {{0}, {1}, {2}, {3, 7, 10, 103}, {11, 26, 99}, {100, 102}}, false},
    };
    for (const auto& c : cases) {
        const TextSetScope set(c.language);
        const Texts& t = texts();
        size_t n = 0;
        const PluralEntry* plurals = pluralTable(&n);
        for (size_t i = 0; i < n; ++i)
            for (const std::vector<int>& group : c.groups)
                for (int count : group)
                    EXPECT_EQ(formFor(t, t.*plurals[i].field, count),
                              formFor(t, t.*plurals[i].field, group[0]))
                        << languageCode(c.language) << ": " << plurals[i].english.many << ", "
                        << count << " and " << group[0];
        if (!c.groupsDiffer) continue;
        std::set<std::string> forms;
        for (const std::vector<int>& group : c.groups)
            forms.insert(formFor(t, t.stepsToMove, group[0]));
        EXPECT_EQ(forms.size(), c.groups.size()) << languageCode(c.language);
    }
}

TEST(Language, NumbersTakeTheBlankOnlyInTheOriginalSet) {
    const TextSetScope english(Language::English);
    const Texts& t = texts();
    EXPECT_EQ(fillText(t.comMoved, {t.number(19), t.number(16)}), "COM moved from point 19 to 16.");
    EXPECT_EQ(t.number(-3), "-3");
    // Every other set writes a number plainly, in the digits 0-9 the board's points carry.
    for (const Language language : kLanguages) {
        const TextSetScope set(language);
        const bool original = language == Language::Japanese;
        EXPECT_EQ(texts().number(19), original ? " 19" : "19") << languageCode(language);
        EXPECT_EQ(texts().number(-3), "-3") << languageCode(language);
    }
}

// A folder of catalogs made by the test, removed afterwards.
class BadCatalog : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tavorin-locale-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
        fs::create_directories(dir_ / "de" / "LC_MESSAGES");
    }
    void TearDown() override {
        useLanguage(Language::Japanese, TAVORIN_BUILD_LOCALEDIR);
        fs::remove_all(dir_);
    }
    static std::string builtGerman() {
        std::ifstream in(fs::path(TAVORIN_BUILD_LOCALEDIR) / "de/LC_MESSAGES/tavorin.mo",
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every text of the set in use is the table's English one.
    static void expectEnglish() {
        size_t n = 0;
        const TextEntry* e = textTable(&n);
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(texts().*e[i].field, e[i].english) << e[i].english;
        EXPECT_EQ(texts().count(texts().stepsToMove, 1), "You can move 1 step.");
    }
    fs::path dir_;
};

TEST_F(BadCatalog, MissingFolderGivesTheEnglish) {
    useLanguage(Language::German, (dir_ / "nowhere").string());
    expectEnglish();
}

TEST_F(BadCatalog, UnreadableCatalogGivesTheEnglish) {
    const std::string good = builtGerman();
    ASSERT_GT(good.size(), 64U);
    const std::string cases[] = {
        "",                                  // empty
        "not a catalog at all, just words",  // no magic number
        good.substr(0, 28),                  // the header alone
        good.substr(0, good.size() / 2),     // cut in the middle of the tables
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        // A folder of its own for each: gettext keeps a catalog it has read once.
        const fs::path sub = dir_ / std::to_string(bytes.size());
        fs::create_directories(sub / "de" / "LC_MESSAGES");
        std::ofstream(sub / "de" / "LC_MESSAGES" / "tavorin.mo", std::ios::binary) << bytes;
        useLanguage(Language::German, sub.string());
        size_t n = 0;
        const TextEntry* e = textTable(&n);
        for (size_t i = 0; i < n; ++i)
            EXPECT_FALSE((texts().*e[i].field).empty()) << e[i].english;
    }
    // A catalog without its magic number is no catalog: all English.
    fs::create_directories(dir_ / "plain" / "de" / "LC_MESSAGES");
    std::ofstream(dir_ / "plain" / "de" / "LC_MESSAGES" / "tavorin.mo") << "no catalog";
    useLanguage(Language::German, (dir_ / "plain").string());
    expectEnglish();
}

TEST_F(BadCatalog, EntriesACatalogLacksAreEnglish) {
    const std::string po =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgctxt \"menu\"\nmsgid \"&File\"\nmsgstr \"&Datei\"\n\n"
        "msgctxt \"board\"\nmsgid \"Your turn.\"\nmsgstr \"\"\n";  // present, not translated
    const fs::path source = dir_ / "partial.po";
    std::ofstream(source) << po;
    const std::string mo = (dir_ / "de" / "LC_MESSAGES" / "tavorin.mo").string();
    ASSERT_EQ(std::system(("msgfmt -o " + mo + " " + source.string()).c_str()), 0);
    useLanguage(Language::German, dir_.string());
    EXPECT_EQ(texts().menuFile, "&Datei");
    EXPECT_EQ(texts().yourTurn, "Your turn.");
    EXPECT_EQ(texts().menuEdit, "&Edit");
    EXPECT_EQ(texts().count(texts().movesLeft, 3), "3 left");
}

}  // namespace
}  // namespace tavorin::test
