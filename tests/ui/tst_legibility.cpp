#include "AppInfo.h"
#include "OpenWindow.h"
#include "ProgramTest.h"
#include "Steps.h"

#include "Colours.h"
#include "Forms.h"
#include "SiteCaptions.h"
#include "frmAbout.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

// What reaches the screen, read as a person reads it: the text of the menu bars and of the
// date lists against what is behind it, every caption's text, and the colours the windows
// fix for themselves, in a light and in a dark desktop palette.
namespace {

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background of a piece of screen (its most frequent colour) and its text (the pixel
// that stands out most from it), with the number of pixels that stand out at least 3:1.
struct Reading {
    QRgb background = 0;
    QRgb text = 0;
    int legiblePixels = 0;
    double ratio() const { return contrast(background, text); }
};

Reading read(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    Reading result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(result.background, it.key());
        if (ratio > best) {
            best = ratio;
            result.text = it.key();
        }
        if (ratio >= 3.0)
            result.legiblePixels += it.value();
    }
    return result;
}

QImage grabbed(QWidget *widget, const QRect &part)
{
    return widget->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb pixel, const QColor &colour, int tolerance = 24)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(const Reading &reading)
{
    return u"text %1 on %2, %3:1"_s.arg(QColor(reading.text).name(), QColor(reading.background).name())
        .arg(reading.ratio(), 0, 'f', 1);
}

// A dark desktop: light text on dark faces, as dark themes set the palette.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(60, 60, 64));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Light, QColor(80, 80, 84));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 74));
    palette.setColor(QPalette::Mid, QColor(50, 50, 54));
    palette.setColor(QPalette::Dark, QColor(25, 25, 27));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return palette;
}

// A control that shows text of its own: a caption, a title, a list, a button, a box's text.
bool bearsText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().trimmed().isEmpty();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return !group->title().trimmed().isEmpty();
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        return tabs->count() > 0;
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return !combo->currentText().isEmpty();
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->text().trimmed().isEmpty();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget))
        return !box->toPlainText().trimmed().isEmpty();
    return qobject_cast<const QMenuBar *>(widget) != nullptr;
}

// The same palette with every colour text is drawn in made invisible: drawn with it, a control
// shows exactly what stands behind its text.
QPalette withoutText(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText,
              QPalette::HighlightedText, QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited})
            palette.setColor(group, role, Qt::transparent);
    return palette;
}

// How a control's text stands out from what is behind it, pixel by pixel: the window is grabbed
// as it is and again with the control's text invisible, and every pixel the text changes is
// weighed against the same pixel without it, so a gradient face or a tab strip is read
// exactly where the glyphs stand.
struct TextContrast {
    int glyphPixels = 0;
    double strong = 1.0; // reached by the strongest tenth of the text's pixels
    QRgb text = 0;       // the pixel that stands out most, and what is behind it
    QRgb behind = 0;
};

TextContrast textContrast(QWidget *window, const QImage &asShown, QWidget *control, const QRegion &where)
{
    const bool ownPalette = control->testAttribute(Qt::WA_SetPalette);
    const QPalette kept = control->palette();
    control->setPalette(withoutText(kept));
    const QImage bare = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->setPalette(ownPalette ? kept : QPalette());

    TextContrast result;
    std::vector<double> ratios;
    double best = 0.0;
    for (const QRect &rect : where) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb shown = asShown.pixel(x, y);
                const QRgb without = bare.pixel(x, y);
                if (shown == without)
                    continue;
                const double ratio = contrast(shown, without);
                ratios.push_back(ratio);
                if (ratio > best) {
                    best = ratio;
                    result.text = shown;
                    result.behind = without;
                }
            }
        }
    }
    result.glyphPixels = static_cast<int>(ratios.size());
    if (!ratios.empty()) {
        const auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 9 / 10);
        std::nth_element(ratios.begin(), tenth, ratios.end());
        result.strong = *tenth;
    }
    return result;
}

