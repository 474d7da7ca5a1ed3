// What the screen reader is given as a game goes on: every message in order, none lost when COM
// moves fast, hits on both sides, COM's blocked entries and dice it cannot play, refusals with
// their reasons, and the review keys' answers, in the three sets of texts.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "io/SavedGame.h"
#include "support/Fixture.h"
#include "support/TextSet.h"

namespace tavorin::test {
namespace {

using Sentences = std::vector<std::string>;

// Test fixture for spoken output: mark_ counts the entries of pf.said already returned, so heard()
// yields only newer sentences. The roll helpers queue the same pair for every tick so a roll ends
// on the dice asked for.
class VoiceTest : public GameTest {
protected:
    // What the screen reader was given since the last call.
    Sentences heard() {
        Sentences s;
        // Only the sentence text is collected here; the time stored with each entry is checked
        // directly in one test below.
        for (size_t i = mark_; i < pf.said.size(); ++i)
            s.push_back(pf.said[i].sentence);
        // Moving the mark makes the next call start after these sentences.
        mark_ = pf.said.size();
        return s;
    }
    // Drops everything said so far, so that only the step under test is compared.
    void forget() { heard(); }
    // The player passes; COM's roll ends on d1, d2 and its whole turn runs.
    void comRollsOn(int d1, int d2) {
        // Every tick of the roll gets the same pair, so the roll ends on d1, d2 whichever tick
        // fixes it.
        for (int t = 0; t < 6; ++t)
            pf.queueDice({d1, d2});
        // The double click on a die is the pass that starts COM's roll.
        pf.send(Event::dblClick(Control::DICE, 0));
        pf.runFor(6 * 300);
    }
    // The player's roll, after COM's turn, ends on d1, d2.
    void playerRollsOn(int d1, int d2) {
        for (int t = 0; t < 6; ++t)
            pf.queueDice({d1, d2});
        pf.runFor(7 * 300);
    }
    // Returns whatever pf.send returns for the key event.
    bool press(Key k) { return pf.send(Event::key(k)); }

