#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

// True when text in this font can be measured as a person would see it: the machine has the
// family the font names, or shows a proportional face in its place. Without the family, Qt's
// offscreen platform on Windows (the tests under wine) takes the first face it knows, a
// fixed-pitch one that no desktop puts in the place of a proportional family.
inline bool measurableAsNamed(const QFont &font)
{
    return QFontDatabase::hasFamily(font.family()) || !QFontInfo(font).fixedPitch();
}
