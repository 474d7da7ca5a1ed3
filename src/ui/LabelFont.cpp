#include "LabelFont.h"

#include <QStringList>

namespace tavorin {

QFont labelFont(const LabelFont& f) {
    QFont font;
    // The designed fonts, then their nearest metric-compatible stand-ins on Linux.
    if (f.family == "Georgia") {
        font.setFamilies({"Georgia", "Gelasio", "DejaVu Serif"});
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({QString::fromStdString(f.family), "IPAPGothic", "IPAGothic"});
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(static_cast<int>(f.points * 96.0 / 72.0 + 0.5));  // the window is in pixels
    font.setBold(f.bold);
    return font;
}

}  // namespace tavorin
