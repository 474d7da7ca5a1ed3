#pragma once
// The real platform: Qt's event loop and timers, SDL2_mixer for sound, Qt's file dialogs.
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdio>
#include <memory>

#include "MainWindow.h"
#include "MusicWatch.h"
#include "RealDice.h"
#include "Trace.h"
#include "audio/AudioModule.h"
#include "game/MainForm.h"
#include "game/PendingInput.h"

namespace tavorin {

// The window's pacing, dice, dialogs, process and voice; its sound is the audio module, traced.
class QtPlatform : public QObject,
                   public Pacing,
                   public Dice,
                   public Dialogs,
                   public Process,
                   public Voice {
    Q_OBJECT
public:
    // dataDir: the sounds and the music; audioModules: where the audio module may lie. The
    // audio is opened right after the window's first frame.
    explicit QtPlatform(const std::string& dataDir, std::vector<std::string> audioModules = {});
    ~QtPlatform() override;

    // Creates the window, runs start-up and shows the window.
    void start();
    MainForm& form() { return *form_; }
    MainWindow& window() { return *window_; }
    // An event from the window: handled now, or after the pause that is running.
    void deliver(const Event& e);
    bool inPause() const { return pauseDepth_ > 0; }
    // The toolkit's timer behind one of the game's: Timer4's rests while its ticks would do
    // nothing.
    bool timerRunning(TimerId id) const { return timers_[static_cast<size_t>(id)].isActive(); }

    void doEvents() override;
    void sleepMs(int ms) override;
    double random() override;
    void seedFromClock() override;
    std::string openFileDialog(const std::string& title, const FilterList& filters,
                               const std::string& dir) override;
    std::string saveFileDialog(const std::string& title, const FilterList& filters,
                               const std::string& dir, const std::string& proposed) override;
    bool restartProgram() override;
    [[noreturn]] void endProgram() override;
    void showError(const std::string& message) override;
    void timerChanged(TimerId id, bool enabled, int intervalMs) override;
    void say(const std::string& sentence) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void handle(const Event& e);
    void flushPending();
    void musicEnded();
    void paceWatchdog();
    std::string fileDialog(bool save, const std::string& title, const FilterList& filters,
                           const std::string& dir, const std::string& proposed);

    AudioModule audio_;
    MusicWatch music_{audio_};
    TracedAudio sound_{music_};
    std::unique_ptr<MainForm> form_;
    std::unique_ptr<MainWindow> window_;
    std::array<QTimer, 4> timers_;
    PendingInput pending_;  // board input and turn ticks held in a pause
    int pauseDepth_ = 0;
    bool watchdogOn_ = false;  // the game's Timer4 is enabled
    RealDice dice_;
};

}  // namespace tavorin
