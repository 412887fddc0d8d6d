#include "OpenWindow.h"
#include "ProgramTest.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// Where each window opens on a screen too small for it: at twice the size, the test screen
// of 800 × 800 pixels offers 400 × 400, narrower than every window of the program.
class TestPlacement : public ProgramTest
{
    Q_OBJECT

private slots:
    void openWithTopLeftOnTheScreen_data();
    void openWithTopLeftOnTheScreen();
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

    const OpenWindow opened(window);
    QWidget *shown = opened.window;
    QVERIFY2(shown, "the window could not be reached");

    // The case that matters: the window does not fit, and the title bar must not be lost.
    QVERIFY2(shown->frameGeometry().width() > available.width(),
             qPrintable(
                 u"the screen is wide enough: %1 of %2"_s.arg(shown->frameGeometry().width()).arg(available.width())));
    const QPoint corner = shown->frameGeometry().topLeft();
    QVERIFY2(available.contains(corner), qPrintable(u"top-left at %1,%2 outside %3,%4 %5×%6"_s.arg(corner.x())
                                                        .arg(corner.y())
                                                        .arg(available.x())
                                                        .arg(available.y())
                                                        .arg(available.width())
                                                        .arg(available.height())));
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