// Where a control's own text can stand on screen: its unobscured part, without the controls
// inside it that show text of their own.
QRegion ownArea(QWidget *window, QWidget *control, const QList<QWidget *> &measured)
{
    // A text box's text is on its viewport, a control of its own that covers it.
    QRegion area = control->visibleRegion();
    for (QWidget *inner : control->findChildren<QWidget *>()) {
        if (inner->isVisible() && !measured.contains(inner))
            area += inner->visibleRegion().translated(inner->mapTo(control, QPoint()));
    }
    for (QWidget *inner : measured) {
        if (inner != control && control->isAncestorOf(inner))
            area -= QRect(inner->mapTo(control, QPoint()), inner->size());
    }
    return area.translated(control->mapTo(window, QPoint())) & window->rect();
}

// Shows the given tab of a reading (any other window has none) and makes the window the
// active one.
bool showActive(QWidget *window, int page)
{
    if (auto *tabs = window->findChild<QTabWidget *>(u"SSTab1"_s))
        tabs->setCurrentIndex(page);
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

// A push button of the same size, kind and colours as the given one but for its face, which is
// in the given colour, as the style paints it.
QImage paintedFace(const QPushButton *button, const QColor &face)
{
    QPushButton painted;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    painted.setPalette(palette);
    painted.setAutoDefault(button->autoDefault());
    painted.setDefault(button->isDefault());
    painted.resize(button->size());
    return grabbed(&painted, painted.rect());
}

void addPaletteRows(const char *what)
{
    QTest::newRow(qPrintable(QLatin1StringView(what) + u", light desktop"_s)) << false;
    QTest::newRow(qPrintable(QLatin1StringView(what) + u", dark desktop"_s)) << true;
}

} // namespace

class TestLegibility : public ProgramTest
{
    Q_OBJECT

private slots:
    void init() override
    {
        ProgramTest::init();
        standard = QApplication::palette();
    }
    void cleanup() override
    {
        ProgramTest::cleanup();
        QApplication::setPalette(standard);
    }

    void menuBars_data();
    void menuBars();
    void dateLists_data();
    void dateLists();
    void everyCaptionStandsOut_data();
    void everyCaptionStandsOut();
    void fixedColours_data();
    void fixedColours();
    void addressStaysWholeWhereCaptionsWrap_data();
    void addressStaysWholeWhereCaptionsWrap();

private:
    QPalette standard;
};

void TestLegibility::menuBars_data()
{
    QTest::addColumn<bool>("dark");
    addPaletteRows("menu bars");
}

void TestLegibility::menuBars()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());

    frmMain &main = Forms::loadMain();
    main.show();
    enter(main);
    main.cmdNext_Click();
    QVERIFY2(Forms::display(), "the reading was refused");
    frmDisplay &display = *Forms::display();
    display.show();

    for (QMainWindow *window : std::initializer_list<QMainWindow *>{&main, &display}) {
        QMenuBar *bar = window->menuBar();
        // The desktop's own menu bar: the user's colours, not the window's.
        QCOMPARE(bar->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        QCOMPARE(bar->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
        for (QAction *title : bar->actions()) {
            if (!title->isVisible())
                continue;
            const Reading seen = read(grabbed(bar, bar->actionGeometry(title)));
            QVERIFY2(seen.ratio() >= 3.0 && seen.legiblePixels >= 10,
                     qPrintable(window->objectName() + u" menu "_s + title->text() + u": "_s + describe(seen)));
        }
    }
}

void TestLegibility::dateLists_data()
{
    QTest::addColumn<bool>("dark");
    addPaletteRows("date lists");
}

void TestLegibility::dateLists()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());

    frmMain &main = startMain();
    for (const char *name : {"cboMonth", "cboDate", "cboYear"}) {
        auto *list = child<QComboBox>(&main, QLatin1StringView(name));
        const QString what = QLatin1StringView(name);

        // Closed: the chosen entry in dark green on white.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.currentText = list->currentText();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const Reading closed = read(grabbed(list, field));
        QVERIFY2(near(closed.background, Colours::kWhite, 8), qPrintable(what + u" closed: "_s + describe(closed)));
        QVERIFY2(near(closed.text, Colours::kDarkGreen), qPrintable(what + u" closed: "_s + describe(closed)));

        // Open: the entries in dark green on white too; the one under the pointer may stand
        // out in the desktop's highlight, so a row away from the current one is read.
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        const int row = list->currentIndex() == 0 ? 1 : 0;
        const QRect item = view->visualRect(list->model()->index(row, 0));
        QVERIFY(!item.isEmpty());
        const Reading open = read(grabbed(view->viewport(), item));
        QVERIFY2(near(open.background, Colours::kWhite, 8), qPrintable(what + u" open: "_s + describe(open)));
        QVERIFY2(near(open.text, Colours::kDarkGreen), qPrintable(what + u" open: "_s + describe(open)));
        const QImage around = grabbed(view->window(), view->window()->rect());
        const Reading frame = read(around);
        QVERIFY2(near(frame.background, Colours::kWhite, 8), qPrintable(what + u" open list: "_s + describe(frame)));
        list->hidePopup();
    }
}

