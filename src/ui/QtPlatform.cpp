#include "QtPlatform.h"

#include "FileDialog.h"
#include "Trace.h"
#include "core/Texts.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <algorithm>
#include <cstdlib>

namespace tavorin {

QtPlatform::QtPlatform(const std::string& dataDir, std::vector<std::string> audioModules)
    : audio_(std::move(audioModules), dataDir) {
    seedFromClock();
    form_ = std::make_unique<MainForm>(Platform{sound_, *this, *this, *this, *this, *this});
    for (int t = 0; t < 4; ++t) {
        timers_[t].setTimerType(Qt::PreciseTimer);
        connect(&timers_[t], &QTimer::timeout, this,
                [this, t] { deliver(Event::tick(static_cast<TimerId>(t))); });
    }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::start() {
    window_ = std::make_unique<MainWindow>(form_->model(), [this](const Event& e) { deliver(e); });
    window_->onClose = [this] { deliver(Event::close()); };
    trace("window");
    for (int t = 0; t < 4; ++t) {
        const Timer& timer = form_->model().timer(static_cast<TimerId>(t));
        timerChanged(timer.id(), timer.enabled(), timer.interval());
    }
    form_->Form_Load();  // before the window is first shown
    window_->sync();
    trace("start-up");
    window_->view()->installEventFilter(this);
    window_->show();
}

// The first frame of the board view: the window has appeared.
bool QtPlatform::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && watched == window_->view()) {
        watched->removeEventFilter(this);
        trace("frame");
        // What the first frame did not need: the menus' items, then the music, which starts
        // with the window; the mixer's libraries never hold it back.
        QTimer::singleShot(0, this, [this] {
            window_->completeMenus();
            trace("items");
            audio_.load();
            // Told on the mixer's thread, handled on this one.
            music_.audioOpened(audio_.onMusicEnd([this] {
                QMetaObject::invokeMethod(
                    this, [this] { musicEnded(); }, Qt::QueuedConnection);
            }));
            paceWatchdog();
            trace("audio");
        });
    }
    return false;
}

void QtPlatform::deliver(const Event& e) {
    if (pauseDepth_ > 0 && !answersInPause(e)) {
        pending_.hold(e);
        return;
    }
    flushPending();  // what a pause held comes before anything that arrived after it
    handle(e);
}

namespace {
// The user's input by kind, for the trace; "" for what the game gives itself.
const char* inputName(const Event& e) {
    switch (e.kind) {
        case Event::Click:
            return "click";
        case Event::DblClick:
            return "dblclick";
        case Event::KeyPress:
            return "key";
        case Event::Menu:
            return "menu";
        default:
            return "";
    }
}
}  // namespace

void QtPlatform::handle(const Event& e) {
    const bool watchdog = e.kind == Event::Tick && e.timer == TimerId::Timer4;
    if (watchdog)
        music_.tickBegins();
    else
        music_.changed();
    form_->deliver(e);
    if (watchdog)
        music_.tickEnds();
    else
        music_.changed();  // also what the handler did after a watchdog tick in its pause
    window_->sync();
    paceWatchdog();
    // The game is done with the input, every pause it ran included: a script waits for this
    // line rather than for a guessed time.
    if (const std::string kind = inputName(e); !kind.empty()) trace("handled " + kind);
}

// The music has played to its end: the watchdog's tick now, rather than at the next tick of
// its timer, which may be resting.
void QtPlatform::musicEnded() {
    trace("music ended");
    music_.changed();
    if (watchdogOn_) deliver(Event::tick(TimerId::Timer4));
    paceWatchdog();
}

// Timer4's own timer runs while the game has it on, except while its ticks would do nothing.
// A resting timer that starts again counts its interval from then.
void QtPlatform::paceWatchdog() {
    QTimer& t = timers_[static_cast<size_t>(TimerId::Timer4)];
    if (!watchdogOn_ || music_.quiet())
        t.stop();
    else if (!t.isActive())
        t.start();
}

