#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "Artwork.h"
#include "Trace.h"

namespace tavorin {

MainWindow::MainWindow(const MainModel& model, BoardView::Sink sink)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(model),
      sink_(sink),
      view_(new BoardView(model, sink, this)) {
    setWindowTitle(QString::fromStdString(model.caption));
    setCentralWidget(view_);
    trace("view");
    buildMenuBar();
    trace("menus");
    // The client area is fixed; the menu bar's height depends on the font. Measuring the menus'
    // names loads the toolkit's fonts, and for a set the first font lacks letters of, another.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    trace("fonts");
    // A Wayland client cannot place its window: there the compositor centres it.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !QGuiApplication::platformName().startsWith("wayland"))
        move(screen->availableGeometry().center() - rect().center());
    view_->setFocus();  // the board takes the keys from the start
    sync();
}

namespace {
QString captionOf(const MenuItem& item) {
    return QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
}
}  // namespace

// The names on the menu bar, each with its menu, still empty.
void MainWindow::buildMenuBar() {
    actions_.assign(model_.menu.size(), nullptr);
    menus_.assign(model_.menu.size(), nullptr);
    for (size_t i = 0; i < model_.menu.size(); ++i) {
        if (model_.menu[i].parent >= 0) continue;
        menus_[i] = menuBar()->addMenu(captionOf(model_.menu[i]));
        actions_[i] = menus_[i]->menuAction();
        connect(menus_[i], &QMenu::aboutToShow, this, &MainWindow::completeMenus);
    }
}

void MainWindow::completeMenus() {
    if (complete_) return;
    complete_ = true;
    for (size_t i = 0; i < model_.menu.size(); ++i) {
        const MenuItem& item = model_.menu[i];
        if (item.parent < 0) continue;
        QMenu* parent = menus_[static_cast<size_t>(item.parent)];
        const bool hasChildren =
            i + 1 < model_.menu.size() && model_.menu[i + 1].parent == static_cast<int>(i);
        if (hasChildren) {
            menus_[i] = parent->addMenu(captionOf(item));
            actions_[i] = menus_[i]->menuAction();
            continue;
        }
        auto* action = parent->addAction(captionOf(item));
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        const MenuId id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { sink_(Event::command(id)); });
        actions_[i] = action;
    }
    QIcon icon;
    for (int px : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(art::drawIcon(px)));
    setWindowIcon(icon);
    sync();  // the new items take the model's states
}

void MainWindow::sync() {
    for (size_t i = 0; i < model_.menu.size(); ++i)
        if (actions_[i]) actions_[i]->setEnabled(model_.menu[i].enabled);
    view_->refresh();
}

// A key is offered to the focus, then to the shortcuts: one pressed before the menus are
// complete completes them first, so their shortcuts act from the window's first moment.
bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) completeMenus();
    return QMainWindow::event(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->ignore();  // the game ends the program itself
    if (onClose) onClose();
}

}  // namespace tavorin
