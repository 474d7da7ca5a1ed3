#include "Music.h"

#include <algorithm>
#include <cctype>

#include "core/Texts.h"

namespace tavorin {

namespace {
FilterList musicFilters() {
    return {{std::string(texts().musicFiles), "*.mp3"}, {std::string(texts().allFiles), "*.*"}};
}
}  // namespace

Music::Music(AudioOut& out, Dialogs& dialogs, std::string& file, Timer& watchdog)
    : out_(out), dialogs_(dialogs), bgmFile_(file), Timer4_(watchdog) {}

void Music::start() {
    bgmFile_ = "bgm1.mp3";
    bgmPlay(bgmFile_);
    Timer4_.setEnabled(true);
}

void Music::close() {
    bgmClose(bgmFile_);
}

void Music::bgmPlay(const std::string& name) {
    out_.musicPlay(name);
}

void Music::bgmClose(const std::string& name) {
    out_.musicClose(name);
}

// The answer fits a buffer of 20 characters and is compared in upper case.
std::string Music::bgmMode(const std::string& name) {
    std::string answer = out_.musicMode(name).substr(0, 19);
    answer = answer.substr(0, answer.find('\0'));
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return answer;
}

void Music::Timer4_Timer() {
    if (bgmMode(bgmFile_) == "STOPPED") {  // played to its end: again from the beginning
        bgmClose(bgmFile_);
        bgmPlay(bgmFile_);
    }
}

void Music::menBGMPlay_Click() {
    Timer4_.setEnabled(true);
    bgmPlay(bgmFile_);
}

void Music::mnuBGMStop_Click() {
    Timer4_.setEnabled(false);
    bgmClose(bgmFile_);
}

void Music::mnuMselect_Click() {
    const std::string name =
        dialogs_.openFileDialog(std::string(texts().openTitle), musicFilters(), "c:\\");
    if (name.empty()) {
        bgmPlay(bgmFile_);  // after a cancel while stopped, the file plays once
        return;
    }
    choose(name);
}

// The chosen file is started before the old one is closed: one that does not open (not music,
// unreadable) is refused and the old music plays on untouched. The media service plays one
// music at a time, so a file that opens takes over from the old one at once. Without a sound
// device no file opens, and none can be told from music: the choice is taken as it is.
void Music::choose(const std::string& name) {
    bgmPlay(name);
    if (bgmMode(name).empty() && out_.playsMusic()) {
        dialogs_.showError(fillText(texts().notMusic, {name}));
        return;
    }
    Timer4_.setEnabled(false);
    bgmClose(bgmFile_);
    bgmFile_ = name;
    Timer4_.setEnabled(true);
    bgmPlay(bgmFile_);  // the file plays already: the play command comes twice, as always
}

}  // namespace tavorin
