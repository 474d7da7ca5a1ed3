/*
 * Wraps an audio output, passing each call through, and works out after every watchdog tick
 * whether the tick asked for the mode and found nothing to act on; commands and audio opening
 * clear that state.
 */
#include "MusicWatch.h"

namespace tavorin {

void MusicWatch::audioOpened(bool reported) {
    endReported_ = reported;
    changed();
}

void MusicWatch::tickBegins() {
    inTick_ = true;
    asked_ = false;
    nothing_ = true;
}

void MusicWatch::tickEnds() {
    // A tickEnds with no tickBegins before it leaves quiet false.
    quiet_ = inTick_ && asked_ && nothing_;
    inTick_ = false;
}

void MusicWatch::musicPlay(const std::string& file) {
    nothing_ = false;
    changed();
    out_.musicPlay(file);
}

void MusicWatch::musicClose(const std::string& file) {
    nothing_ = false;
    changed();
    out_.musicClose(file);
}

std::string MusicWatch::musicMode(const std::string& file) {
    std::string mode = out_.musicMode(file);
    if (inTick_) {
        asked_ = true;
        if (!(mode.empty() || (endReported_ && mode == "playing"))) nothing_ = false;
    }
    return mode;
}

}  // namespace tavorin
