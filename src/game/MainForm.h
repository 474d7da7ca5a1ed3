#pragma once
// The main window's handlers: the whole game, driven by the window's events. It owns the game
// record and the model of the window, and reaches everything outside through the roles of its
// Platform.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Event.h"
#include "Model.h"
#include "Music.h"
#include "Narration.h"
#include "core/GameState.h"
#include "core/NumberText.h"
#include "roles/Platform.h"

namespace tavorin {
namespace test {
struct FormProbe;  // the tests' way to the private procedures below
}

class MainForm {
public:
    explicit MainForm(Platform platform);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Start-up: the window runs it once, before it first shows itself.
    void Form_Load();
    // The one way in for the window's events: applies the guards every handler shares.
    void deliver(const Event& e);

    // What the window paints and what a test reads; only the handlers write them.
    const MainModel& model() const { return ui; }
    const GameState& state() const { return st; }
    Phase phase() const;

private:
    friend struct test::FormProbe;

    GameState st;
    MainModel ui;

    // Start-up, new game and exit.
    void Form_Unload();
    void mnuNew_Click();
    void mnuEnd_Click();
    // Rolls and the hand-over.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void DICE_Click(int index);
    void DICE_DblClick(int index);
    void menCansel_Click();
    // The player's moves.
    void PLACE_Click(int index);
    void MED_Click(int index);
    void PLACE_MouseMove(int index);
    void MED_MouseMove(int index);
    // Saved games.
    void mnuSaveAs_Click();
    void mnuOpen_Click();

    void refreshBoard();
    void animateMove(int from, int to);
    void comMove(int mode);

    void gameStarts();
    void showMenus();
    bool playerToMove() const;
    void pause(int ms);
    int rollDie();
    void rollBothDice();
    void showDie(Image& slot, int value);
    void swapDice();
    void handOver();
    void handOverToCom(std::string_view label2 = {});
    void startPlayerRoll();
    void refuse(Label& where);
    std::string refusalReason(int p) const;
    void bearOffPlayer(int p);
    void movePlayer(int p, int t);
    void finishMove();
    void handOverIfDone();
    void endOfGame();
    // COM.
    void comBarTurn();
    void comEnter(int d);
    void comBlocked(int d);
    void comNoMove(int d);
    void comMoveAfterEntry();
    void comHandBack();
    void comPlayDie(int d);
    void comSearch(int d);
    void comPlayFrom(int from, int d);
    void comBearOff(int d);
    void comWins();
    // The screen reader: what happens, as it happens, and the review keys' answers.
    void say(std::initializer_list<std::string_view> sentences);
    void sayWhatComesNext();
    void review(Key k);
    std::string diceText() const;

    // A move takes its checker off before it travels and lands it after; a save made in
    // between writes the position from before the move.
    class MoveInFlight {
    public:
        explicit MoveInFlight(MainForm& f) : f_(f) {
            if (!f_.beforeMove_) f_.beforeMove_ = f_.st;
        }
        ~MoveInFlight() { f_.beforeMove_.reset(); }
        MoveInFlight(const MoveInFlight&) = delete;
        MoveInFlight& operator=(const MoveInFlight&) = delete;

    private:
        MainForm& f_;
    };

    // COM plays for the length of a scope; so a tick or a click in its pauses finds it busy.
    class ComPlaysScope {
    public:
        explicit ComPlaysScope(MainForm& f) : f_(f), was_(f.comPlays_) { f_.comPlays_ = true; }
        ~ComPlaysScope() { f_.comPlays_ = was_; }
        ComPlaysScope(const ComPlaysScope&) = delete;
        ComPlaysScope& operator=(const ComPlaysScope&) = delete;

    private:
        MainForm& f_;
        bool was_;  // a scope inside another leaves COM playing
    };

    Platform pf_;
    Music music_{pf_.sound, pf_.dialogs, st.bgmFile, ui.Timer4};
    bool gameUnderWay_ = false;
    bool gameOver_ = false;
    bool comPlays_ = false;
    std::optional<GameState> beforeMove_;
    std::string lastSaid_;  // the review key's repeat
    ComTurnLog comTurn_;
};

}  // namespace tavorin
