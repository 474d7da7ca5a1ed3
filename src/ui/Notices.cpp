#include "Notices.h"

#include <utility>

namespace tavorin {

Notices::Notices(Changed changed) : changed_(std::move(changed)) {
    gather_.setSingleShot(true);
    gather_.setTimerType(Qt::PreciseTimer);
    connect(&gather_, &QTimer::timeout, this, &Notices::showWhenRead);
    clock_.start();
}

void Notices::say(const QString& sentence) {
    if (sentence.isEmpty()) return;
    // A name said as a sentence ("Point 6: 2 of your checkers") ends as one, so the voice
    // pauses before what follows it in the burst.
    burst_ << (sentence.back().isLetterOrNumber() ? sentence + QLatin1Char('.') : sentence);
    gather_.start(kGatherMs);  // a sentence that follows soon joins this burst
}

void Notices::showWhenRead() {
    // A notice that takes long to read is cut short rather than keep the game's news waiting:
    // the game's keys say it again.
    const qint64 wait = readUntil_ - clock_.elapsed();
    if (wait > 0 && wait <= kHoldMs) {
        gather_.start(static_cast<int>(wait));  // sentences said meanwhile join it
        return;
    }
    flush();
}

void Notices::interrupted() {
    readUntil_ = 0;
    if (!burst_.isEmpty()) gather_.start(kGatherMs);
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
    readUntil_ = clock_.elapsed() + readingMs(texts_[static_cast<size_t>(next)]);
    changed_(next, true);
}

void Notices::drop() {
    gather_.stop();
    burst_.clear();
    readUntil_ = 0;
}

}  // namespace tavorin
