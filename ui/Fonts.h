#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

class QWidget;

namespace Fonts {

// Sets the application font: Latin text glyph by glyph, without shaping.
void setTextWithoutShaping();

// Every family the forms name (a test reads the forms and holds them to this list).
inline constexpr std::array kFormFamilies{
    QLatin1StringView("Verdana"),
    QLatin1StringView("MS Sans Serif"),
};

// The face a form family the machine lacks falls back to; empty for a family the machine
// has, and for a family the forms do not name.
QString fallbackFace(const QString &family);

// Gives every control of a window just set up from its form that names a missing family the
// face that family falls back to. Where every family exists, nothing changes.
void useFallbackFaces(QWidget *window);

} // namespace Fonts
