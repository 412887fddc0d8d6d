#include "ProgramFixture.h"

#include "Forms.h"
#include "Look.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// What reaches the screen, read as a person reads it: the text of the menu bars and of the
// date lists against what is behind it, in a light and in a dark desktop palette.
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

void addPaletteRows(const char *what)
{
    QTest::newRow(qPrintable(QLatin1StringView(what) + u", light desktop"_s)) << false;
    QTest::newRow(qPrintable(QLatin1StringView(what) + u", dark desktop"_s)) << true;
}

} // namespace

class TestLegibility : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture = std::make_unique<ProgramFixture>();
        standard = QApplication::palette();
    }
    void cleanup()
    {
        fixture.reset();
        QApplication::setPalette(standard);
    }

    void menuBars_data();
    void menuBars();
    void dateLists_data();
    void dateLists();

private:
    std::unique_ptr<ProgramFixture> fixture;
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
    child<QLineEdit>(&main, u"txtFirstName"_s)->setText(u"ANA"_s);
    child<QLineEdit>(&main, u"txtLastName"_s)->setText(u"RUIZ"_s);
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

    frmMain &main = Forms::loadMain();
    main.show();
    QApplication::setActiveWindow(&main);
    for (const char *name : {"cboMonth", "cboDate", "cboYear"}) {
        auto *list = child<QComboBox>(&main, QLatin1StringView(name));
        const QString what = QLatin1StringView(name);

        // Closed: the chosen entry in dark green on white.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.currentText = list->currentText();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const Reading closed = read(grabbed(list, field));
        QVERIFY2(near(closed.background, Look::kWhite, 8), qPrintable(what + u" closed: "_s + describe(closed)));
        QVERIFY2(near(closed.text, Look::kDarkGreen), qPrintable(what + u" closed: "_s + describe(closed)));

        // Open: the entries in dark green on white too; the one under the pointer may stand
        // out in the desktop's highlight, so a row away from the current one is read.
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        const int row = list->currentIndex() == 0 ? 1 : 0;
        const QRect item = view->visualRect(list->model()->index(row, 0));
        QVERIFY(!item.isEmpty());
        const Reading open = read(grabbed(view->viewport(), item));
        QVERIFY2(near(open.background, Look::kWhite, 8), qPrintable(what + u" open: "_s + describe(open)));
        QVERIFY2(near(open.text, Look::kDarkGreen), qPrintable(what + u" open: "_s + describe(open)));
        const QImage around = grabbed(view->window(), view->window()->rect());
        const Reading frame = read(around);
        QVERIFY2(near(frame.background, Look::kWhite, 8), qPrintable(what + u" open list: "_s + describe(frame)));
        list->hidePopup();
    }
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
