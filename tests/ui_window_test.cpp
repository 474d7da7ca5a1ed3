// The real window on Qt's offscreen platform: its size, menus, mouse input and pauses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <string>
#include <vector>

#include "core/Texts.h"
#include "support/FormProbe.h"
#include "ui/QtPlatform.h"

namespace tavorin {
namespace {

struct Recorder {
    std::vector<Event> events;
    BoardView::Sink sink() {
        return [this](const Event& e) { events.push_back(e); };
    }
};

QPoint centreOf(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(Window, FixedClientAreaAndCaption) {
    const MainModel model;
    Recorder rec;
    MainWindow w(model, rec.sink());
    w.show();
    EXPECT_EQ(w.windowTitle(), "TAVORIN");
    EXPECT_EQ(w.view()->size(), QSize(991, 696));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // not resizable
}

TEST(Window, MenusInOrderWithCaptionsShortcutsAndAccessKeys) {
    const MainModel model;
    Recorder rec;
    MainWindow w(model, rec.sink());
    const QList<QAction*> top = w.menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    // A menu opened before the window has completed its menus completes them all first.
    top[0]->menu()->popup(QPoint(0, 0));
    top[0]->menu()->close();
    EXPECT_EQ(top[0]->text(), "ファイル(&F)");
    EXPECT_EQ(QKeySequence::mnemonic(top[0]->text()), QKeySequence(Qt::ALT | Qt::Key_F));
    EXPECT_EQ(QKeySequence::mnemonic(top[2]->text()), QKeySequence(Qt::ALT | Qt::Key_L));
    const QList<QAction*> file = top[0]->menu()->actions();
    ASSERT_EQ(file.size(), 5);
    const QStringList captions = {"新規ゲーム(&N)", "名前を付けて保存", "開く(&O)",
                                  QString(21, '-'), "終了(&X)"};
    const QStringList keys = {"Ctrl+N", "", "Ctrl+O", "", "Ctrl+X"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(file[i]->text(), captions[i]);
        EXPECT_FALSE(file[i]->isSeparator());
        EXPECT_EQ(file[i]->shortcut().toString(), keys[i]);
    }
    QMenu* bgm = top[2]->menu()->actions()[0]->menu();
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(bgm->actions()[1]->text(), "停止");
    EXPECT_EQ(bgm->actions()[1]->shortcut().toString(), "Ctrl+S");
    EXPECT_EQ(top[3]->menu()->actions()[0]->text(), "Version 8.0 ( 2016/03/10)");
    w.action(MenuId::mnuBGMStop)->trigger();
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].menu, MenuId::mnuBGMStop);
}

TEST(Window, JapaneseCaptionsHaveAFont) {
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty());
    QFont gothic;
    gothic.setFamilies({"ＭＳ Ｐゴシック", "IPAPGothic"});
    EXPECT_TRUE(QFontMetrics(gothic).inFont(QChar(0x56DE)));  // 回
}

// The board's picture with a message whose full stop goes at its end: the right end in a
// left-to-right set, the left end in a right-to-left one.
QImage boardWithMessage() {
    MainModel model;
    model.Label1.text = "MMMM.";
    Recorder rec;
    MainWindow w(model, rec.sink());
    return w.view()->grab().toImage();
}

