#include "BoardView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>
#include <utility>

#include "Artwork.h"
#include "LabelFont.h"
#include "game/BoardText.h"

namespace tavorin {

namespace {
QRect qrect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The board's keys; with Ctrl or Alt a key belongs to the menus.
std::optional<Key> boardKey(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (e->key()) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Tab:
            return Key::Next;
        case Qt::Key_Backtab:
            return Key::Previous;
        case Qt::Key_B:
            return Key::Bar;
        case Qt::Key_D:
            return Key::Dice;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return Key::Activate;
        case Qt::Key_P:
            return Key::Pass;
        case Qt::Key_R:
            return Key::Repeat;
        case Qt::Key_C:
            return Key::ComTurn;
        case Qt::Key_T:
            return Key::DiceState;
        case Qt::Key_S:
            return Key::Position;
        case Qt::Key_H:
            return Key::Help;
        default:
            return {};
    }
}
}  // namespace

// Every image in the order it is painted: later ones lie on top.
template <class Fn>
void forEachImage(const MainModel& m, Fn fn) {
    for (const Image& img : m.PLACE)
        fn(img);
    for (const auto* arr : {&m.MED, &m.CPUD, &m.UPM, &m.UPC})
        for (const Image& img : *arr)
            fn(img);
    for (const Image& img : m.DICE)
        fn(img);
    fn(m.saiY);
    fn(m.saiC);
    for (const Image& img : m.MM)
        fn(img);
    for (const Image& img : m.CM)
        fn(img);
}

// FNV-1a over what the window shows.
uint64_t fingerprint(const MainModel& m) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint64_t>(m.background));
    forEachImage(m, [&](const Image& i) {
        mix(i.visible ? static_cast<uint64_t>(i.pic) + 1 : 0);
        mix(static_cast<uint64_t>(i.rect.x) << 32 | static_cast<uint32_t>(i.rect.y));
    });
    for (const Shape& s : m.Shape1)
        mix(s.visible);
    mix(m.cursor.used);
    mix(static_cast<uint64_t>(m.cursor.at.kind) << 8 | static_cast<uint64_t>(m.cursor.at.index));
    for (const Label* l : {&m.Label1, &m.Label2, &m.Label3}) {
        mix(l->visible);
        for (char c : l->text)
            mix(static_cast<unsigned char>(c));
    }
    return h;
}

BoardView::BoardView(const MainModel& model, Sink sink, QWidget* parent)
    : QWidget(parent), model_(model), sink_(std::move(sink)) {
    setFixedSize(model.clientSize.w, model.clientSize.h);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The board is a picture of the game, the same in every language: a right-to-left set
    // turns the menus and dialogs around, never the points and their numbers.
    setLayoutDirection(Qt::LeftToRight);
    installBoardAccessibility();
}

const QPixmap& BoardView::picture(Pic p) {
    const qreal dpr = devicePixelRatioF();
    if (dpr != cacheDpr_) {
        cache_.clear();
        cacheDpr_ = dpr;
    }
    auto it = cache_.find(static_cast<int>(p));
    if (it == cache_.end()) it = cache_.insert(static_cast<int>(p), art::draw(p, dpr));
    return *it;
}

void BoardView::paintImage(QPainter& painter, const Image& img) {
    if (!img.visible || img.pic == Pic::None || img.pic == Pic::Blank) return;
    painter.drawPixmap(QPoint(img.rect.x, img.rect.y), picture(img.pic));
}

void BoardView::paintLabel(QPainter& painter, const Label& label) {
    if (!label.visible || label.text.empty()) return;
    painter.setFont(labelFont(label.font));
    painter.setPen(QColor(255, 255, 0));
    // The painter runs text in the application's direction, not the board's: a message of a
    // right-to-left set runs right to left within its place.
    painter.drawText(qrect(label.rect), kLabelTextFlags, QString::fromStdString(label.text));
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 128, 0));
    if (model_.background != Pic::Title)  // the title never comes back in a run
        cache_.remove(static_cast<int>(Pic::Title));
    painter.drawPixmap(0, 0, picture(model_.background));
    forEachImage(model_, [&](const Image& img) { paintImage(painter, img); });
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    for (const Shape& s : model_.Shape1)
        if (s.visible)
            painter.drawRect(QRectF(s.rect.x + 1.5, s.rect.y + 1.5, s.rect.w - 3, s.rect.h - 3));
    paintFocusRing(painter);
    for (const Label* l : {&model_.Label1, &model_.Label2, &model_.Label3})
        paintLabel(painter, *l);
}

// The keyboard cursor, once a key has been used: a ring in the desktop's highlight colour
// around the landing outline's place, with a dark edge inside so it shows on any colour.
// Whole logical pixels keep it sharp at every device pixel ratio.
void BoardView::paintFocusRing(QPainter& painter) {
    if (!model_.cursor.used || !hasFocus() || model_.background == Pic::Title) return;
    const Rect r = partRect(model_, model_.cursor.at);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(palette().color(QPalette::Highlight), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(r.x + 2, r.y + 2, r.w - 4, r.h - 4));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(r.x + 4.5, r.y + 4.5, r.w - 9, r.h - 9));
    painter.restore();
}

void BoardView::refresh() {
    announcer_.announce();
    const uint64_t now = fingerprint(model_);
    if (now == shown_) return;
    shown_ = now;
    update();
}

void BoardView::keyPressEvent(QKeyEvent* e) {
    announcer_.keyPressed();
    const std::optional<Key> k = boardKey(e);
    if (!k) return QWidget::keyPressEvent(e);
    sink_(Event::key(*k));
}

// Tab and Shift+Tab walk over the board's parts; the board is the window's only stop.
bool BoardView::focusNextPrevChild(bool /*next*/) {
    return false;
}

void BoardView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    announcer_.announce();
}

void BoardView::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
    announcer_.announce();
}

namespace {
// The last member of the array under the point, or -1: later members are drawn on top, so they
// answer first; transparent parts answer too.
template <size_t N>
int topmostAt(const std::array<Image, N>& images, QPoint p) {
    for (int i = static_cast<int>(N) - 1; i >= 0; --i)
        if (images[static_cast<size_t>(i)].rect.contains(p.x(), p.y())) return i;
    return -1;
}
}  // namespace

Slot BoardView::hitTest(QPoint p) const {
    if (const int i = topmostAt(model_.DICE, p); i >= 0) return {Control::DICE, i};
    if (const int i = topmostAt(model_.MED, p); i >= 0) return {Control::MED, i};
    if (const int i = topmostAt(model_.PLACE, p); i >= 0) return {Control::PLACE, i};
    return {};
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = hitTest(e->position().toPoint());
    afterDouble_ = false;
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || afterDouble_) return;
    const Slot h = hitTest(e->position().toPoint());
    const Slot pressed = std::exchange(pressed_, Slot{});  // the handler may run other events
    if (h.control != Control::None && h.control == pressed.control && h.index == pressed.index)
        sink_(Event::click(h.control, h.index));
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const Slot h = hitTest(e->position().toPoint());
    afterDouble_ = true;
    if (h.control == Control::DICE)
        sink_(Event::dblClick(h.control, h.index));
    else if (h.control != Control::None)
        sink_(Event::click(h.control, h.index));
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
    const Slot h = hitTest(e->position().toPoint());
    if (h.control == Control::PLACE || h.control == Control::MED)
        sink_(Event::mouseMove(h.control, h.index));
}

}  // namespace tavorin