// What arrived during a pause, as one pass would have seen it; the handlers' own guards decide.
void QtPlatform::flushPending() {
    while (pauseDepth_ == 0) {
        const std::optional<Event> e = pending_.next();
        if (!e) return;
        handle(*e);
    }
}

void QtPlatform::doEvents() {
    music_.changed();  // the handler ran up to here
    paceWatchdog();
    window_->sync();
    flushPending();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The window keeps painting and its menus keep working; the board's input and the turn timers
// are kept until the next pass. A dialog opened from a menu meanwhile runs inside this loop,
// so the pause ends no earlier than the dialog closes.
void QtPlatform::sleepMs(int ms) {
    music_.changed();  // the handler ran up to here
    paceWatchdog();
    window_->sync();
    ++pauseDepth_;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    trace("pause " + std::to_string(ms));
    loop.exec();
    trace("resume");
    --pauseDepth_;
    QTimer::singleShot(0, this, [this] { flushPending(); });
}

double QtPlatform::random() {
    return dice_.random();
}

// On every frame of a roll: a new seed from the clock, so no frame repeats another.
void QtPlatform::seedFromClock() {
    dice_.seedFromClock();
}

std::string QtPlatform::fileDialog(bool save, const std::string& title, const FilterList& filters,
                                   const std::string& dir, const std::string& proposed) {
    QStringList nameFilters;
    for (const FileFilter& f : filters) {
        // "*.*" means every file here, also those without a dot.
        const QString pattern = f.pattern == "*.*" ? "*" : QString::fromStdString(f.pattern);
        nameFilters << QString::fromStdString(f.description) + " (" + pattern + ")";
    }
    const QString folder = dir == "c:\\" ? QDir::homePath() : QString::fromStdString(dir);
    FileDialog dialog(window_.get(), QString::fromStdString(title), folder);
    // The desktop's own chooser where its platform theme offers one (GTK, KDE, the portal);
    // Qt's widget dialog otherwise, and always with TAVORIN_WIDGET_DIALOGS=1.
    if (qgetenv("TAVORIN_WIDGET_DIALOGS") == "1")
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.value(0));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString());
    if (save) dialog.selectFile(QString::fromStdString(proposed));
    dialog.fitToContents();
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The keyboard goes back to the board, and a screen reader with it: the window manager may
    // give the window the keyboard while the closing dialog still blocks it, and the toolkit
    // then never takes the window for active.
    QTimer::singleShot(0, window_.get(), [w = window_.get()] {
        if (!w->isActiveWindow() && w->isVisible()) QApplication::setActiveWindow(w);
    });
    if (!chosen) return "";
    return dialog.selectedFiles().first().toStdString();
}

std::string QtPlatform::openFileDialog(const std::string& title, const FilterList& filters,
                                       const std::string& dir) {
    return fileDialog(false, title, filters, dir, "");
}

std::string QtPlatform::saveFileDialog(const std::string& title, const FilterList& filters,
                                       const std::string& dir, const std::string& proposed) {
    return fileDialog(true, title, filters, dir, proposed);
}

// The running program's own file, from the same working folder, as a fresh process.
bool QtPlatform::restartProgram() {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {},
                                   QDir::currentPath());
}

void QtPlatform::endProgram() {
    std::_Exit(0);  // at once: no handler suspended in a pause runs on
}

void QtPlatform::showError(const std::string& message) {
    QMessageBox::warning(window_.get(), QString::fromStdString(std::string(texts().windowTitle)),
                         QString::fromStdString(message));
}

void QtPlatform::timerChanged(TimerId id, bool enabled, int intervalMs) {
    QTimer& t = timers_[static_cast<size_t>(id)];
    if (id == TimerId::Timer4) {
        watchdogOn_ = enabled;
        music_.changed();
    }
    t.setInterval(intervalMs);
    if (enabled)
        t.start();
    else
        t.stop();
    pending_.timerChanged(id);
}

// The sentence, for the screen reader; the trace's "say" lines are what it was given.
void QtPlatform::say(const std::string& sentence) {
    trace("say " + sentence);
    if (window_) window_->view()->announcer().say(QString::fromStdString(sentence));
}

}  // namespace tavorin
