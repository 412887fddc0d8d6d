#pragma once

#include <QColor>

class QComboBox;
class QWidget;

// The program's fixed colours, given to the controls through palettes.
//
// Every palette is made once and shared by all the windows that use it: the style keys the
// pictures it keeps of button faces, frames and scroll bars by palette, so a window that
// made palettes of its own each time it opened would leave a new set of pictures behind at
// every reading.
namespace Colours {
inline constexpr QColor kCharcoal{28, 28, 28};
inline constexpr QColor kDarkGrey{64, 64, 64};
inline constexpr QColor kDarkGreen{0, 64, 0};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kLightYellow{255, 255, 192};
inline constexpr QColor kMaroon{64, 0, 0};
inline constexpr QColor kMagenta{255, 0, 255};
inline constexpr QColor kDarkRed{62, 0, 1};
inline constexpr QColor kLightGrey{192, 192, 192};
inline constexpr QColor kLightBlue{124, 165, 231};
inline constexpr QColor kNavy{0, 0, 128};
inline constexpr QColor kYellow{255, 255, 0};
inline constexpr QColor kBlue{0, 0, 192};
inline constexpr QColor kBlack{0, 0, 0};
// The classic light button face, under captions whose colour the layout fixes.
inline constexpr QColor kButtonFace{240, 240, 240};

// A window, panel or frame: its background filled, its text in the given colour.
void fillBackground(QWidget *widget, const QColor &background, const QColor &text);
// Text colour only; the container shows through.
void setTextColour(QWidget *widget, const QColor &text);
// A text box: its text on its base colour.
void setTextBoxColours(QWidget *widget, const QColor &base, const QColor &text);
// A drop-down list: its text on its base colour, on the closed face and in the opened list
// alike; the entry under the pointer keeps the desktop's highlight.
void setListColours(QComboBox *combo, const QColor &base, const QColor &text);
// A face painted in its own colour, bevels included, with its caption in a colour of its
// own (a push button, a tab strip): neither depends on the desktop's palette, so a dark
// desktop changes nothing.
void setButtonFace(QWidget *widget, const QColor &face, const QColor &text = kBlack);
// Once a window's controls have their colours: every other control of it takes the shared
// palette of the colours it inherits, so that the whole window draws with shared palettes.
void shareAmongWindows(QWidget *window);
} // namespace Colours