void TestLegibility::everyCaptionStandsOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("dark");
    const auto add = [](const char *window, int page, const char *what) {
        QTest::newRow(qPrintable(QLatin1StringView(what) + u", light desktop"_s))
            << QString::fromLatin1(window) << page << false;
        QTest::newRow(qPrintable(QLatin1StringView(what) + u", dark desktop"_s))
            << QString::fromLatin1(window) << page << true;
    };
    add("frmMain", 0, "main window");
    add("frmDisplay", 0, "reading, first tab");
    add("frmDisplay", 1, "reading, second tab");
    add("frmAbout", 0, "about");
    add("frmClosingScreen", 0, "closing screen");
}

void TestLegibility::everyCaptionStandsOut()
{
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());

    const OpenWindow opened(window);
    QWidget *shown = opened.window;
    QVERIFY2(shown, "the window could not be reached");
    QVERIFY(showActive(shown, page));

    QList<QWidget *> measured;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (control->isVisibleTo(shown) && bearsText(control))
            measured.append(control);
    }
    QVERIFY(measured.size() > 5);

    const QImage asShown = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList faint;
    for (QWidget *control : std::as_const(measured)) {
        const QRegion area = ownArea(shown, control, measured);
        if (area.isEmpty())
            continue; // wholly covered or outside the window: nothing of it reaches the screen
        const TextContrast seen = textContrast(shown, asShown, control, area);
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        if (seen.glyphPixels < 10 || seen.strong < 3.0)
            faint.append(u"%1: %2 pixels of text, %3:1 (%4 on %5)"_s.arg(name)
                             .arg(seen.glyphPixels)
                             .arg(seen.strong, 0, 'f', 1)
                             .arg(QColor(seen.text).name(), QColor(seen.behind).name()));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(u"\n"_s + faint.join(u'\n')));
}

