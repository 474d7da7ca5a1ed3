/*
 * Passes sound and music requests on to an AudioOut opened from a shared library found at run
 * time. Requests made before load() wait in early_ and are replayed in order once it runs. load
 * tries each path in turn and keeps the first library that exports the open function. Without such
 * a library, every request is dropped.
 */
#include "AudioModule.h"

#include <dlfcn.h>

#include <utility>

namespace tavorin {

AudioModule::AudioModule(std::vector<std::string> modules, std::string dataDir)
    : modules_(std::move(modules)), dataDir_(std::move(dataDir)) {}

// The module stays mapped: the audio is closed by out_, and the process ends soon after.
AudioModule::~AudioModule() = default;

void AudioModule::load() {
    if (loaded_) return;
    // Set before the replay below, so run carries each waiting command out instead of queueing it
    // again.
    loaded_ = true;
    for (const std::string& path : modules_) {
        void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) continue;
        // A library that opens but lacks the symbol is passed over, and the next path is tried.
        if (auto open = reinterpret_cast<AudioOpenFn>(dlsym(lib, kAudioOpenSymbol))) {
            out_.reset(open(dataDir_.c_str()));
            break;
        }
    }
    // exchange leaves early_ empty before the replay starts.
    for (const Command& c : std::exchange(early_, {}))
        run(c);
}

void AudioModule::run(const Command& c) {
    if (!loaded_) {
        early_.push_back(c);
        return;
    }
    // Once loaded without a module, each command is dropped.
    if (!out_) return;
    switch (c.kind) {
        case Command::Sound:
            out_->playSound(c.name);
            break;
        case Command::Play:
            out_->musicPlay(c.name);
            break;
        case Command::Close:
            out_->musicClose(c.name);
            break;
    }
}

void AudioModule::playSound(const std::string& name) {
    run({Command::Sound, name});
}

void AudioModule::musicPlay(const std::string& file) {
    run({Command::Play, file});
}

void AudioModule::musicClose(const std::string& file) {
    run({Command::Close, file});
}

std::string AudioModule::musicMode(const std::string& file) {
    return out_ ? out_->musicMode(file) : "";
}

bool AudioModule::playsMusic() {
    load();  // a track chosen before the module came still has its answer
    return out_ && out_->playsMusic();
}

bool AudioModule::onMusicEnd(std::function<void()> ended) {
    return out_ && out_->onMusicEnd(std::move(ended));
}

}  // namespace tavorin
