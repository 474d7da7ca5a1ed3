#pragma once
// Every text the user sees, in one table: the window's caption and menus, the board's labels,
// the dialogs' titles and filters, the message boxes, the screen reader's names and the fonts
// they are shown in. Code names a text by its field and never writes one itself. "%1", "%2", ...
// stand for the values fillText puts in.
//
// The table's own texts are plain English; the sets of the other languages (the game's original
// Japanese set among them) come from gettext catalogs, chosen once at start-up (Language.h).
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavorin {

// A text that counts something: its form follows the number by the set's plural rule.
struct Plural {
    const char* context = "";
    const char* one = "";   // the English singular, and the catalogs' key
    const char* many = "";  // the English plural
    // The form for n, with %1 not yet filled.
    std::string_view operator()(unsigned long n) const;
};

// One caption set. Another language is another instance of it.
struct Texts {
    // The window and its menus ('&' marks the access key).
    std::string_view windowTitle;
    std::string_view menuFile, menuNew, menuSaveAs, menuOpen, menuSeparator, menuEnd;
    std::string_view menuEdit, menuCancel;
    std::string_view menuOption, menuBgm, menuBgmPlay, menuBgmStop, menuBgmSelect;
    std::string_view menuVersion, version;
    // The lettering of the title picture: the name, and the two sides under their dice.
    std::string_view titleName, titleYou, titleCom;

    // The board's labels. The numbers come from number(), which may put a blank before them.
    std::string_view yourTurnFirst;  // the opening roll went to the player
    std::string_view yourTurn;       // the player's roll has stopped
    std::string_view rollingDice;
    std::string_view comsTurn;  // the player passed
    std::string_view refused;
    std::string_view youMoved;    // from, to
    std::string_view youEntered;  // the point entered
    std::string_view youBoreOff;
    std::string_view youWinTitle, youWin;
    std::string_view comEntered;  // the point entered
    std::string_view comMoved;    // from, to
    std::string_view comBoreOff;  // from
    std::string_view comWinsTitle, comWins;

    // The file dialogs.
    std::string_view openTitle, saveTitle, proposedName;
    std::string_view gameFiles, musicFiles, allFiles;

    // The message boxes. The last value is always the file's name.
    std::string_view restartFailed;
    std::string_view saveFailed, readFailed, notASavedGame, cannotBePlayed;
    std::string_view noSuchFolder;  // shown by the save dialog, which stays open
    std::string_view notMusic;      // the track chosen in the Options menu
    // Where in the file a problem is, before the problem itself.
    std::string_view atLine, noLine;
    // Why a save failed.
    std::string_view folderTakesNoNewFiles, folderMissing, pathThroughAFile, readOnlyDisk,
        nameIsAFolder, systemReason;
    // Why a file could not be read.
    std::string_view notARegularFile;
    // Why a file is not a saved game (after atLine's line number).
    std::string_view notANumber, outOfRange, endsEarly, theValue;
    // Why a saved game cannot be played.
    std::string_view badCount, yoursOnPoint, comsOnPoint, yoursOnBar, comsOnBar, yoursOff, comsOff,
        badDie, yourTotal, comTotal, bothSides, youWon, comWon;

    // Keyboard play and assistive technology: what a screen reader says about the board.
    std::string_view a11yTitleHint;  // the title screen: what to do next
    std::string_view a11yBoard;      // the board's own name once a game is under way
    std::string_view a11yBoardHelp;  // the keys of the board
    std::string_view a11yPoint;      // shown point number, what it holds
    std::string_view a11yYourBar, a11yComBar, a11yYourTray, a11yComTray;  // what it holds
    std::string_view a11yDie, a11yNoDie;                                  // the pips
    std::string_view a11yEmpty;
    // What the focused part does: where a move from it lands, or that the landing is blocked.
    std::string_view a11yLands, a11yBlocked;            // the target point
    std::string_view a11yEntersOn, a11yEntryBlocked;    // the entry point
    std::string_view a11yDieSwaps, a11yDieDoesNothing;  // Enter on a die

    // Spoken only, as the game goes on: what a sighted player sees happen.
    std::string_view a11yReviewHelp;  // the review keys
    std::string_view a11yOpening;     // the player's die, COM's die
    std::string_view a11yComBegins;
    std::string_view a11yYouRolled, a11yComRolled;    // the two dice
    std::string_view a11yYouHit, a11yComHit;          // after a move that hit
    std::string_view a11yLeftPoint;                   // the point a bear-off left
    std::string_view a11yNoneOfYours, a11yHeldByCom;  // a refused point
    std::string_view a11yNotAllHome, a11yBarFirst;    // a refused move's reason
    std::string_view a11yRollAgain;                   // a refused last entry
    std::string_view a11yComBlocked;                  // COM's entry point
    std::string_view a11yComNoMove;                   // the die COM cannot play
    std::string_view a11yNextGame;                    // the pause after the end
    // The review keys' answers.
    std::string_view a11yNoComTurn;
    std::string_view a11yComTurn;                                   // the dice, the moves
    std::string_view a11yStepMove, a11yStepEnter, a11yStepBearOff;  // one of COM's moves
    std::string_view a11yStepHit;                                   // a move that hit
    std::string_view a11yStepBlocked, a11yStepNone;  // an entry blocked, a die unplayed
    std::string_view a11yListSeparator;
    std::string_view a11yDice;                           // the two dice
    std::string_view a11yDieToPlay;                      // diceMoves[0]
    std::string_view a11yYourCheckers, a11yComCheckers;  // the list of points
    std::string_view a11yOnPoint;                        // point, count
    std::string_view a11yNoCheckers;
    std::string_view a11yBarsAndTrays;  // the four counts
    std::string_view a11yPips;          // the two pip counts

    // The fonts of the set: the two message labels, the moves-left label, the title's lettering.
    std::string_view messageFont, movesLeftFont, titleFont;
    // "blank": a number in a message has a blank before it unless it has a minus sign.
    std::string_view numberStyle;

    // Texts that count. Every other field above is a std::string_view: see kTextFields.
    Plural stepsToMove;                        // the die to play
    Plural movesLeft;                          // the moves left of the turn
    Plural a11yCheckers, a11yYours, a11yComs;  // on a bar or in a tray; on a point
    Plural a11yMovesToPlay, a11yMovesLeft;     // after the player's roll; the moves left

    // A number as the set writes it into a message.
    std::string number(int v) const;
    // A counting text for n, with n written in.
    std::string count(const Plural& text, int n) const;
};

// How many fields of Texts are single texts, and how many count: the table has one entry each.
constexpr size_t kPluralFields = 7;
constexpr size_t kTextFields =
    (sizeof(Texts) - kPluralFields * sizeof(Plural)) / sizeof(std::string_view);

// One entry of the table: the field, the context that tells the catalogs where it is shown, and
// the English text.
struct TextEntry {
    std::string_view Texts::*field;
    const char* context;
    const char* english;
};
struct PluralEntry {
    Plural Texts::*field;
    Plural english;
};

// The table, for the loading of a set and for the tests that go over every field.
const TextEntry* textTable(size_t* count);
const PluralEntry* pluralTable(size_t* count);

// The set in use: the English of the table until a language is chosen (Language.h).
const Texts& texts();

// The pattern with %1, %2, ... replaced by the values in order.
std::string fillText(std::string_view pattern, std::initializer_list<std::string> values);

}  // namespace tavorin
