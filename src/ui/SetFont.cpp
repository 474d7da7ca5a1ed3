#include "SetFont.h"

#include <QApplication>
#include <QFont>

namespace tavorin {

QStringList setFamilies(Language language) {
    // The game brings IPAPGothic for the Japanese words; its Latin letters serve the rest.
    if (language == Language::Japanese) return {"IPAPGothic", "IPAGothic"};
    return {};
}

void useFontOfSet(Language language) {
    const QStringList families = setFamilies(language);
    if (families.isEmpty()) return;
    // The desktop may give the menus a font of their own; each keeps its size and weight.
    for (const char* widgets : {"QMenuBar", "QMenu", static_cast<const char*>(nullptr)}) {
        QFont font = QApplication::font(widgets);
        font.setFamilies(families + font.families());
        QApplication::setFont(font, widgets);
    }
}

}  // namespace tavorin
