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
        "The file gives you %1 checkers on the points, the bar and borne off, but each side has "
        "exactly 15")},
    // TRANSLATORS: %1 COM's count of checkers.
    {&Texts::comTotal,
     T_("message",
        "The file gives COM %1 checkers on the points, the bar and borne off, but each side has "
        "exactly 15")},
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
    // TRANSLATORS: %1 the point's number.
    {&Texts::a11yOutline, T_("reader", "The outline marks point %1.")},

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
