#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QString>

#include <array>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QFont;
class QLabel;
class QWidget;

// The program's colours, given through palettes rather than style sheets.
namespace Look {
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

// Fills the widget's background and sets its text colour.
void paint(QWidget *widget, const QColor &background, const QColor &text);
// Text colour only; the container shows through.
void ink(QWidget *widget, const QColor &text);
// Text box or list: its text on its base colour.
void field(QWidget *widget, const QColor &base, const QColor &text);
// A drop-down list: its text on its base colour, on the closed face and in the opened list
// alike; the entry under the pointer keeps the desktop's highlight.
void list(QComboBox *combo, const QColor &base, const QColor &text);
// A face painted in its own colour, with its caption in a colour of its own: a push button,
// or a tab strip.
void face(QWidget *widget, const QColor &button, const QColor &text = kBlack);

// Enter presses a push button that has the focus, as Space does: the desktop's habit for
// every button, not only a dialog's default one.
void pressOnEnter(std::initializer_list<QAbstractButton *> buttons);

// Text set glyph by glyph wherever its script needs no shaping.
void installFonts();

// A family the forms name, and the face the desktop's font configuration shows for it on a
// machine that lacks it.
struct FamilyFace {
    QLatin1StringView named;
    QLatin1StringView face;
};

// Every family the forms name (a test reads the forms and holds them to this list).
inline constexpr std::array kFormFamilies{
    FamilyFace{QLatin1StringView("Verdana"), QLatin1StringView("DejaVu Sans")},
    FamilyFace{QLatin1StringView("MS Sans Serif"), QLatin1StringView("DejaVu Sans")},
};

// While one lives, a widget given a font whose family the machine lacks takes the face that
// family falls back to, before it lays out any text: Qt would otherwise search the font
// configuration for a fallback once per missing family, and give each font that names one
// an engine of its own. A machine that has the family, or lacks the face, keeps the font as
// named. It lives while a window sets up its generated form.
class FormFonts : public QObject
{
public:
    FormFonts();
    ~FormFonts() override;

    // The face a font that names this family takes; empty where it keeps the family.
    static QString faceFor(const QString &family);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Sets up a window's generated form with the faces above.
template<typename Form, typename Window>
void setUp(Form &form, Window *window)
{
    const FormFonts fonts;
    form.setupUi(window);
}

// The application icon shown in every title bar and message box.
QIcon appIcon();
void setAppIcon(QWidget *window);

// The banner caption of the main and the reading window.
QString bannerCaption();

// Sets a caption that wraps. The site's address in it is never split over two lines: its
// hyphens are shown as hyphens no line may break at. What a screen reader reads is the
// caption as written.
void setWrappingCaption(QLabel *label, const QString &text);
// The text a wrapping caption shows for the given caption in the given font.
QString unbrokenAddresses(const QString &text, const QFont &font);
} // namespace Look
