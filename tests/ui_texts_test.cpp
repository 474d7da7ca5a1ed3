// Every set of texts against the table and the window: no entry is left empty, a translation
// takes the values its English takes, and what the window shows stays whole in its place, at the
// font the window paints it with, with a glyph for every letter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Texts.h"
#include "game/Model.h"
#include "support/TextSet.h"
#include "ui/LabelFont.h"
#include "ui/SetFont.h"

namespace tavorin::test {
namespace {

// The counts a counting text is read with: every die and moves-left value, and a full side.
const int kCounts[] = {0, 1, 2, 3, 4, 5, 6, 15};

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The values a pattern takes: the n of every %n.
std::set<int> placeholders(std::string_view pattern) {
    std::set<int> found;
    for (size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            found.insert(pattern[i + 1] - '0');
    return found;
}

// A menu's name as the menu bar shows it: the access key is underlined, not written.
QString shownMenuName(std::string_view name) {
    return q(name).remove('&');
}

// The letters of a text that need a glyph.
std::vector<char32_t> letters(const QString& text) {
    std::vector<char32_t> out;
    for (char32_t c : text.toUcs4())
        if (!QChar::isSpace(c)) out.push_back(c);
    return out;
}

// The board's messages of the set, each filled with the widest point number the font has: they
// show in Label1 and Label2.
std::vector<std::string> boardMessages(const Texts& t, const QFontMetricsF& fm) {
    std::string widest;
    for (int point = 1; point <= kPoints; ++point)
        if (fm.horizontalAdvance(q(t.number(point))) > fm.horizontalAdvance(q(widest)))
            widest = t.number(point);
    std::vector<std::string> out;
    size_t n = 0;
    const TextEntry* table = textTable(&n);
    for (size_t i = 0; i < n; ++i)
        if (std::string_view(table[i].context) == "board")
            out.push_back(fillText(t.*table[i].field, {widest, widest}));
    for (int die = 1; die <= 6; ++die)
        out.push_back(t.count(t.stepsToMove, die));
    return out;
}

// The box around the ink of `text` drawn as the window draws it in `label`, but unclipped, in
// the label's coordinates: what lies outside the label the window cuts off.
QRect inkOf(const Label& label, const std::string& text) {
    const int margin = label.rect.h;
    QImage img(label.rect.w + 2 * margin, label.rect.h + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setFont(labelFont(label.font));
    painter.setPen(Qt::white);
    painter.drawText(QRect(margin, margin, label.rect.w, label.rect.h),
                     kLabelTextFlags | Qt::TextDontClip, q(text));
    painter.end();
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) ink |= QRect(x - margin, y - margin, 1, 1);
    return ink;
}

// The text's advance in the label's font is within the label's width, and none of its ink is
// cut off. QPainter clips a line only where its line box leaves the label: the accent of a
// capital (À, Ś, İ) rising a little above the font's ascent, at the label's top, is drawn.
void expectFitsLabel(const Label& label, const std::string& text) {
    const qreal width = QFontMetricsF(labelFont(label.font)).horizontalAdvance(q(text));
    EXPECT_LE(width, label.rect.w) << '"' << text << "\" is " << width << " px wide";
    const QRect ink = inkOf(label, text);
    const int accentRoom = 3;
    EXPECT_TRUE(QRect(0, -accentRoom, label.rect.w, label.rect.h + accentRoom).contains(ink))
        << '"' << text << "\" has ink at x " << ink.left() << ".." << ink.right() << ", y "
        << ink.top() << ".." << ink.bottom() << " in " << label.rect.w << " x " << label.rect.h;
}

// The family a set's font is shown in. The original set names Windows fonts, shown in the
// stand-ins the game installs; the other sets name a font the game installs.
bool shownInItsOwnFamily(const std::string& named, const QString& shown) {
    if (named == "Georgia")
        return QStringList{"Georgia", "Gelasio", "DejaVu Serif"}.contains(shown);
    if (named == "ＭＳ Ｐゴシック") return shown == "IPAPGothic";
    return shown == q(named);
}

// Every letter has a glyph in the label's own font, so none is drawn as a box or in a font the
// set did not choose.
void expectGlyphsInLabel(const Label& label, const std::string& text) {
    const QRawFont raw = QRawFont::fromFont(labelFont(label.font));
    EXPECT_TRUE(shownInItsOwnFamily(label.font.family, raw.familyName()))
        << label.font.family << " is shown in " << raw.familyName().toStdString();
    for (char32_t c : letters(q(text)))
        EXPECT_TRUE(raw.supportsCharacter(c)) << raw.familyName().toStdString() << " has no U+"
                                              << std::hex << unsigned(c) << " of \"" << text << '"';
}

class TextsOfSet : public ::testing::TestWithParam<Language> {
protected:
    TextSetScope scope_{GetParam()};
};

TEST_P(TextsOfSet, NoEntryIsEmpty) {
    const Texts& t = texts();
    size_t n = 0;
    const TextEntry* table = textTable(&n);
    for (size_t i = 0; i < n; ++i)
        EXPECT_FALSE((t.*table[i].field).empty()) << table[i].context << ": " << table[i].english;
    const PluralEntry* plurals = pluralTable(&n);
    for (size_t i = 0; i < n; ++i)
        for (int count : kCounts)
            EXPECT_FALSE((t.*plurals[i].field)(count).empty())
                << plurals[i].english.many << " for " << count;
}

TEST_P(TextsOfSet, EachTranslationTakesTheValuesOfItsEnglish) {
    const Texts& t = texts();
    size_t n = 0;
    const TextEntry* table = textTable(&n);
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(placeholders(t.*table[i].field), placeholders(table[i].english))
            << '"' << t.*table[i].field << "\" for \"" << table[i].english << '"';
    // A set with one form for every count (the Japanese) has the values of the English plural.
    const PluralEntry* plurals = pluralTable(&n);
    for (size_t i = 0; i < n; ++i) {
        const Plural& english = plurals[i].english;
        ASSERT_EQ(placeholders(english.one), placeholders(english.many)) << english.many;
        for (int count : kCounts)
            EXPECT_EQ(placeholders((t.*plurals[i].field)(count)), placeholders(english.many))
                << '"' << (t.*plurals[i].field)(count) << "\" for \"" << english.many << "\", "
                << count;
    }
}

TEST_P(TextsOfSet, BoardMessagesFitTheirLabels) {
    const Texts& t = texts();
    const MainModel m;  // its labels take the set's fonts
    for (const Label* label : {&m.Label1, &m.Label2})
        for (const std::string& text : boardMessages(t, QFontMetricsF(labelFont(label->font)))) {
            expectFitsLabel(*label, text);
            expectGlyphsInLabel(*label, text);
        }
}

TEST_P(TextsOfSet, MovesLeftFitBesideTheDice) {
    const Texts& t = texts();
    const MainModel m;
    for (int left = 0; left <= 4; ++left) {
        expectFitsLabel(m.Label3, t.count(t.movesLeft, left));
        expectGlyphsInLabel(m.Label3, t.count(t.movesLeft, left));
    }
}

// The title picture letters each word in its box: the ink fills the box's height, and a word
// too wide for the box is narrowed. It stays readable while its letters keep most of their
// width. Boxes and fonts are the picture's (Artwork.cpp): the set's title font, bold, 120 px,
// the two sides semi-condensed.
TEST_P(TextsOfSet, TitleWordsStayReadableInTheirBoxes) {
    const Texts& t = texts();
    QFont name(q(t.titleFont));
    name.setPixelSize(120);
    name.setBold(true);
    QFont side = name;
    side.setStretch(QFont::SemiCondensed);
    const struct {
        std::string_view word;
        const QFont& font;
        QRectF box;
    } words[] = {{t.titleName, name, QRectF(0, 130, 991, 85)},
                 {t.titleYou, side, QRectF(100, 410, 135, 55)},
                 {t.titleCom, side, QRectF(625, 410, 140, 55)}};
    for (const auto& [word, font, box] : words) {
        QPainterPath path;
        path.addText(0, 0, font, q(word));
        const QRectF ink = path.boundingRect();
        const qreal height = box.height() / ink.height();
        const qreal kept = std::min(1.0, box.width() / (ink.width() * height));
        EXPECT_GE(kept, 0.6) << '"' << word << "\" keeps " << kept << " of its width";
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_EQ(raw.familyName(), q(t.titleFont));
        for (char32_t c : letters(q(word)))
            EXPECT_TRUE(raw.supportsCharacter(c))
                << raw.familyName().toStdString() << " has no U+" << std::hex << unsigned(c);
    }
}

// The menu bar holds the four menus in one row across the window, with room around each name.
TEST_P(TextsOfSet, MenuNamesFitTheMenuBar) {
    const Texts& t = texts();
    const MainModel m;
    const QFontMetricsF fm(QApplication::font("QMenuBar"));
    qreal width = 0;
    for (std::string_view name : {t.menuFile, t.menuEdit, t.menuOption, t.menuVersion})
        width += fm.horizontalAdvance(shownMenuName(name)) + 20;
    EXPECT_LE(width, m.clientSize.w);
}

// Each menu drops from the menu bar as Qt builds it, shortcuts and margins included, no wider
// than half the window: a long item shows as a sentence, not as a menu's name.
TEST_P(TextsOfSet, MenusWidestItemsFitHalfTheWindow) {
    const MainModel m;
    std::vector<std::unique_ptr<QMenu>> menus(m.menu.size());
    for (size_t i = 0; i < m.menu.size(); ++i) {
        const MenuItem& item = m.menu[i];
        if (item.parent < 0) {
            menus[i] = std::make_unique<QMenu>(q(item.caption));
            continue;
        }
        QMenu* parent = menus[static_cast<size_t>(item.parent)].get();
        const bool hasChildren =
            i + 1 < m.menu.size() && m.menu[i + 1].parent == static_cast<int>(i);
        if (hasChildren) {
            menus[i] = std::make_unique<QMenu>(q(item.caption));
            parent->addMenu(menus[i].get());
        } else {
            parent->addAction(q(item.caption))->setShortcut(QKeySequence(q(item.shortcut)));
        }
    }
    for (const auto& menu : menus) {
        if (!menu) continue;
        EXPECT_LE(menu->sizeHint().width(), m.clientSize.w / 2)
            << menu->title().toStdString() << " is " << menu->sizeHint().width() << " px wide";
    }
}

// Menus, dialogs and message boxes are the desktop's widgets, in the application's font. A letter
// that font lacks Qt takes from a font fontconfig offers for its script. The game installs a
// font for each script it writes: IPAGothic for the Japanese set's kana and kanji, and each set's
// own font of the messages. A letter none of these has would be a box on a desktop with only
// what the game brings, whatever else this machine offers. Qt's own choice, fallbacks included,
// must find a glyph for every letter as well.
TEST_P(TextsOfSet, WidgetTextsHaveGlyphsInTheApplicationFont) {
    const Texts& t = texts();
    const QFontMetrics resolved(QApplication::font());
    const QRawFont app = QRawFont::fromFont(QApplication::font());
    const QRawFont gothic = QRawFont::fromFont(QFont("IPAGothic"));
    ASSERT_EQ(gothic.familyName(), "IPAGothic");
    const QRawFont own = QRawFont::fromFont(labelFont(MainModel().Label1.font));
    size_t n = 0;
    const TextEntry* table = textTable(&n);
    for (size_t i = 0; i < n; ++i) {
        const std::string_view context = table[i].context;
        if (context != "menu" && context != "dialog" && context != "message") continue;
        for (char32_t c : letters(shownMenuName(t.*table[i].field))) {
            EXPECT_TRUE(app.supportsCharacter(c) || gothic.supportsCharacter(c) ||
                        own.supportsCharacter(c))
                << "U+" << std::hex << unsigned(c) << " of \"" << t.*table[i].field << '"';
            EXPECT_TRUE(resolved.inFontUcs4(c))
                << "U+" << std::hex << unsigned(c) << " of \"" << t.*table[i].field << '"';
        }
    }
}

// A set whose widgets take a family of their own finds that family installed, with every letter
// of the set's menus, dialogs and messages: a missing one would send the toolkit sorting every
// font for a fallback as the window first measures its menus.
TEST_P(TextsOfSet, TheSetsOwnFamilyHasEveryLetterOfItsWidgets) {
    const QString family = setFamily(GetParam());
    if (family.isEmpty()) GTEST_SKIP() << "the desktop's own font serves this set";
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    ASSERT_EQ(raw.familyName(), family);
    const Texts& t = texts();
    size_t n = 0;
    const TextEntry* table = textTable(&n);
    for (size_t i = 0; i < n; ++i) {
        const std::string_view context = table[i].context;
        if (context != "menu" && context != "dialog" && context != "message") continue;
        for (char32_t c : letters(shownMenuName(t.*table[i].field)))
            EXPECT_TRUE(raw.supportsCharacter(c))
                << "U+" << std::hex << unsigned(c) << " of \"" << t.*table[i].field << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, TextsOfSet, ::testing::ValuesIn(kLanguages),
                         [](const auto& set) { return std::string(languageCode(set.param)); });

// The game's original set: the moves left in ＭＳ Ｐゴシック, which is IPAPGothic on Linux.
TEST(OriginalTexts, MovesLeftAreInMsPGothicShownAsIpaPGothic) {
    const MainModel m;
    EXPECT_EQ(m.Label3.font.family, "ＭＳ Ｐゴシック");
    EXPECT_EQ(m.Label3.font.points, 26.25);
    EXPECT_TRUE(m.Label3.font.bold);
    EXPECT_EQ(QRawFont::fromFont(labelFont(m.Label3.font)).familyName(), "IPAPGothic");
}

}  // namespace
}  // namespace tavorin::test

int main(int argc, char** argv) {
    // No display needed: the fonts are measured offscreen, also when ctest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
