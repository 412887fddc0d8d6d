/*
 * Checks the mapping from a zero-based month and day position to a sun sign, first at chosen dates
 * on each side of every sign change, then for day positions 0..30 of all twelve months. boundaries
 * takes rows written as a person reads dates and subtracts one before the call, while
 * everyDayOfEveryMonth works in positions throughout. Days a month lacks are included and must
 * give that month's later sign.
 */
#include "SunSignForDate.h"

#include <QTest>

using vuzo::SunSign;

// Registers the enum with Qt's meta-type system so addColumn<SunSign> and QFETCH can store and
// fetch it in data rows.
Q_DECLARE_METATYPE(vuzo::SunSign)

class TestSunSign : public QObject
{
    Q_OBJECT

private slots:
    void boundaries_data();
    void boundaries();
    void everyDayOfEveryMonth();
};

void TestSunSign::boundaries_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<SunSign>("expected");

    // Day numbers as a person reads them; positions are one less.
    QTest::newRow("1 January") << 1 << 1 << SunSign::Capricorn;
    QTest::newRow("19 January") << 1 << 19 << SunSign::Capricorn;
    QTest::newRow("20 January") << 1 << 20 << SunSign::Aquarius;
    QTest::newRow("31 January") << 1 << 31 << SunSign::Aquarius;
    QTest::newRow("18 February") << 2 << 18 << SunSign::Aquarius;
    QTest::newRow("19 February") << 2 << 19 << SunSign::Pisces;
    QTest::newRow("29 February") << 2 << 29 << SunSign::Pisces;
    // A day past the month's end is still accepted and gives February's later sign, as day 19
    // onward does.
    QTest::newRow("31 February (a day it lacks)") << 2 << 31 << SunSign::Pisces;
    QTest::newRow("20 March") << 3 << 20 << SunSign::Pisces;
    QTest::newRow("21 March") << 3 << 21 << SunSign::Aries;
    QTest::newRow("20 April") << 4 << 20 << SunSign::Aries;
    QTest::newRow("21 April") << 4 << 21 << SunSign::Taurus;
    QTest::newRow("31 April (a day it lacks)") << 4 << 31 << SunSign::Taurus;
    QTest::newRow("20 May") << 5 << 20 << SunSign::Taurus;
    QTest::newRow("21 May") << 5 << 21 << SunSign::Gemini;
    QTest::newRow("20 June") << 6 << 20 << SunSign::Gemini;
    QTest::newRow("21 June") << 6 << 21 << SunSign::Cancer;
    QTest::newRow("20 July") << 7 << 20 << SunSign::Cancer;
    QTest::newRow("21 July") << 7 << 21 << SunSign::Leo;
    QTest::newRow("20 August") << 8 << 20 << SunSign::Leo;
    QTest::newRow("21 August") << 8 << 21 << SunSign::Virgo;
    QTest::newRow("20 September") << 9 << 20 << SunSign::Virgo;
    QTest::newRow("21 September") << 9 << 21 << SunSign::Libra;
    QTest::newRow("20 October") << 10 << 20 << SunSign::Libra;
    QTest::newRow("21 October") << 10 << 21 << SunSign::Scorpio;
    QTest::newRow("20 November") << 11 << 20 << SunSign::Scorpio;
    QTest::newRow("21 November") << 11 << 21 << SunSign::Sagittarius;
    QTest::newRow("20 December") << 12 << 20 << SunSign::Sagittarius;
    QTest::newRow("21 December") << 12 << 21 << SunSign::Capricorn;
    QTest::newRow("31 December") << 12 << 31 << SunSign::Capricorn;
}

void TestSunSign::boundaries()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(SunSign, expected);
    // The row's numbers become positions here, so 19 January is month 0, day 18.
    QCOMPARE(int(vuzo::SunSignForDate(month - 1, day - 1)), int(expected));
}

// Each month gives its earlier sign up to one day and its later sign from the next on,
// and a later month's earlier sign is the previous month's later sign.
void TestSunSign::everyDayOfEveryMonth()
{
    // The day number, as a person reads it, on which each month switches to its later sign: the
    // 20th in January, the 19th in February and the 21st in every other month.
    const int firstLaterDay[12] = {20, 19, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21};
    for (int month = 0; month < 12; ++month) {
        const SunSign earlier = vuzo::SunSignForDate(month, 0);
        const SunSign later = vuzo::SunSignForDate(month, 30);
        // The later sign is the next in enum order, and % 12 wraps the twelfth back to the first.
        QCOMPARE(int(later), (int(earlier) + 1) % 12);
        if (month > 0)
            QCOMPARE(int(earlier), int(vuzo::SunSignForDate(month - 1, 30)));
        for (int day = 0; day <= 30; ++day) {
            // For January, position 18 is day 19, below 20, so it is the earlier sign; position 19
            // is day 20, so it is the later sign.
            const SunSign expected = day + 1 < firstLaterDay[month] ? earlier : later;
            QVERIFY2(vuzo::SunSignForDate(month, day) == expected,
                     qPrintable(QStringLiteral("month %1 day %2").arg(month + 1).arg(day + 1)));
        }
    }
}

QTEST_APPLESS_MAIN(TestSunSign)
#include "tst_sunsign.moc"
