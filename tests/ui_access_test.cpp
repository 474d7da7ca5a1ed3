// The board as assistive technology reads it, through QAccessible, on Qt's offscreen platform:
// a game on the virtual clock, painted by the real window and played by real key events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "core/Texts.h"
#include "game/BoardText.h"
#include "support/Fixture.h"
#include "support/TextSet.h"
#include "ui/MainWindow.h"

namespace tavorin::test {
namespace {

struct Heard {
    QAccessible::Event type;
    QString name;
    QString text;  // a text update's new text
};
std::vector<Heard> heard;

void listen(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    Heard h{e->type(), i ? i->text(QAccessible::Name) : QString(), {}};
    if (e->type() == QAccessible::TextUpdated)
        h.text = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
    heard.push_back(h);
}

// The last focus told: what a reader presents.
QString lastFocus() {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
        if (it->type == QAccessible::Focus) return it->name;
    return {};
}

bool heardEvent(QAccessible::Event type, const QString& name) {
    for (const Heard& h : heard)
        if (h.type == type && h.name == name) return true;
    return false;
}

bool heardShown(const QString& text) {
    for (const Heard& h : heard)
        if (h.type == QAccessible::ObjectShow && h.name == text) return true;
    return false;
}

// A game on the virtual clock in the real window: the window's events go to the game.
struct WindowedGame {
    VirtualPlatform pf;
    MainForm& f = pf.start();
    MainWindow w{f.model(), [this](const Event& e) {
                     pf.send(e);
                     w.sync();
                 }};
    QAccessibleInterface* board = nullptr;

