// The table of texts: a few of its entries pinned to the byte, and the filling of its patterns.
#include <gtest/gtest.h>

#include "core/Texts.h"

namespace tavorin::test {
namespace {

// What the user reads must not change by accident: the labels' double blanks and marks, the
// menus' access keys, and the Japanese of the dialogs.
TEST(Texts, PinnedToTheByte) {
    const Texts& t = texts();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {t.windowTitle, "TAVORIN"},
        {t.menuNew, "新規ゲーム(&N)"},
        {t.menuCancel, "移動キャンセル(&C)"},
        {t.yourTurnFirst, "YOUR TURN"},
        {t.yourTurn, "YOUR TURN."},
        {t.refused, "You can not move it !!"},
        {t.youBoreOff, "Your peace one up !!"},
        {t.saveTitle, "ファイルを保存する"},
        {t.gameFiles, "データファイル(*.kif)"},
        {t.proposedName, "SaveData.kif"},
        {t.openTitle, "ファイルを開く"},
        {t.musicFiles, "音楽ファイル(*.mp3)"},
        {t.allFiles, "すべてのファイル(*.*)"},
        {t.version, "Version 8.0 ( 2016/03/10)"},
        {t.menuSeparator, "---------------------"},
        {t.comsTurn, "COMS TURN"},
        {t.rollingDice, "Rolling Dice."},
        {t.youWinTitle, "Congratulations!!!"},
        {t.comWins, "Winner is COM !!"},
        {t.messageFont, "Georgia"},
        {t.movesLeftFont, "ＭＳ Ｐゴシック"},
        {t.restartFailed, "新しいゲームのために TAVORIN を起動し直せませんでした。"},
        {t.saveFailed, "ゲームを保存できませんでした。\n%1\n\n%2"},
    };
    for (const auto& [text, pinned] : cases)
        EXPECT_EQ(text, pinned);
}

TEST(Texts, FillPutsTheValuesInOrder) {
    const Texts& t = texts();
    const std::pair<std::string, std::string_view> cases[] = {
        {fillText(t.comMoved, {t.number(19), t.number(16)}), "COM moved  19 to  16"},
        {fillText(t.comEntered, {t.number(22)}), "COM moved  to  22"},
        {fillText(t.comBoreOff, {t.number(4)}), "COM moved  4 to  UP"},
        {fillText(t.youEntered, {t.number(3)}), "You moved DOWN  to  3"},
        {t.count(t.movesLeft, 0), " 0 回"},
        {t.count(t.movesLeft, 1), " 1 回"},
        {t.count(t.movesLeft, -1), "-1 回"},  // a minus sign takes the blank's place
        {t.count(t.stepsToMove, 5), "You can move 5 steps."},
        {t.count(t.stepsToMove, 1), "You can move 1 steps."},  // one plural form, as it was
        {fillText(t.atLine, {"7", "%1 stays"}), "7 行目: %1 stays。"},  // values are not patterns
        {fillText("%1 and %3", {"a"}), "a and %3"},                     // a missing value stays
    };
    for (const auto& [filled, expected] : cases)
        EXPECT_EQ(filled, expected);
}

}  // namespace
}  // namespace tavorin::test
