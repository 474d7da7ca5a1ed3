/*
 * Exposes the board to screen readers through Qt's accessibility API and keeps them told of its
 * changes. A factory, installed once, builds a BoardInterface for a BoardView. That interface
 * lazily creates and registers one PartInterface per entry of boardParts() and one NoticeInterface
 * per ring slot. BoardAnnouncer compares the current names and keyboard cursor with what it last
 * sent and emits only the differences. These go to the platform bridge or to a listener set in its
 * place. Notices are never painted: they are spoken by being shown and hidden.
 */
#include "BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QTimer>
#include <utility>

#include "BoardView.h"
#include "game/BoardText.h"

namespace tavorin {
namespace {

QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}

bool onTitle(const BoardView* v) {
    return v->model().background == Pic::Title;
}

// Which part the keyboard cursor is on, while the board has the focus in a game.
int focusedPart(const BoardView* v) {
    // -1 means no part is focused: either the board lacks keyboard focus or the title picture is
    // shown.
    if (!v->hasFocus() || onTitle(v)) return -1;
    return partIndex(v->model().cursor.at);
}

// Declared early because leaves keep a pointer to it, and their methods that call into it are
// defined after it.
class BoardInterface;

// A child of the board without children of its own. Not a QObject: the board's interface owns
// it and answers for it.
class LeafInterface : public QAccessibleInterface {
public:
    explicit LeafInterface(BoardInterface* board) : board_(board) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    BoardInterface* board_;
};

// One part of the board.
class PartInterface : public LeafInterface,
                      public QAccessibleActionInterface,
                      public QAccessibleTextInterface {
public:
    // n is both the index into boardParts() and the child index. The part's name and state are
    // recomputed from the model on every query.
    PartInterface(BoardInterface* board, int n) : LeafInterface(board), n_(n) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Pressing a point, the bar or a die is a click there.
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A label's text, readable as text.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Character ranges slice the accessible name as it is at the time of the call. Each
    // character's rect is the whole part's rect.
    QString text(int start, int end) const override { return full().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(full().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Part part() const { return boardParts()[static_cast<size_t>(n_)]; }
    // Whether the part takes clicks now. Role, state, actions and interface casts all follow it.
    bool reachable() const { return clickable(part()); }
    QString full() const { return text(QAccessible::Name); }
    const BoardView* view() const;

    int n_;
};

// One notice of the ring: spoken by the reader when it becomes showing, never painted.
class NoticeInterface : public LeafInterface {
public:
    NoticeInterface(BoardInterface* board, int slot) : LeafInterface(board), slot_(slot) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const Notices& notices() const;

    int slot_;
};

// The accessible form of BoardView. Its children are made on first request and deleted in its
// destructor.
class BoardInterface : public QAccessibleWidget {
public:
    explicit BoardInterface(BoardView* v) : QAccessibleWidget(v, QAccessible::Client) {}
    ~BoardInterface() override {
        for (QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    BoardView* view() const { return static_cast<BoardView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return qstr(boardName(view()->model()));
        if (t == QAccessible::Description)
            return onTitle(view()) ? QString() : qstr(std::string(texts().a11yBoardHelp));
        return QAccessibleWidget::text(t);
    }
    // The parts, then the notices.
    int childCount() const override { return partCount() + Notices::kRing; }
    QAccessibleInterface* child(int n) const override {
        if (n < 0 || n >= childCount()) return nullptr;
        auto it = ids_.find(n);
        // First request for index n: build the part or notice, register it and cache its id, so
        // later calls return the same interface. const_cast is needed because child() is const
        // while the cache grows. A notice's slot is n less the part count; with 30 parts, child 31
        // would be slot 1.
        if (it == ids_.end()) {
            auto* self = const_cast<BoardInterface*>(this);
            QAccessibleInterface* made =
                n < partCount() ? static_cast<QAccessibleInterface*>(new PartInterface(self, n))
                                : new NoticeInterface(self, n - partCount());
            it = ids_.insert(n, QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(*it);
    }
    QAccessibleInterface* notice(int slot) const { return child(partCount() + slot); }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (auto it = ids_.begin(); it != ids_.end(); ++it)
            if (QAccessible::accessibleInterface(*it) == c) return it.key();
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        // Follows the keyboard cursor, not the widget focus chain. Returns nullptr while no part
        // is focused.
        const int n = focusedPart(view());
        return n >= 0 ? child(n) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt passes screen coordinates, while partRect uses the view's own, so the point is mapped
        // first. Parts are tried from the last down, so where rects overlap, the later entry of
        // boardParts() wins.
        const QPoint p = view()->mapFromGlobal(QPoint(x, y));
        for (int n = partCount() - 1; n >= 0; --n)
            if (partRect(view()->model(), boardParts()[static_cast<size_t>(n)])
                    .contains(p.x(), p.y()))
                return child(n);
        return nullptr;
    }

private:
    static int partCount() { return static_cast<int>(boardParts().size()); }

    mutable QHash<int, QAccessible::Id> ids_;
};

bool LeafInterface::isValid() const {
    return board_->isValid();
}
QWindow* LeafInterface::window() const {
    return board_->window();
}
QAccessibleInterface* LeafInterface::parent() const {
    return board_;
}
const BoardView* PartInterface::view() const {
    return board_->view();
}

const Notices& NoticeInterface::notices() const {
    return board_->view()->announcer().notices();
}
QString NoticeInterface::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? notices().text(slot_) : QString();
}
QAccessible::State NoticeInterface::state() const {
    QAccessible::State s;
    s.readOnly = true;
    // A notice reports itself invisible unless its slot is showing. The show and hide events sent
    // from noticeChanged are what lead a reader to speak it.
    s.invisible = !notices().showing(slot_);
    return s;
}

QString PartInterface::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return qstr(partName(view()->model(), part()));
    // The focused part tells what Enter does there.
    if (t == QAccessible::Description && focusedPart(view()) == n_)
        return qstr(focusHint(view()->model()));
    return {};
}

QRect PartInterface::rect() const {
    const Rect r = partRect(view()->model(), part());
    // partRect is in widget coordinates. Only the top-left is mapped to the screen; the size is
    // kept.
    return {view()->mapToGlobal(QPoint(r.x, r.y)), QSize(r.w, r.h)};
}

QAccessible::Role PartInterface::role() const {
    // Labels are always static text. Other parts are list items only while clickable.
    if (part().kind == Part::Label) return QAccessible::StaticText;
    return reachable() ? QAccessible::ListItem : QAccessible::StaticText;
}

QAccessible::State PartInterface::state() const {
    QAccessible::State s;
    s.focusable = reachable();
    s.focused = focusedPart(view()) == n_;
    s.readOnly = true;
    // Hidden while the title shows, and for any part whose name is currently empty.
    s.invisible = onTitle(view()) || text(QAccessible::Name).isEmpty();
    return s;
}

void* PartInterface::interface_cast(QAccessible::InterfaceType type) {
    // The action interface is offered only to parts clickable now; the text interface is offered
    // to every part.
    if (type == QAccessible::ActionInterface && reachable())
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QStringList PartInterface::actionNames() const {
    return reachable() ? QStringList{pressAction()} : QStringList{};
}

void PartInterface::doAction(const QString& name) {
    // Checked again because the part may have stopped being clickable since the reader listed its
    // actions. In that case the press does nothing.
    if (name != pressAction() || !reachable()) return;
    board_->view()->deliver(Event::click(part()));
}

QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    // Qt asks by class name with the namespace included. Any other object gets nullptr, which
    // leaves it to Qt's other factories and defaults.
    if (className == QLatin1String("tavorin::BoardView") && object && object->isWidgetType())
        return new BoardInterface(static_cast<BoardView*>(object));
    return nullptr;
}

BoardAnnouncer::Listener& listener() {
    // A function-local static, so it exists on first use. It stays empty until setListener.
    static BoardAnnouncer::Listener l;
    return l;
}

bool listening() {
    // True when a listener is set or a platform assistive technology is active; otherwise nothing
    // is announced.
    return listener() || QAccessible::isActive();
}

void send(QAccessibleEvent* e) {
    if (listener())
        listener()(e);
    else
        QAccessible::updateAccessibility(e);
}

void send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent e(iface, type);
    send(&e);
}

}  // namespace

void installBoardAccessibility() {
    // The static is initialised once, so repeated calls install the factory only the first time.
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}

void BoardAnnouncer::setListener(Listener l) {
    listener() = std::move(l);
}

BoardAnnouncer::BoardAnnouncer(BoardView* view)
    : view_(view), notices_([this](int slot, bool showing) { noticeChanged(slot, showing); }) {}

void BoardAnnouncer::say(const QString& sentence) {
    if (listening()) notices_.say(sentence);
}

void BoardAnnouncer::noticeChanged(int slot, bool showing) {
    // The interface for view_ is the one boardFactory built, which the static_cast relies on. It
    // is null when none can be made.
    auto* board = static_cast<BoardInterface*>(QAccessible::queryAccessibleInterface(view_));
    if (board)
        send(board->notice(slot), showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void BoardAnnouncer::tellFocus() {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view_);
    const int focused = focusedPart(view_);
    if (board && focused >= 0 && listening()) send(board->child(focused), QAccessible::Focus);
}

void BoardAnnouncer::announce() {
    if (!listening()) {
        names_.clear();  // told afresh when a reader comes
        notices_.drop();
        return;
    }
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view_);
    if (!board) return;
    const std::vector<bool> changed = tellNames(board);
    // Names are checked first because tellFocusChange needs to know which parts' names changed.
    tellFocusChange(board, changed);
}

// Sends the name changes since the last call, and a label's new text as text; the parts whose
// name changed.
std::vector<bool> BoardAnnouncer::tellNames(QAccessibleInterface* board) {
    // An empty record means this is the first call or follows a reset by announce. Names are then
    // stored but nothing is sent, so a new reader is not flooded with changes.
    const bool first = names_.empty();
    names_.resize(boardParts().size());
    const QString boardNow = board->text(QAccessible::Name);
    // board_ holds the board's last sent name. A change is sent as NameChanged on the board
    // itself.
    if (!first && boardNow != board_) send(board, QAccessible::NameChanged);
    board_ = boardNow;
    std::vector<bool> changed(names_.size());
    for (size_t n = 0; n < names_.size(); ++n) {
        // Asking for each child here creates and registers any that are not yet made.
        QAccessibleInterface* part = board->child(static_cast<int>(n));
        const QString now = part->text(QAccessible::Name);
        QString& was = names_[n];
        if (!first && now != was) {
            changed[n] = true;
            send(part, QAccessible::NameChanged);
            if (boardParts()[n].kind == Part::Label) {
                // For readers that follow a label's text; Orca speaks the game's sentences
                // from the notices instead.
                QAccessibleTextUpdateEvent text(part, 0, was, now);
                send(&text);
            }
        }
        was = now;
    }
    return changed;
}

void BoardAnnouncer::tellFocusChange(QAccessibleInterface* board,
                                     const std::vector<bool>& changed) {
    // focused_ and cursor_ hold the state from the previous call. Comparing against them decides
    // between speaking a renamed part, a deferred focus event or an immediate one.
    const int focused = focusedPart(view_);
    const Part cursor = view_->model().cursor.at;
    // The part under the cursor changed while the cursor stayed: the reader hears its new name
    // (the point just moved from, the die after an exchange), which a name change of the focus
    // does not carry to it.
    if (focused >= 0 && focused_ && cursor == cursor_ && changed[static_cast<size_t>(focused)])
        say(board->child(focused)->text(QAccessible::Name));
    if (focused >= 0 && !focused_) {
        // The keyboard came back to the board: the toolkit tells of the board's own focus once
        // this handler is done, and the part's must come after it, or the reader stays on the
        // board.
        QTimer::singleShot(0, &notices_, [this] { tellFocus(); });
    } else if (focused >= 0 && !(cursor == cursor_)) {
        send(board->child(focused), QAccessible::Focus);
    }
    focused_ = focused >= 0;
    cursor_ = cursor;
}

}  // namespace tavorin