    // A click in the player's turn at a position, and what the listener is told of it.
    struct ClickCase {
        // Label printed beside a failing case.
        const char* what;
        // Position that playerTurn sets up before the click.
        Position at;
        Event click;
        Sentences said;
    };
    // Taking the array by reference keeps N, so every table is walked whole.
    template <size_t N>
    void expectHeard(const ClickCase (&cases)[N]) {
        for (const ClickCase& c : cases) {
            playerTurn(c.at);
            // Whatever setting up the position said is dropped, so only the click's answer is
            // compared.
            forget();
            pf.send(c.click);
            EXPECT_EQ(heard(), c.said) << c.what;
        }
    }

private:
    // Starts at 0, so the first heard() returns everything said since the fixture began; the
    // start-up message test relies on this.
    size_t mark_ = 0;
};

class EnglishVoiceTest : public VoiceTest {
    // Switches to the English texts for as long as the fixture exists.
    TextSetScope english_{Language::English};
};

TEST_F(EnglishVoiceTest, TheOpeningRollTellsBothDiceAndWhoBegins) {
    forget();
    // COM begins: it plays the two opening dice, then the player's first roll.
    pf.queueDice({3, 3});  // a tie is rolled again
    // The game is decided 2 to 5, so COM begins; its 2 goes from point 8 to 6 and its 5 from 13 to
    // 8.
    startedGame(pf, 2, 5);
    // A double 4 gives the player 4 moves, as the last expected sentence says.
    playerRollsOn(4, 4);
    EXPECT_EQ(
        heard(),
        (Sentences{"Arrow keys, Home, End and Tab move over the board, B goes to the bar and D "
                   "to the dice; Enter or Space plays there, P passes. R repeats the last "
                   "message, C tells COM's last turn, T the dice and the moves left, S the "
                   "position and the pip counts, H these keys.",
                   "Opening roll: you 2, COM 5. COM begins.", "COM moved from point 8 to 6.",
                   "COM moved from point 13 to 8.", "Rolling the dice.",
                   "Your turn. You rolled 4 and 4. You have 4 moves. You can move 4 steps."}));
    press(Key::ComTurn);  // COM's opening is its last turn
    EXPECT_EQ(heard(), Sentences{"COM rolled 2 and 5: 8 to 6, 13 to 8."});
}

TEST_F(EnglishVoiceTest, ThePlayerBeginning) {
    forget();
    // The player wins the opening 6 to 1.
    newGameDecidedBy(6, 1);
    const Sentences s = heard();
    // The first of the two sentences is the key help given at the start of a game.
    ASSERT_EQ(s.size(), 2u);
    // Since the player begins, the first move's length is told in the same sentence as the opening
    // result.
    EXPECT_EQ(s[1], "Opening roll: you 6, COM 1. You play first. You can move 6 steps.");
}

// A game opened from a file starts like a new one: the keys once, then the player's roll.
TEST_F(EnglishVoiceTest, AnOpenedGameSaysTheKeysThenTheRoll) {
    // Both sides at the starting board, with dice 3 and 4 stored in the file.
    GameState saved = position(kStartingBoard, kStartingBoard);
    saved.diceMoves = {3, 4, 0, 0};
    // The process id keeps this temporary name apart from other runs that use the same temp
    // folder.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tavorin-voice-" + std::to_string(::getpid()) + ".kif"))
                                 .string();
    std::ofstream(path, std::ios::binary) << formatSavedGame(saved);
    // The file dialog answers with this path when Open asks.
    pf.dialogAnswers = {path};
    forget();
    command(MenuId::mnuOpen);
    // Open has already read the file, so it can be removed here.
    std::remove(path.c_str());
    playerRollsOn(2, 1);
    const Sentences s = heard();
    ASSERT_EQ(s.size(), 2u);
    // rfind from position 0 is a prefix test: the first sentence is the key help.
    EXPECT_EQ(s[0].rfind("Arrow keys,", 0), 0u) << s[0];
    // The stored 3 and 4 are not told; the fresh roll of 2 and 1 is.
    EXPECT_EQ(s[1], "Your turn. You rolled 2 and 1. You have 2 moves. You can move 2 steps.");
}

// The player's moves, each told before its checker travels, then what comes next.
TEST_F(EnglishVoiceTest, MovesEntriesAndBearOffs) {
    // PLACE index 20 × i is the player's board index i, told as point i + 1 (20 × 11 is point 12).
    // COM's index j is told as point 24 − j, so COM's 20 is point 4 and its 21 is point 3.
    const ClickCase cases[] = {
        {"a move that hits",
         {.mine = "0:2 11:5 16:3 18:5", .coms = "20:1 11:5 16:3 18:5", .dice = {3, 5}},
         Event::click(Control::PLACE, 0),
         {"You moved from point 1 to 4. It hit COM's checker: it is on COM's bar.",
          "You can move 5 steps."}},
        {"the last move hands over",
         {.mine = "0:2 11:5 16:3 18:5", .coms = "0:2", .dice = {5, 0}, .moves = 1},
         Event::click(Control::PLACE, 20 * 11),
         {"You moved from point 12 to 17.", "Rolling the dice."}},
        {"an entry that hits",
         {.mine = "11:5", .coms = "21:1", .myBar = 2, .dice = {3, 5}},
         Event::click(Control::MED, 0),
         {"You entered on point 3. It hit COM's checker: it is on COM's bar.",
          "You can move 5 steps."}},
        {"a bear-off",
         {.mine = "20:2 23:1", .coms = "0:2", .dice = {1, 4}},
         Event::click(Control::PLACE, 20 * 23),
         {"One of yours is borne off! It left point 24.", "You can move 4 steps."}},
        {"the exchange of the dice",
         {.mine = "0:2", .coms = "0:2", .dice = {3, 5}},
         Event::click(Control::DICE, 1),
         {"You can move 5 steps."}},
        {"a pass",
         {.mine = "0:2", .coms = "0:2", .dice = {3, 5}},
         Event::dblClick(Control::DICE, 0),
         {"Rolling the dice. COM's turn."}},
    };
    expectHeard(cases);
}

TEST_F(EnglishVoiceTest, RefusalsTellTheirReason) {
    // Each refusal states its reason in one sentence. In the row "the target the last point",
    // point 21 plus 3 reaches point 24, where COM's checkers stand. In the row "a bear-off before
    // all are home", a checker still stands on point 1.
    const ClickCase cases[] = {
        {"no checker there",
         {.mine = "0:2", .coms = "0:2", .dice = {3, 5}},
         Event::click(Control::PLACE, 20 * 1),
         {"You cannot move that checker! Point 2 holds none of your checkers."}},
        {"the target held",
         {.mine = "0:2", .coms = "20:2", .dice = {3, 5}},
         Event::click(Control::PLACE, 0),
         {"You cannot move that checker! Point 4 is held by COM."}},
        {"the target the last point",
         {.mine = "20:2", .coms = "0:2", .dice = {3, 5}},
         Event::click(Control::PLACE, 20 * 20),
         {"You cannot move that checker! Point 24 is held by COM."}},
        {"a bear-off before all are home",
         {.mine = "0:1 20:14", .coms = "0:2", .dice = {5, 3}},
         Event::click(Control::PLACE, 20 * 20),
         {"You cannot move that checker! Not all your checkers are home yet."}},
        {"a checker on the bar",
         {.mine = "0:2", .coms = "0:2", .myBar = 1, .dice = {3, 5}},
         Event::click(Control::PLACE, 0),
         {"A checker is on your bar: enter it first."}},
        {"an entry blocked",
         {.mine = "0:2", .coms = "21:2", .myBar = 1, .dice = {3, 5}},
         Event::click(Control::MED, 0),
         {"You cannot move that checker! Point 3 is held by COM."}},
        {"the last entry blocked",
         {.mine = "0:2", .coms = "21:2", .myBar = 1, .dice = {3, 0}, .moves = 1},
         Event::click(Control::MED, 0),
         {"You cannot move that checker! Point 3 is held by COM. Your dice roll again."}},
    };
    expectHeard(cases);
}

// COM's turn in one go, every move told, also those a sighted player sees as nothing moving.
TEST_F(EnglishVoiceTest, ComsTurnMoveByMove) {
    // Each row also holds the C key's answer, which joins the whole turn into one summary.
    struct Case {
        const char* what;
        Position at;
        int d1, d2;
        Sentences said;
        const char* review;  // the C key's answer after it
    };
    // With COM's checkers on 24, a 6 and a 5 reach 18 and 19, both held in "no move at all". In
    // the last row COM's pair on point 6 would land on 3 and 4, both held, and neither die bears
    // off.
    const Case cases[] = {
        {"a hit",
         {.mine = "17:1 20:14", .coms = "0:15"},
         6,
         3,
         {"Rolling the dice. COM's turn.", "COM rolled 6 and 3.",
          "COM moved from point 24 to 18. It hit your checker: it is on your bar.",
          "COM moved from point 18 to 15.", "Rolling the dice."},
         "COM rolled 6 and 3: 24 to 18, hitting your checker, 18 to 15."},
        {"a blocked entry",
         {.mine = "18:2 20:13", .coms = "0:14", .comBar = 1},
         6,
         5,
         {"Rolling the dice. COM's turn.", "COM rolled 6 and 5.",
          "COM cannot enter on point 19: you hold it.", "Rolling the dice."},
         "COM rolled 6 and 5: blocked on 19."},
        {"an entry that hits",
         {.mine = "18:1 20:14", .coms = "0:14", .comBar = 1},
         6,
         5,
         {"Rolling the dice. COM's turn.", "COM rolled 6 and 5.",
          "COM entered on point 19. It hit your checker: it is on your bar.",
          "COM moved from point 24 to 19.", "Rolling the dice."},
         "COM rolled 6 and 5: bar to 19, hitting your checker, 24 to 19."},
        {"the second entry blocked",
         {.mine = "19:2 20:13", .coms = "0:13", .comBar = 2},
         6,
         5,
         {"Rolling the dice. COM's turn.", "COM rolled 6 and 5.", "COM entered on point 19.",
          "COM cannot enter on point 20: you hold it.", "Rolling the dice."},
         "COM rolled 6 and 5: bar to 19, blocked on 20."},
        {"no move at all",
         {.mine = "17:2 18:2 20:11", .coms = "0:15"},
         6,
         5,
         {"Rolling the dice. COM's turn.", "COM rolled 6 and 5.", "COM has no move with 6.",
          "COM has no move with 5.", "Rolling the dice."},
         "COM rolled 6 and 5: no move with 6, no move with 5."},
        {"all home, nothing to bear off or move",
         {.mine = "0:11 2:2 3:2", .coms = "18:2"},
         3,
         2,
         {"Rolling the dice. COM's turn.", "COM rolled 3 and 2.", "COM has no move with 3.",
          "COM has no move with 2.", "Rolling the dice."},
         "COM rolled 3 and 2: no move with 3, no move with 2."},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh player's turn at its own position.
        playerTurn(c.at);
        forget();
        // Runs the pass, COM's roll ending on the row's dice, and COM's whole turn.
        comRollsOn(c.d1, c.d2);
        EXPECT_EQ(heard(), c.said) << c.what;
        // C then gives the turn as one summary.
        press(Key::ComTurn);
        EXPECT_EQ(heard(), Sentences{c.review}) << c.what;
        pf.send(Event::command(MenuId::menCansel));  // stops the player's roll for the next row
        pf.runFor(6 * 300);
    }
}

TEST_F(EnglishVoiceTest, TheEndOfEitherSide) {
    // One checker is left on point 24, with a 1 to bear it off.
    playerTurn({.mine = "23:1", .coms = "0:2", .dice = {1, 4}});
    forget();
    // Repeat is scheduled 1000 ms later, inside the pause after the win, so the win message is
    // heard a second time.
    pf.at(pf.now + 1000, Event::key(Key::Repeat));  // in the pause before the next game
    pf.send(Event::click(Control::PLACE, 20 * 23));
    EXPECT_EQ(heard(), (Sentences{"One of yours is borne off! It left point 24.",
                                  "Congratulations! You win! The next game starts in 5 seconds.",
                                  "Congratulations! You win! The next game starts in 5 seconds."}));
}

TEST_F(EnglishVoiceTest, ComsLastBearOffThenItsWin) {
    // COM's only checker stands on point 1 (index 23), so either die bears it off.
    playerTurn({.mine = "0:2", .coms = "23:1"});
    forget();
    comRollsOn(2, 1);
    const Sentences s = heard();
    ASSERT_GE(s.size(), 2u);
    // The bear-off is told just before the result.
    EXPECT_EQ(s[s.size() - 2], "COM bore off from point 1.");
    EXPECT_EQ(s.back(), "Game over. COM wins! The next game starts in 5 seconds.");
}

TEST_F(EnglishVoiceTest, ReviewKeys) {
    // The player has 15 − 2 − 3 − 1 = 9 checkers borne off.
    playerTurn(
        {.mine = "0:2 5:3", .coms = "0:1", .myBar = 1, .comBar = 1, .comOff = 13, .dice = {3, 5}});
    forget();
    press(Key::ComTurn);
    press(Key::DiceState);
    press(Key::Position);
    press(Key::Help);
    // Pip counts: the player has 2 × 24 + 3 × 19 + 25 for the bar = 130; COM has 24 + 25 for the
    // bar = 49.
    EXPECT_EQ(heard(),
              (Sentences{"COM has not played yet.",
                         "Dice: 3 and 5. 2 moves left. The next move plays the 3.",
                         "Your checkers: 2 on 1, 3 on 6. COM's checkers: 1 on 24. On the bar: you "
                         "1, COM 1. Borne off: you 9, COM 13. Pip count: you 130, COM 49.",
                         "Arrow keys, Home, End and Tab move over the board, B goes to the bar and "
                         "D to the dice; Enter or Space plays there, P passes. R repeats the last "
                         "message, C tells COM's last turn, T the dice and the moves left, S the "
                         "position and the pip counts, H these keys."}));
    // The repeat gives the last message of the game, not a review key's answer.
    pf.send(Event::click(Control::PLACE, 0));
    // The click above is refused because a checker is on the bar; the four review answers follow
    // it.
    for (Key k : {Key::ComTurn, Key::DiceState, Key::Position, Key::Help})
        press(k);
    // Drops the refusal and the review answers, so only R's answer is checked.
    forget();
    press(Key::Repeat);
    EXPECT_EQ(heard(), Sentences{"A checker is on your bar: enter it first."});
}

// A review key in one of COM's pauses answers at once, between COM's moves.
TEST_F(EnglishVoiceTest, ReviewKeysAnswerDuringComsPauses) {
    // COM's 6 and 3 go from 24 to 18, hitting, and then from 18 to 15.
    playerTurn({.mine = "17:1 20:14", .coms = "0:15"});
    for (int t = 0; t < 6; ++t)
        pf.queueDice({6, 3});
    pf.send(Event::dblClick(Control::DICE, 0));
    forget();
    // COM's turn begins after the six 300 ms ticks of its roll.
    const int64_t comStarts = pf.now + 6 * 300;
    pf.at(comStarts + 2500, Event::key(Key::DiceState));  // while the first move travels or rests
    pf.runFor(6 * 300 + 10'000);
    const Sentences s = heard();
    ASSERT_GE(s.size(), 4u);
    // The dice answer and COM's first move reach the listener as a single sentence.
    EXPECT_EQ(s[2], "Dice: 6 and 3. COM moved from point 24 to 18.");
    EXPECT_EQ(s[3], "COM moved from point 18 to 15.");
    // Every "Dice:" answer carries the time of the key press, not a time after COM's pause.
    for (const auto& said : pf.said) {
        if (said.sentence.rfind("Dice:", 0) == 0) {
            EXPECT_EQ(said.at, comStarts + 2500);
        }
    }
}

// The original set keeps its board English and speaks its own words; German speaks German.
TEST_F(VoiceTest, EachSetInItsOwnWords) {
    // One row for each set of texts, giving what the same steps say in it.
    struct Case {
        Language set;
        Sentences said;
    };
    // At start-up, what to do next.
    EXPECT_EQ(
        heard(),
        Sentences{"新規ゲーム (Ctrl+N) で始めるか、開く (Ctrl+O) で保存したゲームを続けます。"});
    // The Japanese row keeps the board's English phrases, such as YOUR TURN and You moved, beside
    // its own words.
    const Case cases[] = {
        {Language::Japanese,
         {"YOUR TURN. あなたの目は 3 と 5 です。 移動は 2 回です。 You can move 3 steps.",
          "サイコロ: 3 と 5。 残り 2 回。 次の移動は 3 の目です。",
          "You moved  1 to  4. COM の駒を打ちました: COM のバーにあります。",
          "You can move 5 steps.", "You can not move it !! ポイント 2 にあなたの駒はありません。"}},
        {Language::English,
         {"Your turn. You rolled 3 and 5. You have 2 moves. You can move 3 steps.",
          "Dice: 3 and 5. 2 moves left. The next move plays the 3.",
          "You moved from point 1 to 4. It hit COM's checker: it is on COM's bar.",
          "You can move 5 steps.",
          "You cannot move that checker! Point 2 holds none of your checkers."}},
        {Language::German,
         {"Du bist am Zug. Du hast 3 und 5 gewürfelt. Du hast 2 Züge. Du kannst 3 Felder ziehen.",
          "Würfel: 3 und 5. Noch 2 Züge. Der nächste Zug spielt die 3.",
          "Du ziehst von Feld 1 nach 4. Das schlägt einen Stein von COM: er steht auf der Bar von "
          "COM.",
          "Du kannst 5 Felder ziehen.",
          "Diesen Stein kannst du nicht ziehen! Auf Feld 2 steht kein Stein von dir."}},
    };
    for (const Case& c : cases) {
        // The chosen set lasts for this row only.
        const TextSetScope set(c.set);
        // COM cannot move; then the player's roll.
        playerTurn({.mine = "17:2 18:2 20:11", .coms = "0:15"});
        comRollsOn(6, 5);
        // COM's turn is dropped, so each row's sentences start with the player's roll.
        forget();
        playerRollsOn(3, 5);
        // A new position with dice 3 and 5 gives every set the same setup for the remaining
        // sentences.
        playerTurn({.mine = "0:2 11:5", .coms = "20:1", .dice = {3, 5}});
        press(Key::DiceState);
        // Moving from point 1 to 4 hits COM's single checker on point 4 (COM's index 20).
        pf.send(Event::click(Control::PLACE, 0));
        // Index 20 is point 2, which holds none of the player's checkers.
        pf.send(Event::click(Control::PLACE, 20 * 1));
        EXPECT_EQ(heard(), c.said);
    }
}

}  // namespace
}  // namespace tavorin::test
