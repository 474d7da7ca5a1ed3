#pragma once
// When the music watchdog's next tick would do nothing, so the window may leave its timer off.
//
// The watchdog asks for the music's mode and acts only when the file has stopped. Between two
// ticks that mode changes only through a command, through the audio being opened, or by the
// music playing to its end. So once a tick has asked, sent no command and found the file not
// open ("") or playing with its end reported, every later tick does the same nothing, until
// something else runs on the window's thread (any event, a pass of events or a pause begun by
// a handler, which may send commands or change the file), the audio is opened, or the music's
// end is reported. Anything else the tick found (stopped, an answer in another form, a playing
// file whose end nobody reports) keeps the watchdog's timer running.
#include <string>

#include "roles/AudioOut.h"

namespace tavorin {

class MusicWatch : public AudioOut {
public:
    explicit MusicWatch(AudioOut& out) : out_(out) {}

    // The audio was opened; reported: its end of the music is reported from now on.
    void audioOpened(bool reported);
    // Around each tick of the watchdog the game is given.
    void tickBegins();
    void tickEnds();
    // Anything else ran on the window's thread, or the music's end was reported.
    void changed() { quiet_ = false; }
    // The next tick would do nothing.
    bool quiet() const { return quiet_; }

    void playSound(const std::string& name) override { out_.playSound(name); }
    void musicPlay(const std::string& file) override;
    void musicClose(const std::string& file) override;
    std::string musicMode(const std::string& file) override;
    bool playsMusic() override { return out_.playsMusic(); }
    bool onMusicEnd(std::function<void()> ended) override {
        return out_.onMusicEnd(std::move(ended));
    }

private:
    AudioOut& out_;
    bool endReported_ = false;
    bool inTick_ = false;
    bool asked_ = false;    // the tick asked for the mode
    bool nothing_ = false;  // and all it found and did leaves it with nothing to do
    bool quiet_ = false;
};

}  // namespace tavorin