// A right-to-left set, known from the toolkit's catalog, turns the menu bar around (the first
// menu at the right) and runs the messages right to left, never the board itself.
TEST(Window, RightToLeftTurnsTheMenusAndMessagesNotTheBoard) {
    const QImage leftToRight = boardWithMessage();
    QTranslator arabic;
    ASSERT_TRUE(arabic.load("qtbase_ar", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&arabic);
    {
        ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        const MainModel model;
        Recorder rec;
        MainWindow w(model, rec.sink());
        w.show();
        const QList<QAction*> top = w.menuBar()->actions();
        EXPECT_GT(w.menuBar()->actionGeometry(top[0]).x(), w.menuBar()->actionGeometry(top[1]).x());
        EXPECT_EQ(w.view()->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(w.view()->geometry().topLeft(), QPoint(0, w.menuBar()->height()));
        const QImage rightToLeft = boardWithMessage();
        const MainModel m;
        const QRect message(m.Label1.rect.x, m.Label1.rect.y, m.Label1.rect.w, m.Label1.rect.h);
        EXPECT_NE(rightToLeft.copy(message), leftToRight.copy(message));  // the stop moved
        const QRect board(0, 0, 991, m.Label1.rect.y);
        EXPECT_EQ(rightToLeft.copy(board), leftToRight.copy(board));  // the picture did not
    }
    QApplication::removeTranslator(&arabic);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(Window, ClicksReachTheControlUnderThePointer) {
    MainModel model;
    Recorder rec;
    MainWindow w(model, rec.sink());
    w.show();
    BoardView* v = w.view();
    struct Case {
        QPoint at;
        Control control;
        int index;
    };
    const Case cases[] = {
        {centreOf(model.PLACE[20 * 7 + 3].rect), Control::PLACE, 20 * 7 + 3},
        {centreOf(model.PLACE[20 * 20].rect), Control::PLACE, 20 * 20},
        {{388, 330}, Control::MED, 0},
        {{900, 262}, Control::DICE, 2},  // the empty third die answers too
    };
    for (const Case& c : cases) {
        rec.events.clear();
        QTest::mouseClick(v, Qt::LeftButton, {}, c.at);
        ASSERT_EQ(rec.events.size(), 1u) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(rec.events[0].kind, Event::Click);
        EXPECT_EQ(rec.events[0].control, c.control);
        EXPECT_EQ(rec.events[0].index, c.index);
    }
    rec.events.clear();
    QTest::mouseDClick(v, Qt::LeftButton, {}, {900, 80});
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.back().kind, Event::DblClick);
    EXPECT_EQ(rec.events.back().control, Control::DICE);
}

// --- What the window paints, read back from its backing store ----------------------------------

// The board as the window last painted it.
QImage shot(BoardView* v) {
    QWidget* w = v->window();
    const QImage whole = w->screen()->grabWindow(w->winId()).toImage();
    return whole.copy(QRect(v->mapTo(w, QPoint(0, 0)), v->size()));
}

// The board painted now, then read back.
QImage paintedNow(BoardView* v) {
    v->repaint();
    return shot(v);
}

// The pixels of `after` that differ from `before` and match `keep`; their bounding box in `box`.
int changedPixels(const QImage& before, const QImage& after,
                  const std::function<bool(const QColor&)>& keep, QRect* box = nullptr) {
    int n = 0;
    QRect r;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && keep(after.pixelColor(x, y))) {
                ++n;
                r |= QRect(x, y, 1, 1);
            }
    if (box) *box = r;
    return n;
}

// A window over a model of the board in a game: a die and the message beside it shown.
struct PaintedBoard {
    MainModel model;
    Recorder rec;
    MainWindow w{model, rec.sink()};
    PaintedBoard() {
        model.background = Pic::Board;
        model.DICE[0].visible = true;
        model.DICE[0].pic = Pic::Die3;
        model.Label1.visible = true;
        model.Label1.text = "YOUR TURN";
        w.sync();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

// A change of one picture, or of one label's text, is painted without anything else changing.
TEST(WindowPaint, APictureOrALabelChangedAloneIsRepainted) {
    const std::pair<const char*, std::function<void(MainModel&)>> cases[] = {
        {"a die rolls", [](MainModel& m) { m.DICE[0].pic = Pic::Die5; }},
        {"a message changes", [](MainModel& m) { m.Label1.text = "COMS TURN"; }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        PaintedBoard b;
        const QImage before = paintedNow(b.w.view());
        change(b.model);
        b.w.sync();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shot(b.w.view()) != before; }, 2000));
    }
}

// The messages are yellow: every pixel a message adds is a shade of yellow over the green.
TEST(WindowPaint, MessagesAreYellow) {
    PaintedBoard b;
    b.model.Label1.text = "";
    b.w.sync();
    const QImage without = paintedNow(b.w.view());
    b.model.Label1.text = "YOUR TURN";
    b.w.sync();
    const QImage with = paintedNow(b.w.view());
    const auto yellow = [](const QColor& c) {
        return c.red() > 200 && c.green() > 200 && c.blue() < 100;
    };
    const auto bluish = [](const QColor& c) { return c.blue() > 100; };
    EXPECT_GT(changedPixels(without, with, yellow), 30);
    EXPECT_EQ(changedPixels(without, with, bluish), 0);
}

// The game in a shown, active window: its board, and a mouse that moves as the window system
// moves it.
struct ShownGame {
    QtPlatform platform{""};
    MainForm& f = platform.form();
    BoardView* v = nullptr;
    ShownGame() {
        platform.start();
        v = platform.window().view();
        platform.window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&platform.window()));
        f.deliver(Event::command(MenuId::mnuNew));
    }
    void at(const test::Position& p) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.phase() != Phase::Travelling; }, 10000));
        test::FormProbe::setPosition(f, p);
        test::FormProbe::window(f).background = Pic::Board;  // as after the opening roll
        test::FormProbe::refreshBoard(f);
        platform.window().sync();
    }
    void moveTo(QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, v->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(v, &move);
    }
};

