#include "SetFont.h"

#include <QApplication>
#include <QFont>

namespace tavorin {

QString setFamily(Language language) {
    // The game brings IPAPGothic for the Japanese words, WenQuanYi Micro Hei for the Chinese and
    // Korean ones and DejaVu Sans for the Arabic ones, which the desktop's first sans-serif face
    // may lack; the desktop's Latin and Cyrillic letters serve the rest.
    switch (language) {
        case Language::Japanese:
            return "IPAPGothic";
        case Language::SimplifiedChinese:
        case Language::Korean:
            return "WenQuanYi Micro Hei";
        case Language::Arabic:
            return "DejaVu Sans";
        default:
            return "";
    }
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