void TestLegibility::fixedColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("part");      // "whole", a frame's "title", or the tab control "beside tabs"
    QTest::addColumn<QColor>("background"); // invalid where the desktop's colour shows
    QTest::addColumn<QColor>("text");       // invalid where the desktop's colour shows
    QTest::addColumn<bool>("dark");

    const QColor charcoal(28, 28, 28);
    const QColor darkGrey(64, 64, 64);
    const QColor darkGreen(0, 64, 0);
    const QColor white(255, 255, 255);
    const QColor lightYellow(255, 255, 192);
    const QColor maroon(64, 0, 0);
    const QColor magenta(255, 0, 255);
    const QColor darkRed(62, 0, 1);
    const QColor lightGrey(192, 192, 192);
    const QColor lightBlue(124, 165, 231);
    const QColor navy(0, 0, 128);
    const QColor yellow(255, 255, 0);
    const QColor blue(0, 0, 192);
    const QColor desktops;

    const auto add = [](const char *window, int page, const char *control, const char *part, const QColor &background,
                        const QColor &text) {
        for (const bool dark : {false, true})
            QTest::addRow("%s %s %s, %s desktop", window, control, part, dark ? "dark" : "light")
                << QString::fromLatin1(window) << page << QString::fromLatin1(control) << QString::fromLatin1(part)
                << background << text << dark;
    };
    // The main window: a dark green banner, the tagline on charcoal, the input frames, the
    // brand band.
    add("frmMain", 0, "Label61", "whole", darkGreen, white);
    add("frmMain", 0, "Label2", "whole", charcoal, lightYellow);
    for (const char *frame : {"fraName", "Frame1", "fraBirthDay"})
        add("frmMain", 0, frame, "title", darkGreen, white);
    for (const char *label : {"Label1", "Label4", "Label5"})
        add("frmMain", 0, label, "whole", darkGreen, white);
    for (const char *box : {"txtFirstName", "txtMiddleName", "txtLastName"})
        add("frmMain", 0, box, "whole", white, darkRed);
    add("frmMain", 0, "cmdNext", "face", lightGrey, desktops);
    add("frmMain", 0, "cmdExit", "face", lightBlue, desktops);
    for (const char *caption : {"lblFullBrand", "lblCobrand"})
        add("frmMain", 0, caption, "whole", darkGreen, white);

    // The reading window: dark grey beside the tabs, white pages with dark green headings,
    // maroon values, the sign's name in magenta, white text on dark green in the text boxes.
    add("frmDisplay", 0, "Label61", "whole", darkGreen, white);
    add("frmDisplay", 0, "SSTab1", "beside tabs", darkGrey, desktops);
    for (const char *heading : {"Label15", "Label11", "Label27", "Label23", "Label21", "Label17", "Label13", "Label10"})
        add("frmDisplay", 0, heading, "whole", white, darkGreen);
    add("frmDisplay", 0, "lblSunSign", "whole", white, magenta);
    for (const char *value :
         {"lblSunSignElement", "lblSunSignBirthStone", "lblSunSignNumber", "lblSunSignDay", "lblSunSignCompatibility"})
        add("frmDisplay", 0, value, "whole", white, maroon);
    for (const char *box : {"txtSunSignPositiveTraits", "txtSunSignNegativeTraits"})
        add("frmDisplay", 0, box, "whole", darkGreen, white);
    add("frmDisplay", 1, "Label1", "whole", white, darkGreen);
    add("frmDisplay", 1, "txtVuzoProfile", "whole", darkGreen, white);
    add("frmDisplay", 0, "cmdBack", "face", lightGrey, desktops);
    for (const char *caption : {"lblFullBrand", "lblCobrand"})
        add("frmDisplay", 0, caption, "whole", darkGreen, white);

    // The About window: white and light yellow on charcoal.
    for (const char *label : {"Label2", "Label1", "Label3"})
        add("frmAbout", 0, label, "whole", charcoal, white);
    for (const char *link : {"lblHomePage", "lblCoBrand"})
        add("frmAbout", 0, link, "whole", charcoal, lightYellow);
    add("frmAbout", 0, "Line1", "whole", lightYellow, desktops);
    add("frmAbout", 0, "cmdOK", "face", lightGrey, desktops);

    // The closing screen: white, with navy frames, a blue invitation and a yellow link.
    add("frmClosingScreen", 0, "Label2", "whole", white, desktops);
    for (const char *frame : {"Frame2", "Frame6"})
        add("frmClosingScreen", 0, frame, "title", navy, white);
    add("frmClosingScreen", 0, "Label3", "whole", navy, white);
    add("frmClosingScreen", 0, "lblGoToHome", "whole", navy, yellow);
    add("frmClosingScreen", 0, "Check1", "whole", desktops, blue);
}

// Each control read off the screen as shown: its most frequent colour is its background, the
// colour that stands out most from it is its text. The colours are the layout's own, whatever
// the desktop's palette.
void TestLegibility::fixedColours()
{
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, part);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());

    const OpenWindow opened(window);
    QWidget *shown = opened.window;
    QVERIFY2(shown, "the window could not be reached");
    QVERIFY(showActive(shown, page));
    // No caret: what is read is the text and what is behind it.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();

    QWidget *widget = child(shown, control);
    widget->raise(); // the two brand captions share one place
    QRect area = widget->rect();
    if (part == u"title"_s) {
        auto *frame = qobject_cast<QGroupBox *>(widget);
        QVERIFY(frame);
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        area = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    } else if (part == u"beside tabs"_s) {
        const QTabBar *bar = child<QTabWidget>(shown, control)->tabBar();
        const QRect last = bar->tabRect(bar->count() - 1).translated(bar->pos());
        area = QRect(last.right() + 1, last.top(), widget->width() - last.right() - 1, last.height());
    }
    QVERIFY(!area.isEmpty());

    // What the window shows there; a control that lies beyond the window's edge, as the main
    // window's Exit button does, is read as it draws itself.
    const QRect onWindow(widget->mapTo(shown, area.topLeft()), area.size());
    const QImage seen = shown->rect().contains(onWindow) ? grabbed(shown, onWindow) : grabbed(widget, area);
    if (part == u"face"_s) {
        // The style shades a face from top to bottom: the lowest row of the face, below the
        // caption, is held to the same row of a button the style paints in the layout's colour.
        const auto *button = qobject_cast<QPushButton *>(widget);
        QVERIFY(button);
        const QImage painted = paintedFace(button, background);
        const QRect row(3, seen.height() - 4, seen.width() - 6, 1);
        const QRgb face = read(seen.copy(row)).background;
        const QRgb expected = read(painted.copy(row)).background;
        QVERIFY2(near(face, QColor(expected), 8),
                 qPrintable(u"face %1, where %2 paints as %3"_s.arg(QColor(face).name(), background.name(),
                                                                    QColor(expected).name())));
        return;
    }
    const Reading colours = read(seen);
    if (background.isValid())
        QVERIFY2(near(colours.background, background, 8),
                 qPrintable(u"background %1, not %2"_s.arg(QColor(colours.background).name(), background.name())));
    if (text.isValid())
        QVERIFY2(near(colours.text, text),
                 qPrintable(u"text %1, not %2"_s.arg(QColor(colours.text).name(), text.name())));
}

