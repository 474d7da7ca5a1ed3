// The music in the real window: the watchdog's timer rests while its ticks would do nothing, and
// the looping, Stop, Play and the track choice sound as they did with the timer always running.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/ToneWav.h"
#include "ui/MusicWatch.h"
#include "ui/QtPlatform.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;

// --- The rule, on its own ---------------------------------------------------------------------

struct FakeOut : AudioOut {
    std::string mode;
    void playSound(const std::string&) override {}
    void musicPlay(const std::string&) override {}
    void musicClose(const std::string&) override {}
    std::string musicMode(const std::string&) override { return mode; }
};

TEST(MusicWatch, QuietOnlyAfterATickThatFoundNothingToDoAndNothingRanSince) {
    struct Case {
        const char* what;
        bool endReported;
        std::string mode;
        bool asks, acts;
        bool quiet;
    };
    const Case cases[] = {
        {"playing, its end told", true, "playing", true, false, true},
        {"playing, nobody tells its end", false, "playing", true, false, false},
        {"not open", false, "", true, false, true},
        {"stopped: closed and played", true, "stopped", true, true, false},
        {"stopped, left alone", true, "stopped", true, false, false},
        {"not open, then played", true, "", true, true, false},
        {"an answer in another form", true, "PLAYING", true, false, false},
        {"a command without asking", true, "playing", false, true, false},
        {"a tick that did not ask", true, "playing", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeOut out;
        out.mode = c.mode;
        MusicWatch watch(out);
        watch.audioOpened(c.endReported);
        watch.tickBegins();
        if (c.asks) watch.musicMode("bgm1.mp3");
        if (c.acts) {
            watch.musicClose("bgm1.mp3");
            watch.musicPlay("bgm1.mp3");
        }
        watch.tickEnds();
        EXPECT_EQ(watch.quiet(), c.quiet);
    }
}

TEST(MusicWatch, AnythingElseEndsTheQuiet) {
    const std::vector<std::pair<const char*, std::function<void(MusicWatch&)>>> cases = {
        {"something else ran", [](MusicWatch& w) { w.changed(); }},
        {"the audio was opened", [](MusicWatch& w) { w.audioOpened(true); }},
        {"a play", [](MusicWatch& w) { w.musicPlay("other.mp3"); }},
        {"a close", [](MusicWatch& w) { w.musicClose("bgm1.mp3"); }},
    };
    for (const auto& [what, happen] : cases) {
        SCOPED_TRACE(what);
        FakeOut out;
        out.mode = "playing";
        MusicWatch watch(out);
        watch.audioOpened(true);
        watch.tickBegins();
        watch.musicMode("bgm1.mp3");
        watch.tickEnds();
        ASSERT_TRUE(watch.quiet());
        watch.playSound("dice.wav");  // an effect leaves the music alone
        EXPECT_TRUE(watch.quiet());
        happen(watch);
        EXPECT_FALSE(watch.quiet());
    }
}

// --- The real window and mixer ----------------------------------------------------------------

fs::path traceFile() {
    return fs::temp_directory_path() / ("tavorin-music-" + std::to_string(getpid()) + ".trace");
}

// How often the trace says `what`.
int traced(const std::string& what) {
    std::ifstream in(traceFile());
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.size() > what.size() && line.ends_with(" " + what);
    return n;
}

bool waitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 20000);
}

