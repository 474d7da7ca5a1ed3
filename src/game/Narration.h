#pragma once
// The game told in words for a screen reader: sentences joined into one message, the position
// as the review key tells it, and the record of COM's last turn.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "core/Texts.h"

namespace tavorin {

// The sentences in order, one blank between them; empty ones are left out.
std::string joinSentences(std::initializer_list<std::string_view> sentences);

// A counting text of the screen reader's for n: its number plain, whatever style the board's
// messages write numbers in.
std::string spokenCount(const Plural& text, int n);

// How far each side still has to travel: every checker's distance to the edge of its home
// board, a checker on the bar counting 25.
int myPips(const GameState& s);
int comPips(const GameState& s);

// Each side's checkers point by point, both bars, both trays and both pip counts.
std::string positionText(const GameState& s);

// COM's last turn, move by move, as the review key tells it.
class ComTurnLog {
public:
    void begin(int die1, int die2);
    void moved(int from, int to, bool hit);  // shown point numbers
    void entered(int point, bool hit);
    void boreOff(int from);
    void blocked(int point);
    void noMove(int die);
    std::string text() const;

private:
    void add(std::string step, bool hit);
    bool played_ = false;
    int die1_ = 0, die2_ = 0;
    std::vector<std::string> steps_;
};

}  // namespace tavorin