// The keyboard's ring shows once a key was pressed: a player who only uses the mouse never
// sees it, however the mouse moves and clicks.
TEST(WindowPaint, TheCursorRingWaitsForAKey) {
    ShownGame g;
    QPalette marked = g.v->palette();
    marked.setColor(QPalette::Highlight,
                    QColor(255, 0, 255));  // the ring's colour, found nowhere else
    g.v->setPalette(marked);
    g.at({.mine = test::kStartingBoard, .coms = test::kStartingBoard, .dice = {3, 4}});
    ASSERT_TRUE(g.v->hasFocus());
    const auto ringPixels = [&] {
        const QImage img = paintedNow(g.v);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(255, 0, 255);
        return n;
    };
    for (int point : {0, 5, 11, 12, 18, 23})
        g.moveTo(centreOf(g.f.model().PLACE[20 * point].rect));
    QTest::mouseClick(g.v, Qt::LeftButton, {}, centreOf(g.f.model().DICE[0].rect));
    QTest::mouseClick(g.v, Qt::LeftButton, {}, centreOf(g.f.model().PLACE[20 * 2].rect));
    EXPECT_EQ(ringPixels(), 0);
    QTest::keyClick(g.v, Qt::Key_Right);
    EXPECT_GT(ringPixels(), 0);
}

// Under the mouse, the landing outline shows on the point a checker would land on: over its
// triangle, in the top half for points 13 to 24 and the bottom half for 1 to 12. Point 1 is
// reached from the bar.
TEST(WindowPaint, TheLandingOutlineShowsOnTheLandingPoint) {
    ShownGame g;
    const auto white = [](const QColor& c) { return c == QColor(Qt::white); };
    const QPoint away = centreOf(g.f.model().PLACE[20 * 23].rect);  // an empty point: no outline
    for (int target = 0; target < 24; ++target) {
        SCOPED_TRACE("point " + std::to_string(target + 1));
        if (target == 0)
            g.at({.myBar = 1, .dice = {1, 2}});
        else
            g.at({.mine = test::Board(std::to_string(target - 1) + ":1"), .dice = {1, 2}});
        g.moveTo(away);
        const QImage before = paintedNow(g.v);
        g.moveTo(centreOf(target == 0 ? g.f.model().MED[0].rect
                                      : g.f.model().PLACE[20 * (target - 1)].rect));
        QRect box;
        ASSERT_GT(changedPixels(before, paintedNow(g.v), white, &box), 0);
        const XRange triangle = triangleX(target);
        EXPECT_GE(box.center().x(), triangle.x0);
        EXPECT_LE(box.center().x(), triangle.x1);
        if (target >= 12)
            EXPECT_LT(box.bottom(), 304) << "not in the top half";
        else
            EXPECT_GT(box.top(), 304) << "not in the bottom half";
    }
}

// Both columns of the bar's slots answer the mouse: the entry outline shows under it, and a
// click enters the checker (a 3 enters on point 3).
TEST(WindowMouse, BothColumnsOfTheBarTakeClicksAndShowTheEntry) {
    ShownGame g;
    for (int slot : {0, 9, 10, 19}) {
        SCOPED_TRACE("bar slot " + std::to_string(slot));
        g.at({.myBar = 1, .dice = {3, 4}});
        g.moveTo(centreOf(g.f.model().PLACE[20 * 23].rect));
        ASSERT_FALSE(g.f.model().Shape1[2].visible);
        const QPoint over = centreOf(g.f.model().MED[slot].rect);
        g.moveTo(over);
        EXPECT_TRUE(g.f.model().Shape1[2].visible);
        QTest::mouseClick(g.v, Qt::LeftButton, {}, over);
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.f.state().myBoard[2] == 1; }, 10000));
        EXPECT_EQ(g.f.state().myBar, 0);
    }
}

