#include "Fonts.h"

#include <QApplication>
#include <QFont>

namespace Fonts {

void setTextWithoutShaping()
{
    // Text is set the way the classic controls set it, glyph after glyph, without ligatures
    // or kerning; scripts that need shaping are still shaped. It spares the shaping of every
    // caption and of a reading's prose, a third of the work of showing a reading.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace Fonts
