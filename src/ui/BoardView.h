#pragma once
// The window's client area: paints the control model and turns mouse input over a control's
// rectangle into that control array's event with the member index.
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "BoardAccessible.h"
#include "game/Event.h"

namespace tavorin {

class BoardView : public QWidget {
    Q_OBJECT
public:
    using Sink = std::function<void(const Event&)>;
    BoardView(const MainModel& model, Sink sink, QWidget* parent = nullptr);

    // The slot with handlers under a point of the client area, if any.
    Slot hitTest(QPoint p) const;
    // Repaints only when what the model shows has changed since the last paint was asked for,
    // and tells assistive technology what changed.
    void refresh();
    const MainModel& model() const { return model_; }
    // An event of the board's own, as its mouse and keys give it.
    void deliver(const Event& e) { sink_(e); }
    BoardAnnouncer& announcer() { return announcer_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    const QPixmap& picture(Pic p);
    void paintImage(QPainter& painter, const Image& img);
    void paintLabel(QPainter& painter, const Label& label);
    void paintFocusRing(QPainter& painter);

    const MainModel& model_;
    Sink sink_;
    QHash<int, QPixmap> cache_;
    qreal cacheDpr_ = 0;
    uint64_t shown_ = 0;  // a fingerprint of what was last asked to be painted
    Slot pressed_;
    bool afterDouble_ = false;
    BoardAnnouncer announcer_{this};
};

}  // namespace tavorin
