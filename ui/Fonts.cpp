#include "Fonts.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace Fonts {

void setTextWithoutShaping()
{
    // Text is set the way the classic controls set it, glyph after glyph, without ligatures
    // or kerning. It spares the shaping of every caption and of a reading's prose, a third of
    // the work of showing a reading. Qt still shapes the scripts it knows cannot do without
    // (the Indic ones, for instance), but not all: Arabic letters would stand unjoined.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

void shapeTypedText(QWidget *box)
{
    QFont font = box->font();
    font.setStyleStrategy(QFont::PreferDefault);
    box->setFont(font);
}

} // namespace Fonts
