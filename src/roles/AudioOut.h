#pragma once
// Sound effects and background music as the game asks for them, by file name.
#include <functional>
#include <string>

namespace tavorin {

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts an effect and returns at once; it cuts off the effect still playing.
    virtual void playSound(const std::string& name) = 0;
    // The three media commands, each naming the music file.
    // Play: opens the file if it is not open and starts it from its beginning.
    virtual void musicPlay(const std::string& file) = 0;
    // Close: stops and frees it.
    virtual void musicClose(const std::string& file) = 0;
    // Status mode: "playing", "stopped" once played to its end, "" when not open or unreadable.
    virtual std::string musicMode(const std::string& file) = 0;
    // Whether music can play at all, so that an empty mode means the file is no music: false
    // without a sound device, where every file would seem to be none.
    virtual bool playsMusic() { return true; }
    // Optional: `ended` is called, on any thread, each time the music plays to its end by
    // itself (not when it is closed). True when this output will; false when it cannot tell,
    // and only the mode says so.
    virtual bool onMusicEnd(std::function<void()> /*ended*/) { return false; }
};

}  // namespace tavorin
