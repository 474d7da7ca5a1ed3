#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "io/FileRead.h"
#include "io/SavedGame.h"
#include "support/SavedGames.h"
#include "support/TempFolder.h"
#include "support/TextSet.h"

namespace tavorin {
namespace {

using FileReadTest = TempFolder;

// Whatever the open dialog is given, reading neither hangs nor swallows memory.
TEST_F(FileReadTest, ReadingAnythingButARegularFileFails) {
    const test::TextSetScope english(Language::English);  // the words of the messages
    std::string bytes;
    EXPECT_TRUE(readFileStart(path("missing.kif"), bytes));
    EXPECT_TRUE(readFileStart(dir_.string(), bytes));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_TRUE(readFileStart(path("pipe"), bytes));  // no writer: must not wait for one
    EXPECT_TRUE(readFileStart("/dev/zero", bytes));
    EXPECT_EQ(*readFileStart(path("pipe"), bytes), "It is not a regular file.");
    EXPECT_EQ(*readFileStart(path("missing.kif"), bytes), "No such file or directory.");
}

// A saved game is a few hundred bytes: a file of exactly the limit is read whole, a bigger one
// from its beginning, never with a value cut in two at the limit.
TEST_F(FileReadTest, ReadsTheBeginningOfABigFile) {
    // Ends in a value, so that the last byte within the limit is not a blank or a line end.
    const std::string padding = std::string(kReadLimit - kMidGameFile.size() - 1, '\n') + "7";
    const struct {
        const char* name;
        std::string text;
        std::string read;
    } cases[] = {
        {"exactly the limit", kMidGameFile + padding, kMidGameFile + padding},
        {"one line end more", kMidGameFile + padding + "\n", kMidGameFile + padding},
        {"far more", kMidGameFile + padding + "\n" + std::string(3 << 20, 'x'),
         kMidGameFile + padding},
        {"value across the limit",  // "12" starts at the last byte within the limit
         std::string(kReadLimit - 1, '\n') + "12 \r\n", std::string(kReadLimit - 1, '\n')},
        {"value ending at the limit", std::string(kReadLimit - 2, '\n') + "12 \r\n",
         std::string(kReadLimit - 2, '\n') + "12"},
        {"no value ends within the limit", std::string(kReadLimit + 10, '7'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(path("big.kif"), c.text);
        std::string bytes;
        ASSERT_FALSE(readFileStart(path("big.kif"), bytes));
        EXPECT_EQ(bytes.size(), c.read.size());
        EXPECT_TRUE(bytes == c.read);
    }
    put(path("big.kif"), kMidGameFile + padding + "junk");
    std::string bytes;
    ASSERT_FALSE(readFileStart(path("big.kif"), bytes));
    GameState loaded = scratch();
    EXPECT_FALSE(parseSavedGame(bytes, loaded));
    EXPECT_EQ(formatSavedGame(loaded), kMidGameFile);
}

}  // namespace
}  // namespace tavorin