// The board's keys, as the window hands them to the game.
TEST(WindowKeys, EachKeyGivesItsBoardKey) {
    const std::pair<Qt::Key, Key> cases[] = {
        {Qt::Key_Left, Key::Left},       {Qt::Key_Right, Key::Right},
        {Qt::Key_Up, Key::Up},           {Qt::Key_Down, Key::Down},
        {Qt::Key_Home, Key::Home},       {Qt::Key_End, Key::End},
        {Qt::Key_Tab, Key::Next},        {Qt::Key_Backtab, Key::Previous},
        {Qt::Key_B, Key::Bar},           {Qt::Key_D, Key::Dice},
        {Qt::Key_Return, Key::Activate}, {Qt::Key_Enter, Key::Activate},
        {Qt::Key_Space, Key::Activate},  {Qt::Key_P, Key::Pass},
    };
    const MainModel model;
    Recorder rec;
    MainWindow w(model, rec.sink());
    w.show();
    for (const auto& [qtKey, key] : cases) {
        SCOPED_TRACE(QKeySequence(qtKey).toString().toStdString());
        rec.events.clear();
        QTest::keyClick(w.view(), qtKey);
        ASSERT_EQ(rec.events.size(), 1u);
        EXPECT_EQ(rec.events[0], Event::key(key));
    }
}

// A pause keeps the window painting, and a click made during it is handled only afterwards.
TEST(Window, PauseKeepsPaintingAndDefersInput) {
    QtPlatform platform("");
    platform.start();
    MainForm& f = platform.form();
    f.deliver(Event::command(MenuId::mnuNew));
    // The player's turn, with no roll running; a click on an empty point is refused at once.
    test::FormProbe::setPosition(
        f, {.mine = test::kStartingBoard, .coms = test::kStartingBoard, .dice = {3, 4, 0, 0}});
    BoardView* v = platform.window().view();

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    v->installEventFilter(&counter);
    std::string labelDuringPause = "unset";
    QTimer::singleShot(300, [&] {
        const QPoint at = centreOf(f.model().PLACE[20 * 5].rect);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                v, new QMouseEvent(type, at, v->mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   {}));
        test::FormProbe::window(f).Label1.text = "changed during the pause";  // new to paint
    });
    QTimer::singleShot(2000, [&] { labelDuringPause = f.model().Label2.text; });
    platform.sleepMs(3000);
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(labelDuringPause, "");
    for (int i = 0; i < 50 && f.model().Label2.text.empty(); ++i)
        platform.doEvents();
    EXPECT_EQ(f.model().Label2.text, texts().refused);
}

// Runs `inspect` on the file dialog once it is up, then lets `finish` close it.
void whenDialogUp(std::function<void(QFileDialog*)> inspect) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            inspect(d);
        }
    });
    poll->start();
}

// Input that reaches the window as the window system posts it.
void postClick(QWidget* w, QPoint at) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            w,
            new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
}

// A started window in the player's turn: two checkers on point 1, the dice 3 and 4.
MainForm& inPlayersTurn(QtPlatform& platform) {
    platform.start();
    MainForm& f = platform.form();
    f.deliver(Event::command(MenuId::mnuNew));
    test::FormProbe::setPosition(f, {.mine = "0:2", .dice = {3, 4, 0, 0}});
    test::FormProbe::refreshBoard(f);
    platform.window().sync();
    return f;
}

// A click held in a pause acts in the first pass after it, on its own or before input that came
// later: the dice exchanged in the pause decide which die a click on a point after it plays.
TEST(Window, ClickHeldInAPauseActsBeforeLaterInput) {
    QtPlatform platform("");
    MainForm& f = inPlayersTurn(platform);
    BoardView* v = platform.window().view();
    const auto pauseWithDiceClicked = [&] {
        QTimer::singleShot(300, [&] { postClick(v, centreOf(f.model().DICE[0].rect)); });
        const int before = f.state().diceMoves[0];
        platform.sleepMs(1000);
        EXPECT_EQ(f.state().diceMoves[0], before);  // held while the game paused
    };
    const auto waitFor = [](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i)
            QTest::qWait(20);
    };
    pauseWithDiceClicked();
    waitFor([&] { return f.state().diceMoves[0] == 4; });
    EXPECT_EQ(f.state().diceMoves[0], 4);  // nothing else came: it acts on its own

    pauseWithDiceClicked();  // and back: 3 plays first
    // Point 1, delivered the moment the pause ends, before the window's loop runs again.
    platform.deliver(Event::click(Control::PLACE, 0));
    waitFor([&] { return f.state().myBoard[0] == 1 && f.phase() != Phase::Travelling; });
    EXPECT_EQ(f.state().myBoard, test::points("0:1 3:1"));  // by the 3
}

