#pragma once

class QWidget;

namespace Fonts {

// Sets the application font: Latin text glyph by glyph, without shaping.
void setTextWithoutShaping();

// A box a person writes free text into sets it as its script needs, joined and shaped.
void shapeTypedText(QWidget *box);

} // namespace Fonts
