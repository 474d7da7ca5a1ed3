// The background music: the watchdog that loops it, Play, Stop and the track choice.
#include "core/Texts.h"
#include "support/Fixture.h"

namespace tavorin::test {
namespace {

int64_t timeOf(const VirtualPlatform& pf, const std::string& what) {
    for (const auto& c : pf.calls)
        if (c.what == what) return c.at;
    return -1;
}

class MusicTest : public GameTest {
protected:
    void SetUp() override { pf.musicLengthMs = 1000; }
};

TEST_F(MusicTest, WatchdogQueriesEachTickAndRestartsOnlyAtTheEnd) {
    EXPECT_EQ(pf.count("play bgm1.mp3"), 1);
    pf.runFor(500);
    EXPECT_EQ(pf.count("mode bgm1.mp3"), 100);  // every 5 ms until New Game
    EXPECT_EQ(pf.count("close bgm1.mp3"), 0);
    pf.runFor(505);  // the file has played to its end
    EXPECT_EQ(pf.count("close bgm1.mp3"), 1);
    EXPECT_EQ(pf.count("play bgm1.mp3"), 2);
    pf.clearCalls();
    command(MenuId::mnuNew);
    pf.runFor(1000);
    EXPECT_EQ(pf.count("mode bgm1.mp3"), 10);  // every 100 ms from New Game on
}

TEST_F(MusicTest, StopThenNewGameKeepsItOffUntilPlay) {
    command(MenuId::mnuBGMStop);
    EXPECT_FALSE(f.model().Timer4.enabled());
    EXPECT_EQ(pf.count("close bgm1.mp3"), 1);
    pf.clearCalls();
    pf.runFor(2000);
    EXPECT_EQ(pf.count("mode bgm1.mp3"), 0);
    command(MenuId::mnuNew);
    pf.runFor(3000);
    EXPECT_GT(pf.count("mode bgm1.mp3"), 0);  // the watchdog runs again, finds nothing open
    EXPECT_EQ(pf.count("play bgm1.mp3"), 0);
    command(MenuId::menBGMPlay);
    EXPECT_TRUE(f.model().Timer4.enabled());
    EXPECT_EQ(pf.count("play bgm1.mp3"), 1);
    pf.runFor(1100);
    EXPECT_EQ(pf.count("play bgm1.mp3"), 2);  // looping again
}

// Play after Stop turns the watchdog on again: the track loops as it did before.
TEST_F(MusicTest, StopThenPlayLoopsAgain) {
    command(MenuId::mnuBGMStop);
    pf.runFor(300);
    command(MenuId::menBGMPlay);
    const int64_t played = pf.now;
    pf.clearCalls();
    pf.runFor(1100);
    EXPECT_EQ(timeOf(pf, "close bgm1.mp3"), played + 1000);
    EXPECT_EQ(pf.count("play bgm1.mp3"), 1);
}

// Play while the music plays leaves the running watchdog's count alone: its next query comes
// when it would have come.
TEST_F(MusicTest, PlayWhilePlayingKeepsTheWatchdogsCount) {
    command(MenuId::mnuNew);  // the watchdog at 100 ms from here
    const int64_t t0 = pf.now;
    pf.runFor(150);
    command(MenuId::menBGMPlay);
    pf.clearCalls();
    pf.runFor(100);
    EXPECT_EQ(timeOf(pf, "mode bgm1.mp3"), t0 + 200);
}

TEST_F(MusicTest, ChoosingATrackReplacesTheMusicForTheRun) {
    pf.dialogAnswers = {"/music/other.mp3"};
    command(MenuId::mnuMselect);
    ASSERT_EQ(pf.dialogs.size(), 1u);
    EXPECT_EQ(
        pf.dialogs[0],
        "open ファイルを開く [音楽ファイル(*.mp3)|*.mp3] [すべてのファイル(*.*)|*.*] in c:\\");
    EXPECT_EQ(st.bgmFile, "/music/other.mp3");
    EXPECT_EQ(pf.count("close bgm1.mp3"), 1);
    EXPECT_EQ(pf.count("play /music/other.mp3"), 2);  // the play command comes twice
    pf.runFor(1100);
    EXPECT_EQ(pf.count("close /music/other.mp3"), 1);  // it loops
    EXPECT_EQ(pf.count("play /music/other.mp3"), 3);
}

TEST_F(MusicTest, CancelledChoiceWhileStoppedPlaysOnceWithoutLooping) {
    command(MenuId::mnuBGMStop);
    pf.dialogAnswers = {""};
    command(MenuId::mnuMselect);
    EXPECT_EQ(st.bgmFile, "bgm1.mp3");
    EXPECT_FALSE(f.model().Timer4.enabled());
    EXPECT_EQ(pf.count("play bgm1.mp3"), 2);
    pf.runFor(5000);
    EXPECT_EQ(pf.count("play bgm1.mp3"), 2);
}

// A file that does not play as music (a saved game, a broken file) is refused with a word, and
// the music the user had goes on: the same file, looping, never closed or restarted.
TEST_F(MusicTest, AnUnplayableChoiceIsRefusedAndTheMusicPlaysOn) {
    pf.unreadable = {"/games/SaveData.kif"};
    pf.dialogAnswers = {"/games/SaveData.kif"};
    pf.runFor(500);
    command(MenuId::mnuMselect);
    ASSERT_EQ(pf.errors.size(), 1u);
    EXPECT_EQ(pf.errors[0], fillText(texts().notMusic, {"/games/SaveData.kif"}));
    EXPECT_EQ(st.bgmFile, "bgm1.mp3");
    EXPECT_TRUE(f.model().Timer4.enabled());
    pf.runFor(600);  // the old track ends and starts again
    EXPECT_EQ(pf.count("close bgm1.mp3"), 1);
    EXPECT_EQ(pf.count("play bgm1.mp3"), 2);
    EXPECT_EQ(pf.calls.front().what, "play bgm1.mp3");
    EXPECT_EQ(timeOf(pf, "close bgm1.mp3"), 1000);       // where it would have ended anyway
    EXPECT_EQ(pf.count("mode /games/SaveData.kif"), 1);  // the watchdog never asks for it
}

// What the media service is told by each outcome of the track choice, in order.
TEST_F(MusicTest, TrackChoiceCommands) {
    struct Case {
        const char* what;
        bool stoppedFirst;
        const char* answer;
        std::vector<std::string> calls;  // after the dialog, without the mode queries
        const char* bgmFile;
        bool looping;
        bool soundDevice = true;
    };
    const Case cases[] = {
        {"another file",
         false,
         "/music/other.mp3",
         {"play /music/other.mp3", "close bgm1.mp3", "play /music/other.mp3"},
         "/music/other.mp3",
         true},
        {"the same file starts again",
         false,
         "bgm1.mp3",
         {"play bgm1.mp3", "close bgm1.mp3", "play bgm1.mp3"},
         "bgm1.mp3",
         true},
        {"another file while stopped",
         true,
         "/music/other.mp3",
         {"play /music/other.mp3", "close bgm1.mp3", "play /music/other.mp3"},
         "/music/other.mp3",
         true},
        {"not music",
         false,
         "/games/SaveData.kif",
         {"play /games/SaveData.kif", "error"},
         "bgm1.mp3",
         true},
        {"not music while stopped",
         true,
         "/games/SaveData.kif",
         {"play /games/SaveData.kif", "error"},
         "bgm1.mp3",
         false},
        // Without a device nothing opens, and a file cannot be told from music: it is taken.
        {"another file, no sound device",
         false,
         "/music/other.mp3",
         {"play /music/other.mp3", "close bgm1.mp3", "play /music/other.mp3"},
         "/music/other.mp3",
         true,
         false},
        {"cancel", false, "", {"play bgm1.mp3"}, "bgm1.mp3", true},
        {"cancel while stopped", true, "", {"play bgm1.mp3"}, "bgm1.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualPlatform p;
        p.soundDevice = c.soundDevice;
        MainForm& g = p.start();
        p.unreadable = {"/games/SaveData.kif"};
        if (c.stoppedFirst) p.send(Event::command(MenuId::mnuBGMStop));
        p.dialogAnswers = {c.answer};
        p.clearCalls();
        p.send(Event::command(MenuId::mnuMselect));
        std::vector<std::string> calls;
        for (const auto& call : p.calls)
            if (call.what.rfind("mode ", 0) != 0 && call.what != "open") calls.push_back(call.what);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(g.state().bgmFile, c.bgmFile);
        EXPECT_EQ(g.model().Timer4.enabled(), c.looping);
    }
}

}  // namespace
}  // namespace tavorin::test