// A click made early in a pause stays held through what answers inside the pause, a menu
// command or the music watchdog's tick, and acts only after it.
TEST(Window, ClickHeldThroughAMenuCommandOrTheWatchdogInAPause) {
    const std::pair<const char*, std::function<void(QtPlatform&)>> cases[] = {
        {"a menu command", [](QtPlatform& p) { p.window().action(MenuId::mnuBGMStop)->trigger(); }},
        {"the watchdog's tick", [](QtPlatform& p) { p.deliver(Event::tick(TimerId::Timer4)); }},
    };
    for (const auto& [what, answered] : cases) {
        SCOPED_TRACE(what);
        QtPlatform platform("");
        MainForm& f = inPlayersTurn(platform);
        BoardView* v = platform.window().view();
        int afterTheAnswer = -1;
        QTimer::singleShot(200, [&] { postClick(v, centreOf(f.model().DICE[0].rect)); });
        QTimer::singleShot(400, [&, answered = answered] { answered(platform); });
        QTimer::singleShot(600, [&] { afterTheAnswer = f.state().diceMoves[0]; });
        platform.sleepMs(1000);
        EXPECT_EQ(afterTheAnswer, 3);
        EXPECT_EQ(f.state().diceMoves[0], 3);  // still held as the pause ends
        // the exchange of the dice, after the pause
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.state().diceMoves[0] == 4; }, 10000));
    }
}

// A roll's timer switched off and on again after a pause held its tick starts a new count: the
// held tick never reaches the game. The roll's interval is long here, so the next real tick is
// far from the moments looked at.
TEST(Window, HeldTickOfARestartedTimerIsDropped) {
    QtPlatform platform("");
    platform.start();
    MainForm& f = platform.form();
    f.deliver(Event::command(MenuId::mnuNew));
    test::FormProbe::setPosition(f, {.mine = test::kStartingBoard, .coms = test::kStartingBoard});
    test::FormProbe::window(f).Timer3.setInterval(1000);
    test::changePosition(f, [](test::Position& p) { p.rolling = TimerId::Timer3; });
    platform.sleepMs(1300);  // its tick at 1000 is held
    test::changePosition(f, [](test::Position& p) { p.rolling.reset(); });
    test::changePosition(f, [](test::Position& p) { p.rolling = TimerId::Timer3; });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(f.state().rollTicks, 0);
}

// A shortcut pressed before the menus are complete acts all the same.
TEST(Window, ShortcutBeforeTheMenusAreCompleteActs) {
    const MainModel model;
    Recorder rec;
    MainWindow w(model, rec.sink());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.view(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].menu, MenuId::mnuNew);
}

// The window comes up with the menus' names only; the items, with their shortcuts, follow the
// first frame without anything opening a menu.
TEST(Window, MenuItemsFollowTheFirstFrame) {
    QtPlatform platform("");
    platform.start();
    QMenu* file = platform.window().menuBar()->actions()[0]->menu();
    EXPECT_TRUE(file->actions().isEmpty());
    QElapsedTimer clock;
    clock.start();
    while (file->actions().isEmpty() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(file->actions().size(), 5);
    EXPECT_EQ(file->actions()[0]->shortcut().toString(), "Ctrl+N");
    EXPECT_FALSE(platform.window().windowIcon().isNull());
}

// The File menu opens inside a 3000 ms pause, at once, and not only after it; its commands act
// there too.
TEST(Window, MenuOpensDuringAPause) {
    QtPlatform platform("");
    platform.start();
    QMenuBar* bar = platform.window().menuBar();
    QMenu* file = bar->actions()[0]->menu();
    QElapsedTimer clock;
    qint64 clickedAt = -1, shownAt = -1;
    bool shownInPause = false, stoppedInPause = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shownAt < 0 && file->isVisible()) {
            shownAt = clock.elapsed();
            shownInPause = platform.inPause();
            platform.window().action(MenuId::mnuBGMStop)->trigger();
            stoppedInPause = platform.inPause() && !platform.form().model().Timer4.enabled();
        }
    });
    QTimer::singleShot(200, [&] {
        clickedAt = clock.elapsed();
        postClick(bar, bar->actionGeometry(bar->actions()[0]).center());
        poll.start();
    });
    clock.start();
    platform.sleepMs(3000);
    file->close();
    ASSERT_GE(shownAt, 0) << "the menu never opened";
    EXPECT_TRUE(shownInPause);
    EXPECT_LT(shownAt - clickedAt, 300);
    EXPECT_TRUE(stoppedInPause);  // and its commands act at once
}

