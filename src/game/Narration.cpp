/*
 * Builds the texts a screen reader speaks from the game record: sentences joined into one message,
 * each side's pip count, each side's checkers listed point by point, and a log of COM's turn.
 * ComTurnLog::begin starts a turn and clears the steps of the one before. The step methods then
 * append in the order they are called, and text() speaks the dice followed by those steps.
 */
#include "Narration.h"

#include <cctype>

#include "Model.h"
#include "core/Texts.h"

namespace tavorin {

std::string joinSentences(std::initializer_list<std::string_view> sentences) {
    std::string out;
    for (std::string_view s : sentences) {
        if (s.empty()) continue;
        // A board label without a stop of its own ("YOUR TURN") ends as a sentence, so the
        // voice pauses before what follows it.
        if (!out.empty() && std::isalnum(static_cast<unsigned char>(out.back()))) out += '.';
        // The blank goes only between two kept sentences, so the message neither starts nor ends
        // with one.
        if (!out.empty()) out += ' ';
        out += s;
    }
    return out;
}

std::string spokenCount(const Plural& text, int n) {
    // The plural form is picked by the size of n, so -2 takes the same form as 2, while the number
    // written keeps its sign.
    return fillText(text(static_cast<unsigned long>(n < 0 ? -n : n)), {std::to_string(n)});
}

int myPips(const GameState& s) {
    int pips = 25 * s.myBar;
    for (int j = 0; j < kPoints; ++j)
        pips += s.myBoard[j] * (kPoints - j);
    return pips;
}

int comPips(const GameState& s) {
    int pips = 25 * s.comBar;
    for (int i = 0; i < kPoints; ++i)
        pips += s.comBoard[i] * (kPoints - i);
    return pips;
}

namespace {

std::string num(int v) {
    return std::to_string(v);
}

// "2 on 6, 3 on 8", by the points' shown numbers from 1 up; `at(n)` counts point n's checkers.
template <class CountAt>
std::string pointList(CountAt at) {
    const Texts& t = texts();
    std::string list;
    for (int n = 1; n <= kPoints; ++n) {
        // Points with no checkers, or a count below one, are skipped; if every point is skipped,
        // the no-checkers text replaces the empty list.
        if (at(n) <= 0) continue;
        if (!list.empty()) list += t.a11yListSeparator;
        list += fillText(t.a11yOnPoint, {num(n), num(at(n))});
    }
    return list.empty() ? std::string(t.a11yNoCheckers) : list;
}

}  // namespace

std::string positionText(const GameState& s) {
    const Texts& t = texts();
    // Both sides in the player's numbering, the one every message uses.
    const std::string mine = pointList([&](int n) { return s.myBoard[n - 1]; });
    // mirror turns the player's index into COM's, so COM's checkers are listed under the numbers
    // the player sees.
    const std::string coms = pointList([&](int n) { return s.comBoard[mirror(n - 1)]; });
    return joinSentences(
        {fillText(t.a11yYourCheckers, {mine}), fillText(t.a11yComCheckers, {coms}),
         fillText(t.a11yBarsAndTrays, {num(s.myBar), num(s.comBar), num(s.myOff), num(s.comOff)}),
         fillText(t.a11yPips, {num(myPips(s)), num(comPips(s))})});
}

void ComTurnLog::begin(int die1, int die2) {
    played_ = true;
    die1_ = die1;
    die2_ = die2;
    // Clearing here keeps a new turn from speaking the steps of the previous one.
    steps_.clear();
}

void ComTurnLog::add(std::string step, bool hit) {
    // A hit wraps the step in the hit text; other steps are kept as given.
    steps_.push_back(hit ? fillText(texts().a11yStepHit, {step}) : std::move(step));
}

void ComTurnLog::moved(int from, int to, bool hit) {
    add(fillText(texts().a11yStepMove, {num(from), num(to)}), hit);
}

void ComTurnLog::entered(int point, bool hit) {
    add(fillText(texts().a11yStepEnter, {num(point)}), hit);
}

void ComTurnLog::boreOff(int from) {
    add(fillText(texts().a11yStepBearOff, {num(from)}), false);
}

void ComTurnLog::blocked(int point) {
    add(fillText(texts().a11yStepBlocked, {num(point)}), false);
}

void ComTurnLog::noMove(int die) {
    add(fillText(texts().a11yStepNone, {num(die)}), false);
}

std::string ComTurnLog::text() const {
    const Texts& t = texts();
    // Until the first begin, there is no turn to tell.
    if (!played_) return std::string(t.a11yNoComTurn);
    std::string list;
    for (const std::string& s : steps_) {
        if (!list.empty()) list += t.a11yListSeparator;
        list += s;
    }
    return fillText(t.a11yComTurn, {num(die1_), num(die2_), list});
}

}  // namespace tavorin
