#pragma once
// The background music: three media commands naming the file, the watchdog that loops it, and
// the Options menu's Play, Stop and track choice. Owned by the form; it reads and writes only
// the record's music file and the watchdog timer.
#include <string>

#include "Model.h"
#include "roles/Platform.h"

namespace tavorin {

class Music {
public:
    // file: the record's bgmFile; watchdog: the window's Timer4. All must outlive the music.
    Music(AudioOut& out, Dialogs& dialogs, std::string& file, Timer& watchdog);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Start-up: the built-in file from the current folder, looping.
    void start();
    // Exit and closing the window.
    void close();

    void Timer4_Timer();
    void menBGMPlay_Click();
    void mnuBGMStop_Click();
    void mnuMselect_Click();

private:
    void bgmPlay(const std::string& name);
    void bgmClose(const std::string& name);
    std::string bgmMode(const std::string& name);
    void choose(const std::string& name);

    AudioOut& out_;
    Dialogs& dialogs_;
    std::string& bgmFile_;
    Timer& Timer4_;
};

}  // namespace tavorin
