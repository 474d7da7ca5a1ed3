#pragma once
// How the window sets a label's text: the font, from the family, size and weight the model
// gives, and the place of the line in the label.
#include <QFont>

#include "game/Model.h"

namespace tavorin {

// The model's points are those of a 96-dpi screen: the font is sized in the window's pixels.
QFont labelFont(const LabelFont& f);

// One line at the label's top, centred; QPainter clips what goes beyond the label.
inline constexpr int kLabelTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;

}  // namespace tavorin
