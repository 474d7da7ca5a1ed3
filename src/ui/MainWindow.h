#pragma once
// The fixed main window: the menu bar built from the model, and the board view in the middle.
// The window comes up with the menus' names only; their items and the window's icon follow once
// the first frame is painted (completeMenus), as the first frame needs neither.
#include <QMainWindow>
#include <vector>

#include "BoardView.h"

class QAction;
class QMenu;

namespace tavorin {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const MainModel& model, BoardView::Sink sink);

    BoardView* view() const { return view_; }
    QAction* action(MenuId id) {
        completeMenus();
        return actions_[static_cast<size_t>(id)];
    }
    // Adds the menus' items, with their shortcuts, and the window's icon; once. A menu opened
    // before then completes them first.
    void completeMenus();
    // Brings the window up to date with the model: the board and the menu states.
    void sync();
    // Closing the window is an event like any other; the game decides.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void buildMenuBar();

    const MainModel& model_;
    BoardView::Sink sink_;
    BoardView* view_;
    std::vector<QAction*> actions_;
    std::vector<QMenu*> menus_;  // by the model's index, for the items that have children
    bool complete_ = false;
};

}  // namespace tavorin