void TestLegibility::addressStaysWholeWhereCaptionsWrap_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("written");
    for (int appeal = 0; appeal < 4; ++appeal)
        QTest::addRow("closing screen, appeal %d", appeal)
            << u"frmClosingScreen"_s << u"Label2"_s << frmClosingScreen::appealMessage(appeal);
    QTest::newRow("main window banner") << u"frmMain"_s << u"Label61"_s << SiteCaptions::banner();
    QTest::newRow("reading banner") << u"frmDisplay"_s << u"Label61"_s << SiteCaptions::banner();
}

// The caption is laid out as the label sets it, at its own width and at every narrower one down
// to the address's own width: no line may end inside the address. What a screen reader reads
// is the caption as written, and the shown text reads the same.
void TestLegibility::addressStaysWholeWhereCaptionsWrap()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, written);
    for (int appeal = 0; appeal < 4; ++appeal) {
        if (written == frmClosingScreen::appealMessage(appeal))
            fixture->desktop->draws = {(appeal + 0.5) / 4};
    }

    const OpenWindow opened(window);
    QVERIFY2(opened.window, "the window could not be reached");
    auto *label = child<QLabel>(opened.window, caption);
    QVERIFY(label->wordWrap());
    const QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), written);
    const QString shown = label->text();
    QCOMPARE(QString(shown).replace(QChar(0x2011), u'-').remove(QChar(0x2060)), written);

    // Every character shown is in the label's font (a joiner shows nothing at all).
    const QFontMetrics metrics(label->font());
    for (const QChar character : shown)
        QVERIFY2(character == QChar(0x2060) || metrics.inFont(character),
                 qPrintable(u"U+%1 missing"_s.arg(character.unicode(), 4, 16, QChar(u'0'))));

    // The address as shown: each hyphen may be a non-breaking one, or one followed by a joiner.
    QStringList pieces = QString::fromLatin1(AppInfo::kSiteHost).split(u'-');
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression address(pieces.join(u"[-\u2011]\u2060?"_s));
    QList<std::pair<int, int>> spans;
    for (auto it = address.globalMatch(shown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        spans.append({static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedEnd())});
    }
    QVERIFY(!spans.isEmpty());

    const int widest = label->contentsRect().width() - 2 * label->margin();
    const int narrowest = metrics.horizontalAdvance(QLatin1StringView(AppInfo::kSiteHost));
    QStringList broken;
    for (int width = narrowest; width <= widest; ++width) {
        QTextLayout layout(shown, label->font());
        QTextOption option(label->alignment());
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const int end = line.textStart() + line.textLength();
            for (const auto &[start, stop] : std::as_const(spans)) {
                if (start < end && end < stop)
                    broken.append(u"%1 px: \"%2\""_s.arg(width).arg(shown.mid(line.textStart(), line.textLength())));
            }
        }
        layout.endLayout();
    }
    QVERIFY2(broken.isEmpty(),
             qPrintable(u"%1 of %2 widths split the address, e.g. "_s.arg(broken.size()).arg(widest - narrowest + 1) +
                        broken.mid(0, 3).join(u", "_s)));
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
