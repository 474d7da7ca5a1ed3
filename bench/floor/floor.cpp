// The toolkit's floor: the least a Qt Widgets window of the game's size costs. An empty,
// fixed 991 x 696 client area below a menu bar with one menu; bench/run.sh measures the game
// against it. With TAVORIN_TRACE=FILE it writes when main began, when the toolkit was up and
// when the window was built, as the game does.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
// A step of start-up, as the game traces its own.
void trace(const char* step) {
    static std::FILE* out = [] {
        const char* name = std::getenv("TAVORIN_TRACE");
        return name ? std::fopen(name, "w") : nullptr;
    }();
    if (!out) return;
    const auto t = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(out, "%.3f %s\n", std::chrono::duration<double, std::milli>(t).count(), step);
    std::fflush(out);
}
}  // namespace

int main(int argc, char* argv[]) {
    trace("main");
    QApplication app(argc, argv);
    trace("toolkit");
    QMainWindow window;
    window.setWindowTitle("FLOOR");
    auto* client = new QWidget(&window);
    client->setFixedSize(991, 696);
    window.setCentralWidget(client);
    QMenu* file = window.menuBar()->addMenu("&File");
    QAction* quit = file->addAction("E&xit");
    quit->setShortcut(QKeySequence("Ctrl+X"));
    QObject::connect(quit, &QAction::triggered, &app, &QApplication::quit);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    trace("window");
    window.show();
    return QApplication::exec();
}
