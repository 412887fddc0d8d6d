#include "AfterFirstPaint.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

// A step that waits for a window's first frame, as the closing screen behind the first
// reading does.
class TestAfterFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint();
    void nothingRunsWhenTheWindowGoesFirst();
};

void TestAfterFirstPaint::runsOnceAfterTheFirstPaint()
{
    QWidget window;
    window.resize(120, 80);
    int runs = 0;
    AfterFirstPaint(&window, [&] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);

    // Later frames run nothing more: by the time a step given now has run, so would have
    // any second run of the first.
    bool later = false;
    AfterFirstPaint(&window, [&] { later = true; });
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.update();
    QTRY_VERIFY(later);
    QCOMPARE(runs, 1);
}

void TestAfterFirstPaint::nothingRunsWhenTheWindowGoesFirst()
{
    int runs = 0;
    {
        QWidget window;
        AfterFirstPaint(&window, [&] { ++runs; });
    }
    QWidget other;
    bool otherPainted = false;
    AfterFirstPaint(&other, [&] { otherPainted = true; });
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTRY_VERIFY(otherPainted);
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestAfterFirstPaint)
#include "tst_afterfirstpaint.moc"
