// TAVORIN: backgammon against the computer.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <latch>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "core/Language.h"
#include "ui/QtPlatform.h"
#include "ui/SetFont.h"
#include "ui/Trace.h"

namespace {
// The sounds and the music: next to the executable in the build, else the installed data folder.
std::string dataFolder() {
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& dir : {here, here + "/../share/tavorin", QString(TAVORIN_DATADIR)})
        if (QFileInfo::exists(dir + "/dice.wav")) return QDir(dir).absolutePath().toStdString();
    return here.toStdString();
}
// The audio module: next to the executable in the build, else in the installed library folder.
std::vector<std::string> audioModules() {
    const QString here = QCoreApplication::applicationDirPath();
    std::vector<std::string> found;
    for (const QString& dir : {here, here + "/" TAVORIN_MODULE_RELDIR, QString(TAVORIN_MODULEDIR)})
        if (QFileInfo::exists(dir + "/tavorin-audio.so"))
            found.push_back(QDir(dir).absoluteFilePath("tavorin-audio.so").toStdString());
    return found;
}
// The catalogs: in the build folder, else the installed locale folder.
std::string localeFolder(tavorin::Language language) {
    const QString here = QCoreApplication::applicationDirPath();
    const QString mo =
        "/" + QString::fromUtf8(tavorin::languageCode(language)) + "/LC_MESSAGES/tavorin.mo";
    for (const QString& dir :
         {here + "/locale", here + "/" TAVORIN_LOCALE_RELDIR, QString(TAVORIN_LOCALEDIR)})
        if (QFileInfo::exists(dir + mo)) return QDir(dir).absolutePath().toStdString();
    return TAVORIN_LOCALEDIR;  // none found: the English of the table
}
}  // namespace

int main(int argc, char* argv[]) {
    tavorin::trace("main");  // the program is loaded and linked
    // The installed fonts are found on a thread of their own while main builds the window, whose
    // first measured text would wait for them otherwise. Fontconfig reads its configuration and
    // caches while the toolkit connects to the display (it sets its default configuration
    // atomically: the toolkit's own FcInit finds it loaded); once the application is up, the
    // toolkit's font database, whose functions are thread-safe, lists the fonts.
    std::latch toolkitUp(1);
    std::jthread fonts([&toolkitUp] {
        FcInit();
        toolkitUp.wait();
        QFontDatabase::families();
    });
    QApplication app(argc, argv);
    toolkitUp.count_down();
    tavorin::trace("toolkit");
    QGuiApplication::setDesktopFileName(TAVORIN_APP_ID);  // the menu entry's icon
    // The language of the desktop, chosen once; the toolkit's own words (the dialogs' buttons)
    // follow it, and stay English where the toolkit has no translation.
    const tavorin::Language language = tavorin::chooseLanguage(tavorin::localeVariables());
    tavorin::useLanguage(language, localeFolder(language));
    tavorin::trace("catalog");
    tavorin::useFontOfSet(language);
    QTranslator qtWords;
    if (language != tavorin::Language::English &&
        qtWords.load("qtbase_" + QString::fromUtf8(tavorin::languageCode(language)),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtWords);
    tavorin::trace("translator");
    tavorin::QtPlatform platform(dataFolder(), audioModules());
    platform.start();
    fonts.join();  // long done: the window measured its menus with the fonts it listed
    tavorin::trace("fonts listed");
    return QApplication::exec();
}
