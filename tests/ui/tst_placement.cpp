#include "ProgramFixture.h"

#include "Forms.h"
#include "frmAbout.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// Where each window opens on a screen too small for it: at twice the size, the test screen
// of 800 × 800 pixels offers 400 × 400, narrower than every window of the program.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture = std::make_unique<ProgramFixture>(); }
    void cleanup() { fixture.reset(); }

    void openWithTopLeftOnTheScreen_data();
    void openWithTopLeftOnTheScreen();

private:
    std::unique_ptr<ProgramFixture> fixture;
};

void TestPlacement::openWithTopLeftOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"frmMain", "frmDisplay", "frmAbout", "frmClosingScreen"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestPlacement::openWithTopLeftOnTheScreen()
{
    QFETCH(QString, window);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    frmMain &main = Forms::loadMain();
    std::unique_ptr<frmAbout> about;
    QWidget *shown = &main;
    if (window == u"frmDisplay"_s) {
        child<QLineEdit>(&main, u"txtFirstName"_s)->setText(u"ANA"_s);
        child<QLineEdit>(&main, u"txtLastName"_s)->setText(u"RUIZ"_s);
        main.cmdNext_Click();
        QVERIFY2(Forms::display(), "the reading was refused");
        shown = Forms::display();
    } else if (window == u"frmAbout"_s) {
        about = std::make_unique<frmAbout>(&main);
        shown = about.get();
    } else if (window == u"frmClosingScreen"_s) {
        Forms::showClosingScreen();
        shown = Forms::closingScreen();
    }
    QVERIFY(shown);
    shown->show();

    // The case that matters: the window does not fit, and the title bar must not be lost.
    QVERIFY2(shown->frameGeometry().width() > available.width(),
             qPrintable(u"the screen is wide enough: %1 of %2"_s.arg(shown->frameGeometry().width())
                            .arg(available.width())));
    const QPoint corner = shown->frameGeometry().topLeft();
    QVERIFY2(available.contains(corner),
             qPrintable(u"top-left at %1,%2 outside %3,%4 %5×%6"_s.arg(corner.x()).arg(corner.y())
                            .arg(available.x()).arg(available.y()).arg(available.width()).arg(available.height())));
    if (about)
        about->close();
}

int main(int argc, char *argv[])
{
    // Set before the application exists: the scale applies to every screen from the start.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