    WindowedGame() {
        w.show();
        QApplication::setActiveWindow(&w);
        w.view()->setFocus();
        w.sync();
        board = QAccessible::queryAccessibleInterface(w.view());
        heard.clear();
    }
    QAccessibleInterface* part(Part s) const { return board->child(partIndex(s)); }
    QString name(Part s) const { return part(s)->text(QAccessible::Name); }
    QAccessibleInterface* point(int shown) const { return part({Part::Point, shown - 1}); }
    // A position in the player's turn, shown and told as the window shows it.
    void position(const Position& p) {
        FormProbe::setPosition(f, p);
        FormProbe::refreshBoard(f);
        w.sync();
        heard.clear();
    }
    void key(Qt::Key k) { QTest::keyClick(w.view(), k); }
};

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

TEST(AccessibleBoard, TitleSaysWhatToDoNext) {
    WindowedGame g;
    ASSERT_NE(g.board, nullptr);
    EXPECT_EQ(g.board->text(QAccessible::Name), q(texts().a11yTitleHint));
    EXPECT_EQ(g.board->childCount(), 33 + Notices::kRing);  // the parts, then the notices
    EXPECT_TRUE(g.w.view()->hasFocus());
    for (int n = 0; n < g.board->childCount(); ++n)
        EXPECT_TRUE(g.board->child(n)->state().invisible) << n;  // no board yet
    EXPECT_EQ(g.board->focusChild(), nullptr);
}

TEST(AccessibleBoard, PartsAreNamedByWhatTheyHoldAndFollowTheGame) {
    const TextSetScope english(Language::English);  // the words of the messages
    WindowedGame g;
    startedGame(g.pf);  // the player begins
    g.w.sync();
    const GameState& st = g.f.state();
    EXPECT_EQ(g.board->text(QAccessible::Name), "Board");
    const std::pair<int, QString> names[] = {
        {0, "Point 13: 5 COM checkers"},
        {11, "Point 24: 2 COM checkers"},
        {12, "Point 12: 5 of your checkers"},
        {23, "Point 1: 2 of your checkers"},
        {14, "Point 10: empty"},
        {24, "Your bar: empty"},
        {25, "COM's bar: empty"},
        {26, "Your tray: empty"},
        {27, "COM's tray: empty"},
        {28, "Die: " + QString::number(st.diceMoves[0])},
        {29, "Die: " + QString::number(st.diceMoves[1])},
        {30, q(g.f.model().Label1.text)},
        {31, q(g.f.model().Label2.text)},
    };
    for (const auto& [n, name] : names) {
        EXPECT_EQ(g.board->child(n)->text(QAccessible::Name), name) << n;
        EXPECT_FALSE(g.board->child(n)->state().invisible) << n;
        EXPECT_EQ(g.board->indexOfChild(g.board->child(n)), n);
    }
    EXPECT_EQ(g.board->child(31)->textInterface()->text(0, 3), "You");
    // What Enter reaches is a list item, whose role Orca leaves unsaid after each name; the rest
    // is only read.
    const std::pair<Part, QAccessible::Role> roles[] = {
        {{Part::Point, 5}, QAccessible::ListItem},
        {{Part::Bar, 0}, QAccessible::ListItem},
        {{Part::Die, 0}, QAccessible::ListItem},
        {{Part::ComBar, 0}, QAccessible::StaticText},
        {{Part::YourTray, 0}, QAccessible::StaticText},
        {{Part::Label, 0}, QAccessible::StaticText},
    };
    for (const auto& [p, role] : roles)
        EXPECT_EQ(g.part(p)->role(), role) << g.name(p).toStdString();
    // Each point answers where it lies on the screen.
    const QRect p6 = g.part({Part::Point, 5})->rect();
    EXPECT_EQ(g.board->childAt(p6.center().x(), p6.center().y()), g.part({Part::Point, 5}));

    // The cursor is the accessible focus: a key moves it and the reader hears the point.
    g.key(Qt::Key_Down);
    g.key(Qt::Key_End);
    const Part one{Part::Point, 0};
    EXPECT_TRUE(heardEvent(QAccessible::Focus, "Point 1: 2 of your checkers"));
    EXPECT_EQ(g.board->focusChild(), g.part(one));
    EXPECT_TRUE(g.part(one)->state().focused);
    const int target = 1 + st.diceMoves[0];
    EXPECT_EQ(g.part(one)->text(QAccessible::Description),
              "A move from here lands on point " + QString::number(target) + ".");

    // Enter plays from point 1: the names and the message change, and are told.
    heard.clear();
    g.key(Qt::Key_Return);
    const QString moved = "You moved from point 1 to " + QString::number(target) + ".";
    EXPECT_EQ(g.name(one), "Point 1: 1 of your checkers");
    EXPECT_TRUE(heardEvent(QAccessible::NameChanged, "Point 1: 1 of your checkers"));
    EXPECT_TRUE(heardEvent(QAccessible::NameChanged, moved));
    bool told = false;
    for (const Heard& h : heard)
        told |= h.type == QAccessible::TextUpdated && h.text == moved;
    EXPECT_TRUE(told) << "the new message was not sent as a text update";
    // The point under the cursor now holds one: a reader hears it without moving the cursor.
    EXPECT_TRUE(QTest::qWaitFor([] { return heardShown("Point 1: 1 of your checkers."); }, 2000));

    // Tab walks on in reading order; the focus follows onto the dice.
    heard.clear();
    g.key(Qt::Key_Tab);
    EXPECT_TRUE(heardEvent(QAccessible::Focus, g.name({Part::Bar, 0})));
    g.key(Qt::Key_D);
    EXPECT_EQ(g.board->focusChild(), g.part({Part::Die, 0}));
}

// The notice showing now, as the reader finds it among the board's children.
QString shownNotice(QAccessibleInterface* board) {
    for (int n = board->childCount() - 1; n >= 0; --n) {
        QAccessibleInterface* c = board->child(n);
        if (c->role() == QAccessible::Notification && !c->state().invisible)
            return c->text(QAccessible::Name);
    }
    return {};
}

TEST(AccessibleBoard, APressOnAPartIsAClickOnThatPart) {
    const TextSetScope english(Language::English);
    WindowedGame g;
    startedGame(g.pf);
    struct Row {
        Part press;
        Position before;
        Part changed;  // the part whose name the press changes
        QString after;
    };
    const Row rows[] = {
        // Point 12 is no picture slot 12: its checker moves, not point 1's.
        {{Part::Point, 11},
         {.mine = "0:2 11:2", .coms = "0:2", .dice = {3, 4}},
         {Part::Point, 11},
         "Point 12: 1 of your checkers"},
        {{Part::Bar, 0},
         {.mine = "0:2", .coms = "0:2", .myBar = 1, .dice = {3, 4}},
         {Part::Point, 2},
         "Point 3: 1 of your checkers"},
        {{Part::Die, 1}, {.mine = "0:2", .coms = "0:2", .dice = {3, 4}}, {Part::Die, 0}, "Die: 4"},
    };
    for (const Row& r : rows) {
        g.position(r.before);
        QAccessibleActionInterface* act = g.part(r.press)->actionInterface();
        ASSERT_NE(act, nullptr) << g.name(r.press).toStdString();
        act->doAction(act->actionNames().value(0));
        g.w.sync();
        EXPECT_EQ(g.name(r.changed), r.after) << g.name(r.press).toStdString();
    }
    EXPECT_EQ(g.name({Part::Point, 0}), "Point 1: 2 of your checkers");
}

TEST(AccessibleBoard, TheFocusIsToldWheneverTheBoardHasTheKeyboard) {
    WindowedGame g;
    startedGame(g.pf);
    g.w.sync();
    // The game's board replaces the title's hint, and the cursor's place, point 13, has the
    // focus before any key is pressed.
    EXPECT_TRUE(heardEvent(QAccessible::NameChanged, q(texts().a11yBoard)));
    const QString thirteen = g.name({Part::Point, 12});
    EXPECT_EQ(g.board->focusChild(), g.point(13));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastFocus() == thirteen; }, 2000));

    // A menu takes the keyboard: no part is focused meanwhile.
    QMenu* menu = g.w.menuBar()->actions().value(0)->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(g.w.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QApplication::setActiveWindow(menu);
    menu->setFocus();
    EXPECT_EQ(g.board->focusChild(), nullptr);
    EXPECT_FALSE(g.point(13)->state().focused);

    // The keyboard comes back to the cursor where it was: the reader is told again.
    heard.clear();
    menu->close();
    QApplication::setActiveWindow(&g.w);
    g.w.view()->setFocus();
    EXPECT_EQ(g.board->focusChild(), g.point(13));
    // Told after the pass in which the board got the keyboard: the toolkit tells of the board
    // widget's own focus only then (through the bridge, which the offscreen platform lacks),
    // and a reader follows the focus told last.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastFocus() == thirteen; }, 2000));
}

