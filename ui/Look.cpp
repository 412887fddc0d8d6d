#include "Look.h"

#include "modHelp.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Lives as long as its button: Return or the keypad's Enter, with no other modifier, press it.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->animateClick();
        return true;
    }
};

} // namespace

namespace Look {

void pressOnEnter(std::initializer_list<QAbstractButton *> buttons)
{
    for (QAbstractButton *button : buttons)
        new EnterPresses(button);
}

void paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void ink(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

void field(QWidget *widget, const QColor &base, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

void list(QComboBox *combo, const QColor &base, const QColor &text)
{
    QPalette palette = combo->palette();
    for (const QPalette::ColorRole face : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(face, base);
    for (const QPalette::ColorRole ink : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(ink, text);
    combo->setPalette(palette);
    // The opened list is a window of its own that takes the desktop's menu colours each time
    // it opens; its entries keep the list's colours because the view holds them itself.
    combo->view()->setPalette(palette);
}

void face(QWidget *widget, const QColor &button, const QColor &text)
{
    // The whole face follows its own colour, bevels included, and the caption on it keeps its
    // colour too: neither depends on the desktop's palette, so a dark desktop changes nothing.
    QPalette palette(button);
    for (const QPalette::ColorRole ink : {QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(ink, text);
    widget->setPalette(palette);
}

void installFonts()
{
    // Text is set the way the classic controls set it, glyph after glyph, without ligatures
    // or kerning; scripts that need shaping are still shaped. It spares the shaping of every
    // caption and of a reading's prose, most of the work of showing a reading.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

FormFonts::FormFonts()
{
    // A benchmark build leaves the fonts as the forms name them, to weigh in the same run what
    // the faces buy (bench/CMakeLists.txt); the program always takes them.
#ifndef VUZO_BENCH_FAMILIES_AS_NAMED
    QCoreApplication::instance()->installEventFilter(this);
#endif
}

FormFonts::~FormFonts() = default;

QString FormFonts::faceFor(const QString &family)
{
    // Decided once: the machine's fonts do not change while the program runs.
    static const std::vector<std::pair<QString, QString>> standIns = [] {
        const QStringList families = QFontDatabase::families();
        std::vector<std::pair<QString, QString>> found;
        for (const FamilyFace &entry : kFormFamilies) {
            const QString named(entry.named);
            const QString face(entry.face);
            if (!families.contains(named, Qt::CaseInsensitive) && families.contains(face, Qt::CaseInsensitive))
                found.emplace_back(named, face);
        }
        return found;
    }();
    for (const auto &[named, face] : standIns) {
        if (family.compare(named, Qt::CaseInsensitive) == 0)
            return face;
    }
    return {};
}

bool FormFonts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FontChange || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QString face = faceFor(widget->font().family());
    if (face.isEmpty())
        return false;
    // The widget takes the face now, which tells it of its font again; the named family's
    // change goes no further.
    QFont font = widget->font();
    font.setFamilies({face});
    widget->setFont(font);
    return true;
}

QIcon appIcon()
{
    static const QIcon icon(u":/icons/app.png"_s);
    return icon;
}

void setAppIcon(QWidget *window)
{
    window->setWindowIcon(appIcon());
}

QString bannerCaption()
{
    return u"The Most Popular Mystic Discussion Board. The Best Astrology Resource Online. Visit "_s +
           QLatin1StringView(Site::kSiteName) + u" Now"_s;
}

QString unbrokenAddresses(const QString &text, const QFont &font)
{
    // The non-breaking hyphen looks like the hyphen; a font without it gets the hyphen
    // followed by a word joiner, which shows nothing and forbids the break as well.
    const QLatin1StringView address(Site::kSiteName);
    constexpr char16_t kNonBreakingHyphen = 0x2011;
    constexpr char16_t kWordJoiner = 0x2060;
    const QString glue = QFontMetrics(font).inFont(QChar(kNonBreakingHyphen)) ? QString(QChar(kNonBreakingHyphen))
                                                                              : u"-"_s + QChar(kWordJoiner);
    QString whole = address;
    whole.replace(u'-', glue);
    return QString(text).replace(address, whole);
}

void setWrappingCaption(QLabel *label, const QString &text)
{
    label->setText(unbrokenAddresses(text, label->font()));
    label->setAccessibleName(text);
}

} // namespace Look
