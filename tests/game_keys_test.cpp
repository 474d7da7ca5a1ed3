// Keyboard play: the cursor's way over the board, and keys that act exactly as the mouse's
// events there, through the same guards and pauses.
#include "game/BoardText.h"
#include "game/KeyCursor.h"
#include "support/Fixture.h"
#include "support/TextSet.h"

namespace tavorin::test {
namespace {

constexpr Part point(int shown) {
    return {Part::Point, shown - 1};
}
constexpr Part kBar{Part::Bar, 0};
constexpr Part die(int i) {
    return {Part::Die, i};
}

// The top row reads 13..24 from the left, the bottom row 12..1.
TEST(KeyCursor, StepsInReadingOrder) {
    struct Case {
        Part from;
        Key key;
        Part to;
    };
    const Case cases[] = {
        {point(13), Key::Right, point(14)},  {point(24), Key::Right, point(13)},  // wraps
        {point(13), Key::Left, point(24)},   {point(12), Key::Left, point(1)},
        {point(1), Key::Right, point(12)},   {point(7), Key::Right, point(6)},
        {point(18), Key::Down, point(7)},    {point(3), Key::Up, point(22)},
        {point(22), Key::Up, point(22)},     {point(3), Key::Down, point(3)},
        {point(17), Key::Home, point(13)},   {point(17), Key::End, point(24)},
        {point(5), Key::Home, point(12)},    {point(5), Key::End, point(1)},
        {point(24), Key::Next, point(12)},   {point(1), Key::Next, kBar},
        {kBar, Key::Next, die(0)},           {die(1), Key::Next, point(13)},
        {point(13), Key::Previous, die(1)},  {point(12), Key::Previous, point(24)},
        {point(9), Key::Bar, kBar},          {kBar, Key::Left, point(7)},
        {kBar, Key::Right, point(6)},        {kBar, Key::Up, point(18)},
        {point(9), Key::Dice, die(0)},       {die(0), Key::Dice, die(1)},
        {die(1), Key::Dice, die(0)},         {die(0), Key::Down, die(1)},
        {die(1), Key::Up, die(0)},           {die(0), Key::Left, point(24)},
        {die(1), Key::Left, point(1)},       {die(1), Key::Home, point(13)},
        {point(9), Key::Activate, point(9)}, {point(9), Key::Pass, point(9)},
    };
    for (const Case& c : cases) {
        const Part got = step(c.from, c.key);
        EXPECT_TRUE(got == c.to) << "from " << int(c.from.kind) << ":" << c.from.index << " key "
                                 << int(c.key) << " gave " << int(got.kind) << ":" << got.index;
    }
    // Next visits every part once before it comes back.
    Part s = point(13);
    for (int n = 1; n < 27; ++n) {
        s = step(s, Key::Next);
        EXPECT_FALSE(s == point(13)) << n;
    }
    EXPECT_TRUE(step(s, Key::Next) == point(13));
}

int outlined(const MainForm& f) {
    for (int k = 0; k < kPoints; ++k)
        if (f.model().Shape1[k].visible) return k + 1;  // as shown
    return 0;
}

constexpr const char* kMine = "0:2 11:5 16:3 18:5";
constexpr const char* kComs = "0:2 11:5 16:3 18:5";

class KeysTest : public GameTest {};

// From the starting position with 3 and 5 to play (or a checker on the bar): the keys, where
// the cursor ends, the outline it shows and what the game did.
TEST_F(KeysTest, KeysActAsTheMouseOnWhatTheCursorIsOn) {
    struct Case {
        const char* name;
        int bar;
        std::vector<Key> keys;
        Part cursor;
        int outline;  // shown point, 0 for none
        const char* label1;
        const char* label2;
        const char* sound;
        int d0;
    };
    using K = Key;
    const Case cases[] = {
        {"over point 1", 0, {K::Down, K::End}, point(1), 4, "", "You can move 3 steps.", "", 3},
        {"over COM's point",
         0,
         {K::Down, K::End, K::Up},
         point(24),
         0,
         "",
         "You can move 3 steps.",
         "",
         3},
        {"a move",
         0,
         {K::Down, K::End, K::Activate},
         point(1),
         4,
         "You moved  1 to  4",
         "You can move 5 steps.",
         "sound kati.wav",
         5},
        {"refused",
         0,
         {K::Dice, K::Activate, K::Down, K::End, K::Activate},
         point(1),
         6,
         "",
         "You can not move it !!",
         "sound mistake.wav",
         5},
        {"exchange", 0, {K::Dice, K::Activate}, die(0), 0, "", "You can move 5 steps.", "", 5},
        {"the lower die too",
         0,
         {K::Dice, K::Dice, K::Activate},
         die(1),
         0,
         "",
         "You can move 5 steps.",
         "",
         5},
        {"pass", 0, {K::Pass}, point(13), 0, "Rolling Dice.", "COMS TURN", "", 3},
        {"bar", 1, {K::Bar}, kBar, 3, "", "You can move 3 steps.", "", 3},
        {"board closed by the bar",
         1,
         {K::Down, K::End, K::Activate},
         point(1),
         0,
         "",
         "You can move 3 steps.",
         "",
         3},
        {"entry",
         1,
         {K::Bar, K::Activate},
         kBar,
         3,
         "You moved DOWN  to  3",
         "You can move 5 steps.",
         "sound kati.wav",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerTurn(kMine, kComs, 3, 5);
        changePosition([&](Position& p) {
            p.myBar = c.bar;
            p.mine.counts[0] = static_cast<int16_t>(p.mine.counts[0] - c.bar);
        });
        MainModel& window = FormProbe::window(f);
        window.Label1.text.clear();
        window.cursor = {};
        for (Shape& s : window.Shape1)
            s.visible = false;
        for (Key k : c.keys)
            ASSERT_TRUE(pf.press({k}));
        EXPECT_TRUE(f.model().cursor.at == c.cursor) << f.model().cursor.at.index;
        EXPECT_TRUE(f.model().cursor.used);
        EXPECT_EQ(outlined(f), c.outline);
        EXPECT_EQ(f.model().Label1.text, c.label1);
        EXPECT_EQ(f.model().Label2.text, c.label2);
        if (*c.sound)
            EXPECT_GT(pf.count(c.sound), 0);
        else
            EXPECT_EQ(pf.count("sound kati.wav") + pf.count("sound mistake.wav"), 0);
        EXPECT_EQ(st.diceMoves[0], c.d0);
    }
}

// Keys and the mouse move the one landing outline: each hides the last before it shows one.
TEST_F(KeysTest, MouseAndKeysShareOneOutline) {
    playerTurn(kMine, kComs, 3, 5);
    auto shown = [&] {
        int n = 0;
        for (const Shape& s : f.model().Shape1)
            n += s.visible;
        return n;
    };
    struct Step {
        Event e;
        int outline;
    };
    const Step steps[] = {
        {Event::key(Key::Down), 15},                      // point 12 -> 15
        {Event::key(Key::End), 4},                        // point 1 -> 4
        {Event::mouseMove(Control::PLACE, 20 * 16), 20},  // point 17 -> 20
        {Event::key(Key::Left), 0},                       // point 2 holds none
        {Event::mouseMove(Control::PLACE, 3), 4},         // point 1 -> 4
        {Event::key(Key::Home), 15},                      // point 12 -> 15
        {Event::mouseMove(Control::PLACE, 20 * 5), 0},    // COM's point 6
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(pf.send(s.e));
        EXPECT_EQ(outlined(f), s.outline);
        EXPECT_EQ(shown(), s.outline ? 1 : 0);
    }
}

// Off the player's turn a key moves the cursor, and does what the mouse would do there: no
// outline, no move.
TEST_F(KeysTest, WhileComPlaysKeysMoveNothing) {
    playerTurn(kMine, kComs, 3, 5);
    ASSERT_TRUE(pf.press({Key::Pass}));  // COM's turn begins
    const GameState before = st;
    ASSERT_TRUE(pf.press({Key::Down, Key::End, Key::Activate, Key::Bar, Key::Activate}));
    EXPECT_TRUE(f.model().cursor.at == kBar);
    EXPECT_EQ(outlined(f), 0);
    EXPECT_EQ(st, before);
}

// A key pressed while the game pauses waits for the next pass of events and is judged there:
// Enter pressed while a borne-off checker travels bears off the next one in the pass that
// follows the bear-off, as a click would.
TEST_F(KeysTest, KeyInAPauseIsJudgedAtTheNextPass) {
    playerTurn("20:2 23:13", "23:15", 6, 4);
    ASSERT_TRUE(pf.press({Key::Up, Key::End, Key::Left, Key::Left, Key::Left}));  // point 21
    const int64_t t0 = pf.now;
    pf.at(t0 + 2 * 350 + 100, Event::key(Key::Activate));  // inside the third step's pause
    ASSERT_TRUE(pf.press({Key::Activate}));
    EXPECT_EQ(st.myOff, 2);
    EXPECT_EQ(st.myBoard[20], 0);
    std::vector<int64_t> steps;  // the two travels, the second from the pass after the pause
    for (const auto& c : pf.calls)
        if (c.what == "sound kati.wav") steps.push_back(c.at - t0);
    EXPECT_EQ(steps, (std::vector<int64_t>{0, 350, 700, 1050, 1400, 1750}));
    // A key held in a travel is judged where the travel still runs: the key does nothing.
    playerTurn("10:2 23:13", "23:15", 3, 4);
    ASSERT_TRUE(pf.press({Key::Down, Key::Home, Key::Right}));  // point 11
    pf.at(pf.now + 100, Event::key(Key::Activate));
    ASSERT_TRUE(pf.press({Key::Activate}));
    pf.runFor(1000);
    EXPECT_EQ(st.myBoard[10], 1);
    EXPECT_EQ(st.movesLeft, 1);
}

// What a screen reader is told about each part, from what the window shows.
TEST_F(KeysTest, PartsAreNamedByWhatTheyShow) {
    const TextSetScope english(Language::English);  // the words of the messages
    EXPECT_EQ(boardName(f.model()), texts().a11yTitleHint);
    playerTurn({.mine = "0:1 3:2", .coms = "22:1 10:3", .comBar = 1, .dice = {3, 5}});  // 10 off
    EXPECT_EQ(boardName(f.model()), "Board");
    const std::pair<Part, const char*> cases[] = {
        {{Part::Point, 0}, "Point 1: 1 of your checkers"},
        {{Part::Point, 3}, "Point 4: 2 of your checkers"},
        {{Part::Point, 1}, "Point 2: 1 COM checker"},
        {{Part::Point, 13}, "Point 14: 3 COM checkers"},
        {{Part::Point, 2}, "Point 3: empty"},
        {{Part::Bar, 0}, "Your bar: empty"},
        {{Part::ComBar, 0}, "COM's bar: 1 checker"},
        {{Part::YourTray, 0}, "Your tray: 12 checkers"},
        {{Part::ComTray, 0}, "COM's tray: 10 checkers"},
        {{Part::Die, 0}, "Die: 3"},
        {{Part::Die, 1}, "Die: 5"},
        {{Part::Label, 1}, "You can move 3 steps."},
    };
    for (const auto& [part, name] : cases)
        EXPECT_EQ(partName(f.model(), part), name);
}

// Events on a slot outside its array reach no handler.
TEST_F(KeysTest, SlotsOutsideTheirArraysDoNothing) {
    playerTurn({.mine = "0:2", .coms = "0:2", .myBar = 1, .dice = {3, 5}});
    const GameState before = st;
    for (const Event& e :
         {Event::click(Control::MED, kSideSlots), Event::click(Control::MED, -1),
          Event::click(Control::DICE, kDiceSlots), Event::click(Control::PLACE, kPlaceSlots)})
        pf.send(e);
    EXPECT_EQ(st.myBar, before.myBar);
    EXPECT_EQ(st.diceMoves, before.diceMoves);
    EXPECT_TRUE(pf.calls.empty());
}

// The one mapping between the board's parts and the layout's slots: a part's events arrive on
// its slot, and every slot belongs to its part.
TEST(Parts, OneMappingToTheSlots) {
    const std::vector<Part>& parts = boardParts();
    for (size_t n = 0; n < parts.size(); ++n) {
        const Part p = parts[n];
        EXPECT_EQ(partIndex(p), static_cast<int>(n));
        if (clickable(p))
            EXPECT_EQ(partAt(slotOf(p)), p) << n;
        else
            EXPECT_EQ(slotOf(p).control, Control::None) << n;
    }
    struct Case {
        Slot slot;
        std::optional<Part> part;
    };
    const Case cases[] = {
        {{Control::PLACE, 0}, point(1)},
        {{Control::PLACE, 19}, point(1)},
        {{Control::PLACE, 20}, point(2)},
        {{Control::PLACE, 479}, point(24)},
        {{Control::PLACE, 480}, std::nullopt},
        {{Control::PLACE, -1}, std::nullopt},
        {{Control::MED, 0}, kBar},
        {{Control::MED, 19}, kBar},
        {{Control::MED, 20}, std::nullopt},
        {{Control::DICE, 1}, die(1)},
        {{Control::DICE, 3}, die(3)},
        {{Control::DICE, 4}, std::nullopt},
        {{Control::None, 0}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(partAt(c.slot), c.part) << int(c.slot.control) << ":" << c.slot.index;
    EXPECT_EQ(slotOf(point(6)), (Slot{Control::PLACE, 100}));
    EXPECT_EQ(slotOf(kBar), (Slot{Control::MED, 0}));
    EXPECT_EQ(slotOf(die(1)), (Slot{Control::DICE, 1}));
}

// The focused part says what Enter does there, and only where the window shows it: a landing
// where a move can land, a blocked target as blocked, what a die does.
TEST_F(KeysTest, FocusTellsWhatEnterDoes) {
    const TextSetScope english(Language::English);
    const std::vector<Key> point1{Key::Down, Key::End}, point2{Key::Down, Key::End, Key::Left},
        bar{Key::Bar}, die{Key::Bar, Key::Dice};
    struct Case {
        Position at;
        std::vector<Key> keys;
        const char* hint;
    };
    const Case cases[] = {
        {{.mine = "0:2", .coms = "20:1", .dice = {3, 5}},
         point1,
         "A move from here lands on point 4."},
        {{.mine = "0:2", .coms = "20:2", .dice = {3, 5}},
         point1,
         "Point 4 is blocked: COM holds it."},
        {{.mine = "0:2", .coms = "20:1", .dice = {3, 5}}, point2, ""},  // none of the player's
        {{.mine = "20:2", .coms = "0:2", .dice = {5, 3}},
         {Key::Up, Key::Home, Key::Right},
         ""},  // point 14's move would leave the board: no landing
        {{.mine = "0:2", .coms = "21:1", .myBar = 1, .dice = {3, 5}},
         bar,
         "A checker from the bar enters on point 3."},
        {{.mine = "0:2", .coms = "21:2", .myBar = 1, .dice = {3, 5}},
         bar,
         "Entry on point 3 is blocked: COM holds it."},
        {{.mine = "0:2", .coms = "21:2", .dice = {3, 5}}, bar, ""},  // nothing on the bar
        {{.mine = "0:2", .coms = "0:2", .dice = {3, 5}}, die, "Enter exchanges the dice."},
        {{.mine = "0:2", .coms = "0:2", .dice = {3, 5}, .moves = 1},
         die,
         "Enter does nothing here now."},
        {{.mine = "0:2", .coms = "0:2", .dice = {3, 5}, .turn = ComTurn},
         die,
         "Enter does nothing here now."},
        {{.mine = "0:2", .coms = "0:2", .dice = {3, 5}, .rolling = TimerId::Timer3},
         die,
         "Enter does nothing here now."},
    };
    for (const Case& c : cases) {
        playerTurn(c.at);
        for (Key k : c.keys)
            pf.send(Event::key(k));
        EXPECT_EQ(focusHint(f.model()), c.hint) << c.hint;
    }
    // While the player's checker travels, a click on a die does nothing.
    playerTurn({.mine = "0:2", .coms = "0:2", .dice = {3, 5}});
    for (Key k : die)
        pf.send(Event::key(k));
    FormProbe::window(f).MM[2].visible = true;
    EXPECT_EQ(focusHint(f.model()), "Enter does nothing here now.");
    // In COM's turn the moves-left label is hidden, and so is its stale text from a reader.
    playerTurn({.mine = "0:2", .coms = "0:2", .dice = {3, 5}, .turn = ComTurn});
    ASSERT_FALSE(f.model().Label3.visible);
    ASSERT_FALSE(f.model().Label3.text.empty());
    EXPECT_EQ(partName(f.model(), {Part::Label, 2}), "");
}

// The same input at the same times, once as the mouse gives it and once as keys: both games
// end alike, through COM's turns, its pauses and the travelling checkers.
TEST(KeysAndMouse, SameGameFromTheSameInput) {
    VirtualPlatform mouse, keys;
    startedGame(mouse);
    startedGame(keys);
    Part cursor;
    const Key script[] = {Key::Down, Key::End,      Key::Activate, Key::Activate,
                          Key::Left, Key::Activate, Key::Up,       Key::Activate,
                          Key::Bar,  Key::Activate, Key::Dice,     Key::Activate,
                          Key::Pass, Key::Right,    Key::Activate};
    int64_t t = mouse.now;
    for (int round = 0; round < 40; ++round) {
        for (Key k : script) {
            t += 137;  // lands in rolls, pauses and travels alike
            keys.at(t, Event::key(k));
            if (k == Key::Pass) {
                mouse.at(t, Event::dblClick(Control::DICE, 0));
            } else if (k == Key::Activate) {
                const Control c = cursor.kind == Part::Point ? Control::PLACE
                                  : cursor.kind == Part::Bar ? Control::MED
                                                             : Control::DICE;
                mouse.at(t, Event::click(
                                c, cursor.kind == Part::Point ? 20 * cursor.index : cursor.index));
            } else {
                cursor = step(cursor, k);
                if (cursor.kind == Part::Point)
                    mouse.at(t, Event::mouseMove(Control::PLACE, 20 * cursor.index + 7));
                else if (cursor.kind == Part::Bar)
                    mouse.at(t, Event::mouseMove(Control::MED, 11));
            }
        }
    }
    const bool mouseRuns = mouse.runUntil(t + 30'000);
    const bool keysRun = keys.runUntil(t + 30'000);
    EXPECT_EQ(mouseRuns, keysRun);
    ASSERT_EQ(mouse.calls.size(), keys.calls.size());
    for (size_t i = 0; i < mouse.calls.size(); ++i) {
        EXPECT_EQ(mouse.calls[i].at, keys.calls[i].at) << i;
        EXPECT_EQ(mouse.calls[i].what, keys.calls[i].what) << i;
    }
    if (!mouseRuns) return;
    EXPECT_EQ(mouse.form().state(), keys.form().state());
    EXPECT_GT(mouse.count("sound kati.wav"), 20);  // the script really played
    for (int k = 0; k < kPoints; ++k)
        EXPECT_EQ(mouse.form().model().Shape1[k].visible, keys.form().model().Shape1[k].visible);
}

// The keys that take the cursor from where it is to a spot: off the rows first, then the row,
// then along it.
std::vector<Key> keysTo(Part from, Part to) {
    if (to.kind == Part::Bar) return {Key::Bar};
    if (to.kind == Part::Die) {
        if (from == to) return {};
        if (from.kind == Part::Die) return {Key::Dice};
        return to.index == 0 ? std::vector<Key>{Key::Dice} : std::vector<Key>{Key::Dice, Key::Dice};
    }
    std::vector<Key> ks;
    if (from.kind != Part::Point) ks.push_back(Key::Left);
    const bool top = to.index >= 12;
    ks.push_back(top ? Key::Up : Key::Down);
    ks.push_back(Key::Home);
    const int column = top ? to.index - 12 : 11 - to.index;
    for (int c = 0; c < column; ++c)
        ks.push_back(Key::Right);
    return ks;
}

// The player's choice for a key-driven game: enter, else move the rearmost checker that can
// move, else try the other die, else pass.
Part choose(const GameState& s, bool& pass) {
    pass = false;
    const int d0 = s.diceMoves[0], d1 = s.diceMoves[1];
    const bool mayExchange = s.movesLeft == 2 && d0 != d1;
    auto canMove = [&](int p, int d) {
        if (s.myBoard[p] <= 0) return false;
        return p + d <= 23 ? s.comBoard[mirror(p + d)] < 2 : s.myCanBearOff == 1;
    };
    if (s.myBar > 0) {
        if (s.comBoard[24 - d0] < 2) return kBar;
        if (mayExchange && s.comBoard[24 - d1] < 2) return die(0);
    } else {
        for (int p = 0; p < 24; ++p)
            if (canMove(p, d0)) return {Part::Point, p};
        for (int p = 0; mayExchange && p < 24; ++p)
            if (canMove(p, d1)) return die(1);
    }
    pass = true;
    return {};
}

TEST(KeysAndMouse, WholeGameByKeysAlone) {
    VirtualPlatform pf;
    pf.start();
    std::vector<Event> sent;
    bool alive = pf.send(Event::command(MenuId::mnuNew));
    while (alive && pf.now < 3'600'000) {
        alive = pf.runFor(300);
        MainForm& f = pf.form();
        if (!alive || f.phase() != Phase::PlayerMoves) continue;
        bool pass = false;
        const Part target = choose(f.state(), pass);
        std::vector<Key> ks =
            pass ? std::vector<Key>{Key::Pass} : keysTo(f.model().cursor.at, target);
        if (!pass) ks.push_back(Key::Activate);
        for (Key k : ks)
            if (alive) alive = pf.press({k});
        EXPECT_TRUE(pass || !alive || f.model().cursor.at == target);
    }
    ASSERT_FALSE(alive) << "no end after an hour of play";
    EXPECT_EQ(pf.restarts, 1);
    const std::string winner = pf.form().model().Label2.text;
    EXPECT_TRUE(winner == texts().youWin || winner == texts().comWins) << winner;
    EXPECT_EQ(winner, texts().youWin);  // this seed's game goes to the keys
}

}  // namespace
}  // namespace tavorin::test