// The game with its audio module and a short track to loop.
class RealMusic : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavorin-music-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        short_ = (dir_ / "short.wav").string();
        test::writeWav(short_, 44100, {{0.3, 8000}});
        setenv("SDL_AUDIODRIVER", driver_, 1);
        // The trace runs on from the tests before: this game's audio is the next "audio".
        const int audioBefore = traced("audio");
        platform_ = std::make_unique<QtPlatform>(dir_.string(),
                                                 std::vector<std::string>{TAVORIN_AUDIO_MODULE});
        platform_->start();
        ASSERT_TRUE(waitFor([audioBefore] { return traced("audio") > audioBefore; }));
        // Every message the game shows is read and closed, as a user would.
        QObject::connect(&messages_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                errors_ << box->text();
                box->accept();
            }
        });
        messages_.start(20);
    }

    void TearDown() override {
        messages_.stop();
        platform_.reset();
        fs::remove_all(dir_);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void command(MenuId m) { platform_->deliver(Event::command(m)); }

    // The track choice, confirmed with `path` or cancelled with "".
    void choose(const std::string& path) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, path] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            poll->deleteLater();
            poll->stop();
            if (path.empty()) {
                d->reject();
                return;
            }
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
            QMetaObject::invokeMethod(d, "accept");
        });
        poll->start(20);
        command(MenuId::mnuMselect);
    }

    int plays() const { return traced("music " + short_); }
    bool watchdogResting() const {
        return platform_->form().model().Timer4.enabled() &&
               !platform_->timerRunning(TimerId::Timer4);
    }

    // The track ends twice and starts again each time, while the watchdog's timer rests in
    // between: only the mixer's word of the end brings the watchdog's tick.
    void loopsWithTheTimerResting() {
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(waitFor([&] { return watchdogResting(); })) << round;
            const int before = plays();
            ASSERT_TRUE(waitFor([&] { return plays() > before; })) << round;
        }
    }

    const char* driver_ = "dummy";  // SDL's audio driver: a device that takes the music
    fs::path dir_;
    std::string short_;
    std::unique_ptr<QtPlatform> platform_;
    QTimer messages_;
    QStringList errors_;
};

TEST_F(RealMusic, AChosenTrackLoopsWhileTheWatchdogTimerRests) {
    // Whether the default file plays here or is missing, the watchdog's ticks have nothing to do.
    EXPECT_TRUE(waitFor([&] { return watchdogResting(); }));
    choose(short_);
    EXPECT_EQ(plays(), 2);
    loopsWithTheTimerResting();
}

TEST_F(RealMusic, StopThenPlayLoopsAgain) {
    choose(short_);
    command(MenuId::mnuBGMStop);
    EXPECT_FALSE(platform_->timerRunning(TimerId::Timer4));
    const int before = plays();
    command(MenuId::menBGMPlay);
    EXPECT_EQ(plays(), before + 1);
    loopsWithTheTimerResting();
}

// Stop, then a cancelled choice: the track plays once, to its end, and is not started again.
TEST_F(RealMusic, CancelledChoiceWhileStoppedPlaysOnce) {
    choose(short_);
    command(MenuId::mnuBGMStop);
    const int before = plays();
    const int ends = traced("music ended");
    choose("");
    EXPECT_EQ(plays(), before + 1);
    // The end is handled at once, its watchdog tick with it, had there been one.
    ASSERT_TRUE(waitFor([&] { return traced("music ended") > ends; }));
    EXPECT_EQ(plays(), before + 1);
    EXPECT_FALSE(platform_->timerRunning(TimerId::Timer4));
}

// A file that is not music is refused with a word, and the track that played loops on.
TEST_F(RealMusic, ARefusedTrackLeavesTheMusicPlaying) {
    const std::string notMusic = (dir_ / "SaveData.kif").string();
    std::ofstream(notMusic) << " 0 \r\n 2 \r\n";
    choose(short_);
    choose(notMusic);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].contains("SaveData.kif")) << errors_[0].toStdString();
    EXPECT_EQ(platform_->form().state().bgmFile, short_);
    loopsWithTheTimerResting();
}

// Without a sound device no file opens, so none can be told from music: the choice is taken.
class NoSoundDevice : public RealMusic {
protected:
    NoSoundDevice() { driver_ = "tavorin-no-such-driver"; }
};

TEST_F(NoSoundDevice, AGoodTrackIsTaken) {
    choose(short_);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).toStdString();
    EXPECT_EQ(platform_->form().state().bgmFile, short_);
    EXPECT_EQ(plays(), 2);  // asked for twice, as ever, though nothing sounds
}

}  // namespace
}  // namespace tavorin

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // The window's trace shows each start of the music; read back by the tests.
    setenv("TAVORIN_TRACE", tavorin::traceFile().c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    std::filesystem::remove(tavorin::traceFile());
    return failed;
}
