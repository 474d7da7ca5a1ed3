#include "SetFont.h"

#include <QApplication>
#include <QFont>

namespace tavorin {

QString setFamily(Language language) {
    // The game brings IPAPGothic for the Japanese words; its Latin letters serve the rest.
    return language == Language::Japanese ? "IPAPGothic" : "";
}

void useFontOfSet(Language language) {
    const QString family = setFamily(language);
    if (family.isEmpty()) return;
    // The desktop may give the menus a font of their own; each keeps its size and weight.
    for (const char* widgets : {"QMenuBar", "QMenu", static_cast<const char*>(nullptr)}) {
        QFont font = QApplication::font(widgets);
        font.setFamilies({family});
        QApplication::setFont(font, widgets);
    }
}

}  // namespace tavorin
