// New Game, the opening roll, the player's roll, the dice and the hand-over.
#include "core/Texts.h"
#include "support/Fixture.h"

namespace tavorin::test {
namespace {

TEST_F(GameTest, NewGameSetsUpAndStartsTheOpeningRoll) {
    // New Game is offered only while no game runs, so a second New Game must not restart the roll.
    command(MenuId::mnuNew);
    // Each side's board string lists index:count pairs; 2+5+3+5 makes the 15 checkers that later
    // total() checks rely on.
    EXPECT_EQ(st.myBoard, points("0:2 11:5 16:3 18:5"));
    EXPECT_EQ(st.comBoard, points("0:2 11:5 16:3 18:5"));
    EXPECT_EQ(st.movesLeft, 2);
    EXPECT_TRUE(st.comBar.hasValue());
    EXPECT_FALSE(st.comOff.hasValue());
    // While a game runs, New and Open are greyed, and Save As and the hand-over item become
    // available.
    EXPECT_FALSE(f.model().item(MenuId::mnuNew).enabled);
    EXPECT_FALSE(f.model().item(MenuId::mnuOpen).enabled);
    EXPECT_TRUE(f.model().item(MenuId::mnuSaveAs).enabled);
    EXPECT_TRUE(f.model().item(MenuId::menCansel).enabled);
    EXPECT_TRUE(f.model().Label3.visible);
    EXPECT_EQ(f.model().Timer4.interval(), 100);
    // Timer1 drives the opening roll; in these tests each 300 ms of runFor is one of its ticks and
    // one dice sound.
    EXPECT_TRUE(f.model().Timer1.enabled());
    EXPECT_EQ(pf.count("sound dice.wav"), 0);  // New Game itself is silent
    pf.runFor(300);
    EXPECT_EQ(pf.count("sound dice.wav"), 1);
    const GameState before = st;
    command(MenuId::mnuNew);  // offered once a run
    // An unchanged rollTicks shows that the second New Game was ignored rather than restarting the
    // roll.
    EXPECT_EQ(st.rollTicks, before.rollTicks);
}

TEST_F(GameTest, OpeningRollNeverTiesAndThePlayerBegins) {
    command(MenuId::mnuNew);
    // One tick draws the tied 3,3 and then 6,1; with the five queued pairs, six ticks show 6 and
    // 1.
    pf.queueDice({3, 3, 6, 1});  // a tie is drawn again
    for (int t = 1; t < 6; ++t)
        pf.queueDice({6, 1});
    pf.runFor(6 * 300);
    // After six ticks the pair is on screen, but the title is still shown and nothing is decided.
    EXPECT_EQ(f.model().saiY.pic, Pic::Die6);
    EXPECT_EQ(f.model().saiC.pic, Pic::Die1);
    EXPECT_EQ(f.model().background, Pic::Title);
    pf.runFor(300);  // the seventh tick decides with the pair on screen
    EXPECT_EQ(pf.count("sound dice.wav"), 7);
    // The deciding tick stops Timer1, switches to the board, hides the opening die and gives the
    // player, whose 6 beats COM's 1, the first move.
    EXPECT_FALSE(f.model().Timer1.enabled());
    EXPECT_EQ(f.model().background, Pic::Board);
    EXPECT_FALSE(f.model().saiY.visible);
    EXPECT_EQ(f.model().Label1.text, texts().yourTurnFirst);
    // The first move uses the first die, the 6, and the label counts the two moves.
    EXPECT_EQ(f.model().Label2.text, "You can move 6 steps.");
    EXPECT_EQ(f.model().Label3.text, " 2 回");
    EXPECT_EQ(f.model().DICE[0].pic, Pic::Die6);
    EXPECT_EQ(f.model().DICE[1].pic, Pic::Die1);
    EXPECT_EQ(st.rollTicks, 6);
    EXPECT_EQ(st.turnState, PlayerTurn);
}

TEST_F(GameTest, ComWinsTheOpeningAndPlaysBothDice) {
    // The player has 2 and COM has 5, so COM begins and plays both opening dice before the
    // player's roll starts.
    newGameDecidedBy(2, 5);
    // The 2 and the 5 were played, each followed by a pause; then the player's roll runs.
    EXPECT_EQ(total(st.comBoard), 15);
    EXPECT_NE(st.comBoard, points("0:2 11:5 16:3 18:5"));
    // COM's turn records one 3000 ms sleep per move.
    EXPECT_EQ(pf.count("sleep 3000"), 2);
    EXPECT_EQ(f.model().Label1.text, texts().rollingDice);
    EXPECT_TRUE(f.model().Timer3.enabled());
    EXPECT_EQ(st.turnState, PlayerTurn);
    // rollTicks back at 0 with Timer3 on means the player's roll has just begun; diceMoves still
    // hold COM's 2 and 5.
    EXPECT_EQ(st.rollTicks, 0);
    EXPECT_EQ(st.diceMoves[0], 2);
    EXPECT_EQ(st.diceMoves[1], 5);
}

TEST_F(GameTest, PlayersRollRunsSixTicksAndFixesTheDice) {
    newGameDecidedBy(2, 5);
    pf.clearCalls();
    // Only the last of the six ticks fixes the dice, so five ticks of 1,2 followed by 3,3 leave 3
    // and 3.
    for (int t = 0; t < 5; ++t)
        pf.queueDice({1, 2});
    pf.queueDice({3, 3});
    pf.runFor(6 * 300);
    EXPECT_EQ(pf.count("sound dice.wav"), 6);
    EXPECT_FALSE(f.model().Timer3.enabled());
    EXPECT_EQ(f.model().Label1.text, texts().yourTurn);
    EXPECT_EQ(st.movesLeft, 4);  // a double
    EXPECT_EQ(f.model().Label3.text, " 4 回");
    EXPECT_EQ(st.diceMoves[0], 3);
    EXPECT_EQ(st.diceMoves[1], 3);
}

TEST_F(GameTest, ClickOnTheDiceExchangesThemOnlyBeforeTheFirstMove) {
    // The player's turn at the starting boards, with dice 6 and 2.
    playerTurn("0:2 11:5 16:3 18:5", "0:2 11:5 16:3 18:5", 6, 2);
    click(Control::DICE, 2);  // the empty third die answers like the others
    EXPECT_EQ(st.diceMoves[0], 2);
    EXPECT_EQ(f.model().Label2.text, "You can move 2 steps.");
    EXPECT_EQ(f.model().DICE[0].pic, Pic::Die2);
    // A second click swaps the dice back.
    click(Control::DICE, 0);
    EXPECT_EQ(st.diceMoves[0], 6);
    // Lowering moves from 2 to 1 stands for a move already made, so the click leaves the dice as
    // they are.
    changePosition([](Position& p) { p.moves = 1; });
    click(Control::DICE, 0);
    EXPECT_EQ(st.diceMoves[0], 6);
    // In COM's turn the click is refused, even with both moves left.
    changePosition([](Position& p) {
        p.moves = 2;
        p.turn = ComTurn;
    });
    click(Control::DICE, 0);
    EXPECT_EQ(st.diceMoves[0], 6);
}

TEST_F(GameTest, DoubleClickHandsTheTurnToCom) {
    playerTurn("0:2 11:5 16:3 18:5", "0:2 11:5 16:3 18:5", 6, 2, 1);
    // A double click on any die passes; COM's roll starts on Timer2 with two moves.
    pf.send(Event::dblClick(Control::DICE, 1));
    EXPECT_EQ(f.model().Label1.text, texts().rollingDice);
    EXPECT_EQ(f.model().Label2.text, texts().comsTurn);
    EXPECT_EQ(st.turnState, ComTurn);
    EXPECT_EQ(st.movesLeft, 2);
    EXPECT_TRUE(f.model().Timer2.enabled());
}

// The hand-over never starts a second turn beside a running one.
TEST_F(GameTest, HandOverIsIgnoredOrStopsTheRunningRoll) {
    command(MenuId::menCansel);  // greyed before a game
    pf.send(Event::dblClick(Control::DICE, 0));
    EXPECT_FALSE(f.model().Timer2.enabled());

    command(MenuId::mnuNew);
    pf.send(Event::dblClick(Control::DICE, 0));  // during the opening roll
    EXPECT_FALSE(f.model().Timer2.enabled());
    EXPECT_FALSE(f.model().Timer3.enabled());

    // Six ticks of 6,1 plus the deciding seventh (7 × 300 ms) leave the player to move.
    for (int t = 0; t < 6; ++t)
        pf.queueDice({6, 1});
    pf.runFor(7 * 300);
    ASSERT_EQ(st.turnState, PlayerTurn);
    // The hand-over in the player's turn starts COM's roll.
    command(MenuId::menCansel);
    EXPECT_TRUE(f.model().Timer2.enabled());
    pf.runFor(300);
    command(MenuId::menCansel);  // COM's roll stops, the player's starts
    EXPECT_FALSE(f.model().Timer2.enabled());
    EXPECT_TRUE(f.model().Timer3.enabled());
    EXPECT_EQ(f.model().Label2.text, texts().yourTurnFirst);
    pf.runFor(300);
    command(MenuId::menCansel);  // the player's roll stops, COM's starts
    EXPECT_FALSE(f.model().Timer3.enabled());
    EXPECT_TRUE(f.model().Timer2.enabled());
    EXPECT_EQ(f.model().Label2.text, texts().comsTurn);
}

TEST_F(GameTest, ClicksDuringARollAreIgnored) {
    newGameDecidedBy(2, 5);  // the player's roll now runs
    ASSERT_TRUE(f.model().Timer3.enabled());
    const GameState before = st;
    // While Timer3 runs, clicks on a point or on a die change neither the board nor the dice.
    clickPoint(0);
    click(Control::DICE, 0);
    EXPECT_EQ(st.myBoard, before.myBoard);
    EXPECT_EQ(st.diceMoves, before.diceMoves);
}

TEST_F(GameTest, ExitEndsAtOnceEvenInsideComsPause) {
    command(MenuId::mnuNew);
    for (int t = 0; t < 6; ++t)
        pf.queueDice({2, 5});
    // 2600 ms is the seventh opening tick at 2100 ms plus 500 ms, which falls inside COM's first
    // move after it wins 5 to 2.
    pf.at(300 * 7 + 500, Event::command(MenuId::mnuEnd));  // arrives while COM moves
    // The false result, the ended flag and zero restarts together show that Exit ends the run
    // instead of starting another game.
    EXPECT_FALSE(pf.runFor(20'000));
    EXPECT_TRUE(pf.ended);
    EXPECT_EQ(pf.count("close bgm1.mp3"), 1);
    EXPECT_EQ(pf.restarts, 0);
    EXPECT_EQ(pf.count("sleep 3000"), 0);  // COM's first move never finished
}

}  // namespace
}  // namespace tavorin::test