TEST(AccessibleBoard, SentencesSaidTogetherAreShownAsOneNoticeAndEachNoticeKeepsItsText) {
    WindowedGame g;
    startedGame(g.pf);
    g.w.sync();
    BoardAnnouncer& voice = g.w.view()->announcer();
    auto shownAs = [&](const QString& text) {
        return QTest::qWaitFor([&] { return heardShown(text); }, 2000);
    };
    heard.clear();
    voice.say("COM moved from point 24 to 18.");
    voice.say("It hit your checker.");
    voice.say("Point 18: empty");  // a name: it ends as a sentence
    const QString burst = "COM moved from point 24 to 18. It hit your checker. Point 18: empty.";
    EXPECT_TRUE(shownAs(burst));
    EXPECT_EQ(shownNotice(g.board), burst);
    // Each later sentence shows in a notice of its own; the one before hides with its text, as
    // a reader that is late may still read it.
    for (int n = 1; n <= Notices::kRing; ++n) {
        const QString sentence = "Sentence " + QString::number(n) + ".";
        voice.keyPressed();  // the reader has moved on: nothing waits for the notice's end
        voice.say(sentence);
        EXPECT_TRUE(shownAs(sentence)) << n;
        EXPECT_EQ(shownNotice(g.board), sentence);
    }
    QStringList kept;
    int showing = 0;
    for (int n = 0; n < g.board->childCount(); ++n) {
        QAccessibleInterface* c = g.board->child(n);
        if (c->role() != QAccessible::Notification) continue;
        kept << c->text(QAccessible::Name);
        showing += !c->state().invisible;
    }
    EXPECT_EQ(showing, 1);
    int hidden = 0;  // told, so that the next showing is news to the reader
    for (const Heard& h : heard)
        hidden += h.type == QAccessible::ObjectHide && h.name.startsWith("Sentence ");
    EXPECT_EQ(hidden, Notices::kRing - 1);
    kept.sort();
    EXPECT_EQ(kept, QStringList({"Sentence 1.", "Sentence 2.", "Sentence 3.", "Sentence 4."}));
}

// Orca stops a notice for whatever it speaks next: a sentence said while the notice before is
// still being read waits for the reading's end, unless that is far off or a key was pressed
// meanwhile, which the reader answers anyway.
TEST(AccessibleBoard, ASentenceWaitsForTheNoticeBeforeToBeReadOutIfThatIsNear) {
    WindowedGame g;
    startedGame(g.pf);
    g.w.sync();
    BoardAnnouncer& voice = g.w.view()->announcer();
    const QString move = "You moved from point 12 to 17.";
    const QString hit = move + " It hit COM's checker: it is on COM's bar. Point 12: empty.";
    const QString prompt = "You can move 3 steps.";
    struct Case {
        const char* what;
        QString first;
        bool key;
        bool held;
    };
    const Case cases[] = {
        {"the move is read out first", move, false, true},
        {"a key pressed meanwhile", move, true, false},
        {"a long notice is cut", hit, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        voice.keyPressed();
        voice.say(c.first);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heardShown(c.first); }, 2000));
        QElapsedTimer since;
        since.start();
        QTest::qWait(600);  // the checker travels
        voice.say(prompt);
        if (c.key) voice.keyPressed();
        ASSERT_TRUE(QTest::qWaitFor([&] { return heardShown(prompt); }, 4000));
        const qint64 shownAfter = since.elapsed();
        if (c.held) {
            EXPECT_GE(shownAfter, Notices::readingMs(c.first) - 100);
            EXPECT_LE(shownAfter, Notices::readingMs(c.first) + 400);
        } else {
            EXPECT_LT(shownAfter, 600 + 400);
        }
    }
}

}  // namespace
}  // namespace tavorin::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavorin::BoardAnnouncer::setListener(tavorin::test::listen);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
