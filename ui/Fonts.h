#pragma once

namespace Fonts {

// Sets the application font: Latin text glyph by glyph, without shaping.
void setTextWithoutShaping();

} // namespace Fonts
