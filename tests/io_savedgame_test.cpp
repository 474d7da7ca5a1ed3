/*
 * Checks the saved-game text in both directions. formatSavedGame must reproduce the fixture files
 * byte for byte, and parseSavedGame must load them, and other notations of them, back into the
 * same GameState. Each load starts from scratch(), so any field the parser skipped would still
 * hold its scratch value and fail the comparison. Bad input must come back as an error that
 * carries a 1-based line number and an English message.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/SavedGame.h"
#include "support/SavedGames.h"
#include "support/TextSet.h"

namespace tavorin {
namespace {

// The 67 values of the mid-game file on one line: the 24 board pairs flattened in line order, then
// the 19 single values. Where the file has an empty line, two commas have nothing between them.
const std::string kMidGameCommas =
    "1,0,0,0,0,0,0,1,0,0,2,-12,0,0,0,0,0,0,0,0,0,0,4,3,0,0,0,0,0,0,0,0,3,0,0,0,3,4,0,2,2,0,0,0,"
    "0,2,-1,1,3,1,5,2,-32768,32767,1,1,1,0,1,0,,11,-3,,7,6,1";

// Compares twice: first the formatted text, which gives a readable diff, then the whole state,
// which also covers the fields the file does not hold.
void expectLoadsAs(std::string_view text, const GameState& expected) {
    GameState loaded = scratch();
    const auto error = parseSavedGame(text, loaded);
    // gtest evaluates the text after << only when the assertion fails, so error is dereferenced
    // only when it holds a value.
    ASSERT_FALSE(error) << "line " << error->line << ": " << error->message;
    EXPECT_EQ(formatSavedGame(loaded), formatSavedGame(expected));
    GameState whole = expected;  // the fields a file does not hold keep their old values
    const GameState old = scratch();
    whole.die1 = old.die1;
    whole.die2 = old.die2;
    whole.comExcess = old.comExcess;
    whole.bgmFile = old.bgmFile;
    EXPECT_TRUE(loaded == whole);
}

// Each search resumes after the inserted text. A replacement that contains the searched text, such
// as " " becoming "\t \t", is therefore not rescanned, and the loop ends.
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// The first n lines of the text, each with its CR LF.
std::string firstLines(const std::string& text, int n) {
    // Each step jumps just past the next CR LF. An n of 0 gives an empty prefix.
    size_t end = 0;
    for (int i = 0; i < n; ++i)
        end = text.find("\r\n", end) + 2;
    return text.substr(0, end);
}

// The text with line n (1-based) holding `content` instead.
std::string withLine(const std::string& text, int n, std::string_view content) {
    const std::string before = firstLines(text, n - 1);
    return before + std::string(content) + text.substr(text.find("\r\n", before.size()));
}

TEST(SavedGameFormat, NewGameBeforeOpeningRollIsWrittenByteExact) {
    EXPECT_EQ(formatSavedGame(newGameBeforeOpeningRoll()), kNewGameFile);
}

TEST(SavedGameFormat, MidGameWithNegativesAndEmptyFieldsIsWrittenByteExact) {
    EXPECT_EQ(formatSavedGame(midGame()), kMidGameFile);
}

TEST(SavedGameFormat, WrittenFilesLoadBack) {
    expectLoadsAs(kNewGameFile, newGameBeforeOpeningRoll());
    expectLoadsAs(kMidGameFile, midGame());
    // A default GameState must survive a write and a read unchanged.
    expectLoadsAs(formatSavedGame(GameState{}), GameState{});  // every Opt16 without a value
}

TEST(SavedGameFormat, OtherNotationsLoadTheSame) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"all values on one line with commas", kMidGameCommas},
        {"LF line ends", replaceAll(kMidGameFile, "\r\n", "\n")},
        {"CR line ends", replaceAll(kMidGameFile, "\r\n", "\r")},
        {"byte order mark", "\xEF\xBB\xBF" + kMidGameFile},
        {"no line end after line 43", kMidGameFile.substr(0, kMidGameFile.size() - 2)},
        {"lines after the 43rd", kMidGameFile + "not a number\r\n99999\r\n,,\r\n"},
        {"extra blanks and tabs", replaceAll(kMidGameFile, " ", "\t \t")},
        {"signs and leading zeros",
         replaceAll(replaceAll(kMidGameFile, " 1 ", " +1 "), " 3 ", " 003 ")},
        {"commas between a pair", replaceAll(kMidGameFile, "  ", " , ")},
    };
    // Every notation must load to exactly midGame(), with the unsaved fields still at their
    // scratch values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectLoadsAs(c.text, midGame());
    }
}

TEST(SavedGameFormat, EmptyValuesClearFields) {
    GameState expected = midGame();
    expected.rollTicks = 0;
    expected.myBar = 0;
    expected.movesLeft.reset();
    expected.comOff.reset();
    std::string text = withLine(kMidGameFile, 25, "");
    text = withLine(text, 31, "");
    text = withLine(text, 33, " \t ");  // blanks only: still an empty line
    text = withLine(text, 34, "");
    expectLoadsAs(text, expected);

    expected = midGame();
    expected.comBoard[0] = 0;
    expectLoadsAs(kMidGameCommas.substr(1), expected);  // ",0,0,...": nothing before the comma
}

TEST(SavedGameFormat, BadInputNamesItsLine) {
    // The expected fragments are English, so the message language is fixed for the test.
    const test::TextSetScope english(Language::English);  // the words of the messages
    const std::string cut42 = firstLines(kMidGameFile, 42);
    const struct {
        const char* name;
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"word", withLine(kMidGameFile, 30, "abc"), 30, "\"abc\" is not a whole number"},
        {"second of a pair", withLine(kMidGameFile, 5, " 0 x7 "), 5, "\"x7\" is not"},
        {"trailing letters", withLine(kMidGameFile, 41, " 12abc "), 41, "\"12abc\" is not"},
        {"lone plus", withLine(kMidGameFile, 27, "+"), 27, "\"+\" is not"},
        {"lone minus", withLine(kMidGameFile, 28, " - "), 28, "\"-\" is not"},
        {"fraction", withLine(kMidGameFile, 26, "1.5"), 26, "is not a whole number"},
        {"hexadecimal", withLine(kMidGameFile, 3, "0x10 0"), 3, "is not a whole number"},
        {"stray byte", withLine(kMidGameFile, 43, std::string("1\0", 2)), 43, "the value is"},
        {"20 characters, quoted", withLine(kMidGameFile, 30, "abcdefghijklmnopqrst"), 30,
         "\"abcdefghijklmnopqrst\" is not"},
        {"21 characters, not quoted", withLine(kMidGameFile, 30, "abcdefghijklmnopqrstu"), 30,
         "the value is not a whole number"},
        {"32768", withLine(kMidGameFile, 41, " 32768 "), 41, "\"32768\" is outside -32768..32767"},
        {"-32769", withLine(kMidGameFile, 39, "-32769 "), 39, "\"-32769\" is outside"},
        {"six digits, negative", withLine(kMidGameFile, 39, "-327680"), 39,
         "\"-327680\" is outside -32768..32767"},
        {"six digits", withLine(kMidGameFile, 41, "3276800"), 41, "\"3276800\" is outside"},
        {"huge", withLine(kMidGameFile, 1, "99999999999999999999999 0"), 1, "is outside"},
        {"bad value on a CR line", replaceAll(withLine(kMidGameFile, 30, "?"), "\r\n", "\r"), 30,
         "\"?\" is not"},
        {"bad value on an LF line", replaceAll(withLine(kMidGameFile, 12, " 4 z "), "\r\n", "\n"),
         12, "\"z\" is not"},
        {"bad value on one comma line", replaceAll(kMidGameCommas, ",-3,", ",q,"), 1,
         "\"q\" is not"},
        {"empty file", "", 1, "the file ends after 0 of 67 values"},
        {"byte order mark only", "\xEF\xBB\xBF", 1, "ends after 0 of"},
        {"empty lines only", "\r\n\r\n", 3, "ends after 2 of"},
        {"ends after line 42", cut42, 43, "ends after 66 of 67 values"},
        {"line 42 without its line end", cut42.substr(0, cut42.size() - 2), 42, "after 66 of"},
        {"ends inside a pair", firstLines(kMidGameFile, 11) + " 4 ", 12, "ends after 23 of"},
        {"comma line without its last value", kMidGameCommas.substr(0, kMidGameCommas.size() - 1),
         1, "ends after 66 of"},
    };
    // Each case parses into scratch(). It checks the line number exactly but checks only a
    // fragment of the message, which may appear anywhere in it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = scratch();
        const auto error = parseSavedGame(c.text, s);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
    }
}

}  // namespace
}  // namespace tavorin
