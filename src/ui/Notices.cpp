#include "Notices.h"

#include <utility>

namespace tavorin {

Notices::Notices(Changed changed) : changed_(std::move(changed)) {
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    gather_.setTimerType(Qt::PreciseTimer);
    connect(&gather_, &QTimer::timeout, this, &Notices::flush);
}

void Notices::say(const QString& sentence) {
    if (sentence.isEmpty()) return;
    // A name said as a sentence ("Point 6: 2 of your checkers") ends as one, so the voice
    // pauses before what follows it in the burst.
    burst_ << (sentence.back().isLetterOrNumber() ? sentence + QLatin1Char('.') : sentence);
    gather_.start();  // a sentence that follows soon joins this burst
}

void Notices::flush() {
    gather_.stop();
    if (burst_.isEmpty()) return;
    const int next = (shown_ + 1) % kRing;
    // The notice shown before keeps its text: the reader may still be reading it.
    if (shown_ >= 0) {
        const int was = std::exchange(shown_, -1);
        changed_(was, false);
    }
    texts_[static_cast<size_t>(next)] = burst_.join(QLatin1Char(' '));
    burst_.clear();
    shown_ = next;
    changed_(next, true);
}

void Notices::drop() {
    gather_.stop();
    burst_.clear();
}

}  // namespace tavorin