// Save As chosen inside a pause: the game waits for its dialog, however long the pause was.
TEST(Window, DialogOpenedInAPauseHoldsThePauseUntilItCloses) {
    QtPlatform platform("");
    platform.start();
    MainForm& f = platform.form();
    test::FormProbe::window(f).item(MenuId::mnuSaveAs).enabled = true;  // as in a game
    platform.window().sync();
    QElapsedTimer clock;
    qint64 closedAt = -1;
    int ticksInDialog = 0;
    whenDialogUp([&](QFileDialog* d) {
        auto* t4 = new QTimer(d);
        QObject::connect(t4, &QTimer::timeout, [&] { ticksInDialog += platform.inPause(); });
        t4->start(10);
        QTimer::singleShot(600, d, [&, d] {  // well after the 300 ms pause would have ended
            closedAt = clock.elapsed();
            d->reject();
        });
    });
    QTimer::singleShot(50, [&] { platform.window().action(MenuId::mnuSaveAs)->trigger(); });
    clock.start();
    platform.sleepMs(300);
    const qint64 endedAt = clock.elapsed();
    ASSERT_GE(closedAt, 0) << "the dialog never came up";
    EXPECT_GE(endedAt, closedAt);
    EXPECT_GT(ticksInDialog, 0);  // the dialog ran inside the pause
}

const FilterList kGames = {{"データファイル(*.kif)", "*.kif"}, {"すべてのファイル(*.*)", "*.*"}};

TEST(Dialogs, SaveDialogComesUpWithTitleFiltersFolderAndName) {
    QtPlatform platform("");
    platform.start();
    QString title, name, folder, selected;
    QStringList filters;
    bool asksBeforeReplacing = false;
    whenDialogUp([&](QFileDialog* d) {
        title = d->windowTitle();
        filters = d->nameFilters();
        selected = d->selectedNameFilter();
        folder = d->directory().absolutePath();
        name = d->findChild<QLineEdit*>("fileNameEdit")->text();
        asksBeforeReplacing = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->reject();
    });
    const std::string chosen =
        platform.saveFileDialog("ファイルを保存する", kGames, "c:\\", "SaveData.kif");
    EXPECT_EQ(chosen, "");  // a cancel
    EXPECT_EQ(title, "ファイルを保存する");
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith(selected)) << selected.toStdString();  // the first pair
    EXPECT_TRUE(filters[0].startsWith("データファイル(*.kif)"));
    EXPECT_TRUE(filters[1].endsWith("(*)"));  // all files, also those without a dot
    EXPECT_EQ(folder, QDir::homePath());
    EXPECT_EQ(name, "SaveData.kif");
    EXPECT_TRUE(asksBeforeReplacing);
}

TEST(Dialogs, ConfirmedNameComesBackAsAFullPathWithoutAnExtension) {
    QtPlatform platform("");
    platform.start();
    const QString path = QDir::tempPath() + "/tavorin-no-extension";
    whenDialogUp([&](QFileDialog* d) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(d, "accept");  // as the dialog's own button does
    });
    EXPECT_EQ(platform.saveFileDialog("ファイルを保存する", kGames, "c:\\", "SaveData.kif"),
              path.toStdString());
}

// Open takes only a file that exists: for a name that does not, Qt's own warning comes up and
// the dialog stays for another name (here it is then cancelled).
TEST(Dialogs, OpenDialogRefusesANameThatDoesNotExist) {
    QtPlatform platform("");
    platform.start();
    const QString missing = QDir::tempPath() + "/tavorin-no-such-game.kif";
    QFile::remove(missing);
    QString warning;
    QTimer poll;  // the warning over the dialog: read, closed, and then the dialog cancelled
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        warning = box->text();
        box->accept();
        QTimer::singleShot(100, [] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
    });
    whenDialogUp([&](QFileDialog* d) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(missing);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);  // as its button does
        poll.start();
    });
    EXPECT_EQ(platform.openFileDialog("ファイルを開く", kGames, "c:\\"), "");
    EXPECT_TRUE(warning.contains("tavorin-no-such-game.kif")) << warning.toStdString();
}

}  // namespace
}  // namespace tavorin

int main(int argc, char** argv) {
    // No display needed: the tests draw offscreen, also when ctest lists them at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
