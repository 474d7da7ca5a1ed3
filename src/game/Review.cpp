// The screen reader's side of the game: each message as it happens, and the review keys that
// tell again what a sighted player sees at a glance.
#include "MainForm.h"
#include "core/Texts.h"

namespace tavorin {

void MainForm::say(std::initializer_list<std::string_view> sentences) {
    const std::string message = joinSentences(sentences);
    if (message.empty()) return;
    lastSaid_ = message;
    pf_.voice.say(message);
}

// After a move: the prompt for the next die, or the roll that hands the turn to COM.
void MainForm::sayWhatComesNext() {
    if (phase() == Phase::PlayerMoves)
        say({ui.Label2.text});
    else if (phase() == Phase::ComRoll)
        say({ui.Label1.text});
}

std::string MainForm::diceText() const {
    const Texts& t = texts();
    const int d0 = st.diceMoves[0], d1 = st.diceMoves[1];
    if (!isDie(d0) || !isDie(d1)) return std::string(t.a11yNoDie);
    const std::string dice = fillText(t.a11yDice, {std::to_string(d0), std::to_string(d1)});
    if (phase() != Phase::PlayerMoves) return joinSentences({dice, ui.Label1.text});
    return joinSentences({dice, spokenCount(t.a11yMovesLeft, st.movesLeft),
                          fillText(t.a11yDieToPlay, {std::to_string(d0)})});
}

// The answers go to the screen reader only; the repeat key keeps the last message of the game.
void MainForm::review(Key k) {
    const Texts& t = texts();
    switch (k) {
        case Key::Repeat:
            pf_.voice.say(lastSaid_);
            break;
        case Key::ComTurn:
            pf_.voice.say(comTurn_.text());
            break;
        case Key::DiceState:
            pf_.voice.say(diceText());
            break;
        case Key::Position:
            pf_.voice.say(positionText(st));
            break;
        case Key::Help:
            pf_.voice.say(joinSentences({t.a11yBoardHelp, t.a11yReviewHelp}));
            break;
        default:
            break;
    }
}

}  // namespace tavorin
