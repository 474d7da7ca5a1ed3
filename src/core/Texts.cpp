#include "Texts.h"

#include <iterator>

#include "Catalog.h"
#include "NumberText.h"

// The marks xgettext finds the table's texts by (po/update-catalogs.sh): T_(context, text) and
// TP_(context, singular, plural). A comment just above an entry that starts with "TRANSLATORS:"
// goes into the template for the translators.
#define T_(context, text) context, text
#define TP_(context, one, many) \
    Plural {                    \
        context, one, many      \
    }

namespace tavorin {
namespace {

// The English set. The game's original set, Japanese menus and dialogs with English words on the
// board, is the Japanese catalog (po/ja.po).
const TextEntry kTable[] = {
    {&Texts::windowTitle, T_("window", "TAVORIN")},
    // TRANSLATORS: the menus: '&' marks the access key; keep one in each menu's name.
    {&Texts::menuFile, T_("menu", "&File")},
    {&Texts::menuNew, T_("menu", "&New Game")},
    {&Texts::menuSaveAs, T_("menu", "Save &As...")},
    {&Texts::menuOpen, T_("menu", "&Open...")},
    // TRANSLATORS: a row of 21 hyphens that does nothing when chosen; keep it as it is.
    {&Texts::menuSeparator, T_("menu", "---------------------")},
    {&Texts::menuEnd, T_("menu", "E&xit")},
    {&Texts::menuEdit, T_("menu", "&Edit")},
    // TRANSLATORS: passes the rest of the player's turn to COM.
    {&Texts::menuCancel, T_("menu", "&Cancel Move")},
    {&Texts::menuOption, T_("menu", "O&ptions")},
    {&Texts::menuBgm, T_("menu", "Background &Music")},
    {&Texts::menuBgmPlay, T_("menu", "&Play")},
    {&Texts::menuBgmStop, T_("menu", "&Stop")},
    {&Texts::menuBgmSelect, T_("menu", "&Choose Track...")},
    {&Texts::menuVersion, T_("menu", "&Version")},
    {&Texts::version, T_("menu", "Version 8.0 (2016-03-10)")},

    // TRANSLATORS: the game's name in large letters across the title picture.
    {&Texts::titleName, T_("title", "TAVORIN")},
    // TRANSLATORS: the player's side on the title picture, in capitals: one short word, about
    // 135 pixels wide at most; the test of the sets tells when it does not fit.
    {&Texts::titleYou, T_("title", "YOU")},
    // TRANSLATORS: the computer's side on the title picture, in capitals: one short word.
    {&Texts::titleCom, T_("title", "CPU")},

    // TRANSLATORS: the board's messages below: one line of at most 734 pixels in the message
    // font at 18 points. "COM" is the computer's name in every language.
    {&Texts::yourTurnFirst, T_("board", "You play first.")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::yourTurn, T_("board", "Your turn.")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::rollingDice, T_("board", "Rolling the dice.")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::comsTurn, T_("board", "COM's turn.")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::refused, T_("board", "You cannot move that checker!")},
    // TRANSLATORS: %1 the point the checker leaves, %2 the point it lands on.
    {&Texts::youMoved, T_("board", "You moved from point %1 to %2.")},
    // TRANSLATORS: %1 the point a checker from the bar enters on.
    {&Texts::youEntered, T_("board", "You entered on point %1.")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::youBoreOff, T_("board", "One of yours is borne off!")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::youWinTitle, T_("board", "Congratulations!")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::youWin, T_("board", "You win!")},
    // TRANSLATORS: %1 the point a checker of COM's from the bar enters on.
    {&Texts::comEntered, T_("board", "COM entered on point %1.")},
    // TRANSLATORS: %1 the point COM's checker leaves, %2 the point it lands on.
    {&Texts::comMoved, T_("board", "COM moved from point %1 to %2.")},
    // TRANSLATORS: %1 the point COM bears a checker off from.
    {&Texts::comBoreOff, T_("board", "COM bore off from point %1.")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::comWinsTitle, T_("board", "Game over")},
    // TRANSLATORS: one line under the board, 734 pixels at most.
    {&Texts::comWins, T_("board", "COM wins!")},

    {&Texts::openTitle, T_("dialog", "Open a Saved Game")},
    {&Texts::saveTitle, T_("dialog", "Save the Game")},
    // TRANSLATORS: the name the save dialog proposes; keep the extension .kif.
    {&Texts::proposedName, T_("dialog", "SaveData.kif")},
    // TRANSLATORS: the file filters: keep the patterns in brackets as they are.
    {&Texts::gameFiles, T_("dialog", "Saved games (*.kif)")},
    {&Texts::musicFiles, T_("dialog", "Music (*.mp3)")},
    {&Texts::allFiles, T_("dialog", "All files (*.*)")},

    {&Texts::restartFailed, T_("message", "TAVORIN could not be started again for a new game.")},
    // TRANSLATORS: %1 why (a sentence of this table), %2 the file's name.
    {&Texts::saveFailed, T_("message", "The game could not be saved.\n%1\n\n%2")},
    // TRANSLATORS: %1 why (a sentence of this table), %2 the file's name.
    {&Texts::readFailed, T_("message", "The file could not be read.\n%1\n\n%2")},
    // TRANSLATORS: %1 where and why, %2 the file's name.
    {&Texts::notASavedGame, T_("message", "This file is not a saved game.\n%1\n\n%2")},
    // TRANSLATORS: %1 where and why, %2 the file's name.
    {&Texts::cannotBePlayed, T_("message", "This saved game cannot be played.\n%1\n\n%2")},
    // TRANSLATORS: %1 the folder's name.
    {&Texts::noSuchFolder,
     T_("message", "This folder does not exist. Choose a folder that exists.\n\n%1")},
    // TRANSLATORS: %1 the file's name.
    {&Texts::notMusic,
     T_("message", "This file cannot be played as music. The music stays as it was.\n%1")},
    // TRANSLATORS: %1 the line's number, %2 what is wrong there (lower case, no full stop).
    {&Texts::atLine, T_("message", "Line %1: %2.")},
    // TRANSLATORS: %1 what is wrong (lower case, no full stop).
    {&Texts::noLine, T_("message", "%1.")},
    {&Texts::folderTakesNoNewFiles,
     T_("message",
        "The folder does not allow new files, and a game is saved as a new file that then "
        "replaces the old one. Choose another folder.")},
    {&Texts::folderMissing,
     T_("message", "The folder does not exist. Choose a folder that exists.")},
    {&Texts::pathThroughAFile,
     T_("message", "Part of the name is a file, not a folder. Choose a folder that exists.")},
    {&Texts::readOnlyDisk, T_("message", "The disk is read-only. Choose another folder.")},
    {&Texts::nameIsAFolder, T_("message", "A folder has this name. Choose another name.")},
    // TRANSLATORS: %1 the system's own words for an error.
    {&Texts::systemReason, T_("message", "%1.")},
    {&Texts::notARegularFile, T_("message", "It is not a regular file.")},
    // TRANSLATORS: %1 the value as written in the file, in quotes.
    {&Texts::notANumber, T_("message", "%1 is not a whole number")},
    // TRANSLATORS: %1 the value as written in the file, in quotes.
    {&Texts::outOfRange, T_("message", "%1 is outside -32768..32767")},
    // TRANSLATORS: %1 how many values the file has, %2 how many a saved game has.
    {&Texts::endsEarly, T_("message", "the file ends after %1 of %2 values")},
    // TRANSLATORS: stands for a bad value too odd to quote, in "%1 is not a whole number".
    {&Texts::theValue, T_("message", "the value")},
    // TRANSLATORS: %1 whose checkers (one of the phrases below), %2 the count.
    {&Texts::badCount, T_("message", "%1 number %2, but a count is 0 to 15")},
    // TRANSLATORS: %1 the point's number.
    {&Texts::yoursOnPoint, T_("message", "your checkers on point %1")},
    // TRANSLATORS: %1 the point's number.
    {&Texts::comsOnPoint, T_("message", "COM's checkers on point %1")},
    {&Texts::yoursOnBar, T_("message", "your checkers on the bar")},
    {&Texts::comsOnBar, T_("message", "COM's checkers on the bar")},
    {&Texts::yoursOff, T_("message", "your checkers borne off")},
    {&Texts::comsOff, T_("message", "COM's checkers borne off")},
    // TRANSLATORS: %1 the die's value.
    {&Texts::badDie, T_("message", "the die %1 is not 0 to 6")},
    // TRANSLATORS: %1 the player's count of checkers.
    {&Texts::yourTotal,
     T_("message",
        "You have %1 checkers on the points, the bar and borne off, but each side has exactly "
        "15")},
    // TRANSLATORS: %1 COM's count of checkers.
    {&Texts::comTotal,
     T_("message",
        "COM has %1 checkers on the points, the bar and borne off, but each side has exactly "
        "15")},
    // TRANSLATORS: %1 the point, %2 and %3 the lines of the file that put checkers there.
    {&Texts::bothSides,
     T_("message", "Point %1 holds checkers of both sides: yours on line %2, COM's on line %3")},
    {&Texts::youWon,
     T_("message", "You have borne off all 15 checkers: this game is already over")},
    {&Texts::comWon, T_("message", "COM has borne off all 15 checkers: this game is already over")},

    // TRANSLATORS: what a screen reader says at the title screen.
    {&Texts::a11yTitleHint,
     T_("reader",
        "Choose New Game (Ctrl+N) to start, or Open (Ctrl+O) to go on with a saved game.")},
    {&Texts::a11yBoard, T_("reader", "Board")},
    {&Texts::a11yBoardHelp,
     T_("reader",
        "Arrow keys, Home, End and Tab move over the board, B goes to the bar and D to the dice; "
        "Enter or Space plays there, P passes.")},
    // TRANSLATORS: %1 the point's number, %2 what it holds.
    {&Texts::a11yPoint, T_("reader", "Point %1: %2")},
    // TRANSLATORS: %1 what it holds.
    {&Texts::a11yYourBar, T_("reader", "Your bar: %1")},
    // TRANSLATORS: %1 what it holds.
    {&Texts::a11yComBar, T_("reader", "COM's bar: %1")},
    // TRANSLATORS: %1 what it holds; the tray holds the checkers borne off.
    {&Texts::a11yYourTray, T_("reader", "Your tray: %1")},
    // TRANSLATORS: %1 what it holds; the tray holds the checkers borne off.
    {&Texts::a11yComTray, T_("reader", "COM's tray: %1")},
    // TRANSLATORS: %1 the pips the die shows.
    {&Texts::a11yDie, T_("reader", "Die: %1")},
    {&Texts::a11yNoDie, T_("reader", "Die: none")},
    {&Texts::a11yEmpty, T_("reader", "empty")},
    // TRANSLATORS: said of the focused point; %1 the point a move from it lands on.
    {&Texts::a11yLands, T_("reader", "A move from here lands on point %1.")},
    // TRANSLATORS: said of the focused point; %1 the point a move from it would land on.
    {&Texts::a11yBlocked, T_("reader", "Point %1 is blocked: COM holds it.")},
    // TRANSLATORS: said of the bar; %1 the point a checker from the bar enters on.
    {&Texts::a11yEntersOn, T_("reader", "A checker from the bar enters on point %1.")},
    // TRANSLATORS: said of the bar; %1 the point a checker from the bar would enter on.
    {&Texts::a11yEntryBlocked, T_("reader", "Entry on point %1 is blocked: COM holds it.")},
    // TRANSLATORS: said of a die: what Enter or Space does there.
    {&Texts::a11yDieSwaps, T_("reader", "Enter exchanges the dice.")},
    // TRANSLATORS: said of a die when the dice cannot be exchanged now.
    {&Texts::a11yDieDoesNothing, T_("reader", "Enter does nothing here now.")},

    // TRANSLATORS: said once when a game starts and by the H key, after the board's keys.
    {&Texts::a11yReviewHelp,
     T_("reader",
        "R repeats the last message, C tells COM's last turn, T the dice and the moves left, S "
        "the position and the pip counts, H these keys.")},
    // TRANSLATORS: %1 the player's die, %2 COM's die of the opening roll.
    {&Texts::a11yOpening, T_("reader", "Opening roll: you %1, COM %2.")},
    {&Texts::a11yComBegins, T_("reader", "COM begins.")},
    // TRANSLATORS: %1 and %2 the two dice of the player's roll.
    {&Texts::a11yYouRolled, T_("reader", "You rolled %1 and %2.")},
    // TRANSLATORS: %1 and %2 the two dice of COM's roll.
    {&Texts::a11yComRolled, T_("reader", "COM rolled %1 and %2.")},
    // TRANSLATORS: said after the player's move or entry that hit a lone checker of COM's.
    {&Texts::a11yYouHit, T_("reader", "It hit COM's checker: it is on COM's bar.")},
    // TRANSLATORS: said after COM's move or entry that hit a lone checker of the player's.
    {&Texts::a11yComHit, T_("reader", "It hit your checker: it is on your bar.")},
    // TRANSLATORS: said after the player bore off; %1 the point the checker left.
    {&Texts::a11yLeftPoint, T_("reader", "It left point %1.")},
    // TRANSLATORS: the reason of a refused move; %1 the point chosen.
    {&Texts::a11yNoneOfYours, T_("reader", "Point %1 holds none of your checkers.")},
    // TRANSLATORS: the reason of a refused move or entry; %1 the point it would land on.
    {&Texts::a11yHeldByCom, T_("reader", "Point %1 is held by COM.")},
    // TRANSLATORS: the reason of a refused bear-off.
    {&Texts::a11yNotAllHome, T_("reader", "Not all your checkers are home yet.")},
    // TRANSLATORS: said when a point is chosen while a checker of the player's is on the bar.
    {&Texts::a11yBarFirst, T_("reader", "A checker is on your bar: enter it first.")},
    // TRANSLATORS: said after a refused entry with the last die: the turn's roll starts again.
    {&Texts::a11yRollAgain, T_("reader", "Your dice roll again.")},
    // TRANSLATORS: %1 the point COM's checker on the bar cannot enter on.
    {&Texts::a11yComBlocked, T_("reader", "COM cannot enter on point %1: you hold it.")},
    // TRANSLATORS: %1 the die COM has no move for.
    {&Texts::a11yComNoMove, T_("reader", "COM has no move with %1.")},
    // TRANSLATORS: said in the pause after a win or a loss.
    {&Texts::a11yNextGame, T_("reader", "The next game starts in 5 seconds.")},
    // TRANSLATORS: the answer of the C key before COM has played.
    {&Texts::a11yNoComTurn, T_("reader", "COM has not played yet.")},
    // TRANSLATORS: the answer of the C key: %1 and %2 COM's dice, %3 its moves (a list of the
    // phrases below).
    {&Texts::a11yComTurn, T_("reader", "COM rolled %1 and %2: %3.")},
    // TRANSLATORS: one of COM's moves in the C key's answer: %1 from, %2 to.
    {&Texts::a11yStepMove, T_("reader", "%1 to %2")},
    // TRANSLATORS: COM's entry in the C key's answer: %1 the point entered.
    {&Texts::a11yStepEnter, T_("reader", "bar to %1")},
    // TRANSLATORS: COM's bear-off in the C key's answer: %1 the point it left.
    {&Texts::a11yStepBearOff, T_("reader", "%1 off")},
    // TRANSLATORS: %1 one of COM's moves (a phrase above) that hit the player's checker.
    {&Texts::a11yStepHit, T_("reader", "%1, hitting your checker")},
    // TRANSLATORS: COM's blocked entry in the C key's answer: %1 the point.
    {&Texts::a11yStepBlocked, T_("reader", "blocked on %1")},
    // TRANSLATORS: a die COM could not play, in the C key's answer: %1 the die.
    {&Texts::a11yStepNone, T_("reader", "no move with %1")},
    // TRANSLATORS: between the items of a spoken list.
    {&Texts::a11yListSeparator, T_("reader", ", ")},
    // TRANSLATORS: the answer of the T key: %1 and %2 the dice as they lie.
    {&Texts::a11yDice, T_("reader", "Dice: %1 and %2.")},
    // TRANSLATORS: %1 the die the next move plays.
    {&Texts::a11yDieToPlay, T_("reader", "The next move plays the %1.")},
    // TRANSLATORS: the S key: %1 the player's points and their counts (a list).
    {&Texts::a11yYourCheckers, T_("reader", "Your checkers: %1.")},
    // TRANSLATORS: the S key: %1 COM's points and their counts (a list).
    {&Texts::a11yComCheckers, T_("reader", "COM's checkers: %1.")},
    // TRANSLATORS: an item of the S key's lists: %1 the point, %2 how many checkers.
    {&Texts::a11yOnPoint, T_("reader", "%2 on %1")},
    // TRANSLATORS: a side's list when it has no checker on the points.
    {&Texts::a11yNoCheckers, T_("reader", "none on the points")},
    // TRANSLATORS: the S key: %1 on the player's bar, %2 on COM's, %3 borne off by the player,
    // %4 by COM.
    {&Texts::a11yBarsAndTrays,
     T_("reader", "On the bar: you %1, COM %2. Borne off: you %3, COM %4.")},
    // TRANSLATORS: the S key: %1 the player's pip count, %2 COM's.
    {&Texts::a11yPips, T_("reader", "Pip count: you %1, COM %2.")},

    // TRANSLATORS: the font of the two messages under the board, a font family of the
    // system; it must have every letter of the set.
    {&Texts::messageFont, T_("font of the messages", "DejaVu Serif")},
    // TRANSLATORS: the bold font of the moves left beside the dice (105 pixels at 26 points).
    {&Texts::movesLeftFont, T_("font of the moves left", "DejaVu Sans")},
    // TRANSLATORS: the bold font of the title picture's lettering.
    {&Texts::titleFont, T_("font of the title", "DejaVu Serif")},
    // TRANSLATORS: how a number is written into a message: "plain" (5, -3), or "blank" for a
    // blank before a number without a minus sign ( 5, -3). Keep "plain".
    {&Texts::numberStyle, T_("number", "plain")},
};

const PluralEntry kPlurals[] = {
    // TRANSLATORS: the prompt under the board; %1 the die the player moves by.
    {&Texts::stepsToMove, TP_("board", "You can move %1 step.", "You can move %1 steps.")},
    // TRANSLATORS: the moves left of the player's turn, beside the dice: very tight, at most
    // 105 pixels in the bold moves-left font at 26 points ("4 left" just fits).
    {&Texts::movesLeft, TP_("board", "%1 left", "%1 left")},
    // TRANSLATORS: on a bar or in a tray: %1 how many.
    {&Texts::a11yCheckers, TP_("reader", "%1 checker", "%1 checkers")},
    // TRANSLATORS: on a point: %1 how many of the player's.
    {&Texts::a11yYours, TP_("reader", "%1 of your checkers", "%1 of your checkers")},
    // TRANSLATORS: on a point: %1 how many of COM's.
    {&Texts::a11yComs, TP_("reader", "%1 COM checker", "%1 COM checkers")},
    // TRANSLATORS: after the player's roll: %1 how many moves the roll gives (2, or 4).
    {&Texts::a11yMovesToPlay, TP_("reader", "You have %1 move.", "You have %1 moves.")},
    // TRANSLATORS: the T key: %1 the moves left of the player's turn.
    {&Texts::a11yMovesLeft, TP_("reader", "%1 move left.", "%1 moves left.")},
};

static_assert(std::size(kTable) == kTextFields, "every text of Texts has one entry");
static_assert(std::size(kPlurals) == kPluralFields, "every counting text has one entry");

}  // namespace

const TextEntry* textTable(size_t* count) {
    *count = std::size(kTable);
    return kTable;
}

const PluralEntry* pluralTable(size_t* count) {
    *count = std::size(kPlurals);
    return kPlurals;
}

std::string_view Plural::operator()(unsigned long n) const {
    return translatePlural(context, one, many, n);
}

std::string Texts::number(int v) const {
    return numberStyle == "blank" ? numberText(v) : std::to_string(v);
}

std::string Texts::count(const Plural& text, int n) const {
    return fillText(text(static_cast<unsigned long>(n < 0 ? -n : n)), {number(n)});
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const size_t n = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : 9;
        if (c == '%' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tavorin
