/*
 * Runs the birth-entry checks from Qt Test data tables: each row builds a BirthEntry with the
 * local entry helper, calls CheckBirthEntry and compares the failed check number, the message and
 * the field to focus. The rows fix the order of the checks: names first, then empty day, month and
 * year lists, then February, then the 30-day months. They also fix each message byte for byte.
 * Separate tables cover IsLeapYear and DecideNameKey, which maps a typed character code to insert,
 * pass on or refuse.
 */
#include "BirthEntry.h"
#include "NameKeyFilter.h"

#include <QTest>

// EntryField has to be declared here before it can serve as the focus data column.
Q_DECLARE_METATYPE(vuzo::EntryField)

namespace {

// Builds an entry as the form would hold it: day and year as decimal text, non-empty month text,
// and zero-based list positions. For example, 29 February gives dayPosition 28 and monthPosition
// 1. The year exists only as text, so rows that differ only by year can get different verdicts
// only through yearText.
vuzo::BirthEntry entry(const char *first, const char *last, int day, int month, int year)
{
    vuzo::BirthEntry e;
    e.firstName = first;
    e.lastName = last;
    e.dayText = std::to_string(day);
    e.monthText = "Month";
    e.yearText = std::to_string(year);
    e.dayPosition = day - 1;
    e.monthPosition = month - 1;
    return e;
}

} // namespace

class TestBirthEntry : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void emptyListsInOrder();
    void leapYears_data();
    void leapYears();
    void nameKeys_data();
    void nameKeys();
};

void TestBirthEntry::checks_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("failedCheck");
    QTest::addColumn<QString>("message");
    QTest::addColumn<vuzo::EntryField>("focus");

    using F = vuzo::EntryField;
    const QString ok;
    // The two date messages differ only by the blank before the exclamation mark, and the rows
    // tell checks 6 and 7 apart by that exact text.
    const QString leapDay = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString shortMonth = QStringLiteral("Please Enter Correct Date Or Month !");

    QTest::newRow("accepted") << QByteArray("MARY") << QByteArray("SMITH") << 21 << 7 << 1985 << 0 << ok << F::None;
    // Only the first failing check is reported: with both names empty the verdict gives check 1
    // and never mentions the last name.
    QTest::newRow("both names empty: first name only")
        << QByteArray() << QByteArray() << 1 << 1 << 1900 << 1 << QStringLiteral("Please Enter Your First Name")
        << F::FirstName;
    QTest::newRow("last name empty") << QByteArray("MARY") << QByteArray() << 1 << 1 << 1900 << 2
                                     << QStringLiteral("Please Enter Your Last Name") << F::LastName;
    // Names made only of blanks pass both name checks.
    QTest::newRow("names of blanks pass")
        << QByteArray(" ") << QByteArray("  ") << 1 << 1 << 1900 << 0 << ok << F::None;
    // 31 April with a missing last name still reports check 2, so the name checks run before any
    // date check.
    QTest::newRow("name check before date check") << QByteArray("MARY") << QByteArray() << 31 << 4 << 1990 << 2
                                                  << QStringLiteral("Please Enter Your Last Name") << F::LastName;
    QTest::newRow("29 Feb 1996") << QByteArray("A") << QByteArray("B") << 29 << 2 << 1996 << 0 << ok << F::None;
    QTest::newRow("29 Feb 2000") << QByteArray("A") << QByteArray("B") << 29 << 2 << 2000 << 0 << ok << F::None;
    // 1900 is divisible by 100 but not by 400, so it is not a leap year and 29 February fails
    // check 6.
    QTest::newRow("29 Feb 1900") << QByteArray("A") << QByteArray("B") << 29 << 2 << 1900 << 6 << leapDay << F::None;
    QTest::newRow("29 Feb 1999") << QByteArray("A") << QByteArray("B") << 29 << 2 << 1999 << 6 << leapDay << F::None;
    QTest::newRow("28 Feb 1999") << QByteArray("A") << QByteArray("B") << 28 << 2 << 1999 << 0 << ok << F::None;
    QTest::newRow("30 Feb 2000") << QByteArray("A") << QByteArray("B") << 30 << 2 << 2000 << 6 << leapDay << F::None;
    // 31 February fails with check 6, not check 7, so the February check must run before the
    // 30-day month check.
    QTest::newRow("31 Feb 2000: February's own message")
        << QByteArray("A") << QByteArray("B") << 31 << 2 << 2000 << 6 << leapDay << F::None;
    QTest::newRow("31 April") << QByteArray("A") << QByteArray("B") << 31 << 4 << 1990 << 7 << shortMonth << F::None;
    QTest::newRow("31 June") << QByteArray("A") << QByteArray("B") << 31 << 6 << 1990 << 7 << shortMonth << F::None;
    QTest::newRow("31 September") << QByteArray("A") << QByteArray("B") << 31 << 9 << 1990 << 7 << shortMonth
                                  << F::None;
    QTest::newRow("31 November") << QByteArray("A") << QByteArray("B") << 31 << 11 << 1990 << 7 << shortMonth
                                 << F::None;
    QTest::newRow("30 April") << QByteArray("A") << QByteArray("B") << 30 << 4 << 1990 << 0 << ok << F::None;
    QTest::newRow("31 May") << QByteArray("A") << QByteArray("B") << 31 << 5 << 1990 << 0 << ok << F::None;
    QTest::newRow("31 December 2050") << QByteArray("A") << QByteArray("B") << 31 << 12 << 2050 << 0 << ok << F::None;
}

void TestBirthEntry::checks()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, failedCheck);
    QFETCH(QString, message);
    QFETCH(vuzo::EntryField, focus);

    const vuzo::EntryVerdict verdict =
        vuzo::CheckBirthEntry(entry(first.constData(), last.constData(), day, month, year));
    QCOMPARE(verdict.failedCheck, failedCheck);
    // accepted() must agree with failedCheck: a verdict is accepted exactly when no check failed.
    QCOMPARE(verdict.accepted(), failedCheck == 0);
    // The verdict message is raw bytes with a size, read as UTF-8 to compare with the QString
    // column.
    QCOMPARE(QString::fromUtf8(verdict.message.data(), qsizetype(verdict.message.size())), message);
    QCOMPARE(int(verdict.focus), int(focus));
}

// Lists without a selection are reported day first, then month, then year.
void TestBirthEntry::emptyListsInOrder()
{
    // The list positions stay at 0 throughout, so each failure below follows from an empty text
    // alone.
    vuzo::BirthEntry e = entry("A", "B", 1, 1, 1900);
    e.dayText.clear();
    e.monthText.clear();
    e.yearText.clear();
    vuzo::EntryVerdict verdict = vuzo::CheckBirthEntry(e);
    QCOMPARE(verdict.failedCheck, 3);
    QCOMPARE(QByteArray(verdict.message.data(), qsizetype(verdict.message.size())),
             QByteArray("Please Specify Your Birth Date"));
    QCOMPARE(int(verdict.focus), int(vuzo::EntryField::Day));

    // Filling one list at a time shows that each later check is reached only once the earlier one
    // passes.
    e.dayText = std::to_string(1);
    verdict = vuzo::CheckBirthEntry(e);
    QCOMPARE(verdict.failedCheck, 4);
    QCOMPARE(QByteArray(verdict.message.data(), qsizetype(verdict.message.size())),
             QByteArray("Please Specify Your Birth Month"));
    QCOMPARE(int(verdict.focus), int(vuzo::EntryField::Month));

    // Any non-empty month text passes check 4, leaving only the year empty.
    e.monthText = std::string(7, 'J');
    verdict = vuzo::CheckBirthEntry(e);
    QCOMPARE(verdict.failedCheck, 5);
    QCOMPARE(QByteArray(verdict.message.data(), qsizetype(verdict.message.size())),
             QByteArray("Please Specify Your Birth Year"));
    QCOMPARE(int(verdict.focus), int(vuzo::EntryField::Year));
}

void TestBirthEntry::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    // The rows cover each Gregorian rule: a year not divisible by 4, a multiple of 4, a century
    // not divisible by 400 and one that is.
    QTest::newRow("1900 century") << 1900 << false;
    QTest::newRow("1996") << 1996 << true;
    QTest::newRow("1999") << 1999 << false;
    QTest::newRow("2000 four centuries") << 2000 << true;
    QTest::newRow("2048") << 2048 << true;
    QTest::newRow("2050") << 2050 << false;
}

void TestBirthEntry::leapYears()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(vuzo::IsLeapYear(year), leap);
}

void TestBirthEntry::nameKeys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("character");

    using A = vuzo::NameKeyDecision::Action;
    // Letters are inserted as capitals, so 'a' yields 'A'. The character is 0 whenever the action
    // is not Insert.
    QTest::newRow("A") << int('A') << int(A::Insert) << int('A');
    QTest::newRow("Z") << int('Z') << int(A::Insert) << int('Z');
    QTest::newRow("a as capital") << int('a') << int(A::Insert) << int('A');
    QTest::newRow("z as capital") << int('z') << int(A::Insert) << int('Z');
    // Backspace, carriage return and space are passed on rather than inserted, while the other
    // control codes in the table, such as 3, 22 and line feed 10, are refused.
    QTest::newRow("backspace") << 8 << int(A::PassOn) << 0;
    QTest::newRow("carriage return") << 13 << int(A::PassOn) << 0;
    QTest::newRow("space") << 32 << int(A::PassOn) << 0;
    // Codes 64, 91, 96 and 123 sit right next to the letter ranges 65-90 and 97-122, pinning both
    // ends of each range.
    QTest::newRow("@ just before A") << 64 << int(A::Refuse) << 0;
    QTest::newRow("[ just after Z") << 91 << int(A::Refuse) << 0;
    QTest::newRow("backquote just before a") << 96 << int(A::Refuse) << 0;
    QTest::newRow("{ just after z") << 123 << int(A::Refuse) << 0;
    QTest::newRow("digit") << int('7') << int(A::Refuse) << 0;
    QTest::newRow("hyphen") << int('-') << int(A::Refuse) << 0;
    QTest::newRow("apostrophe") << int('\'') << int(A::Refuse) << 0;
    QTest::newRow("copy") << 3 << int(A::Refuse) << 0;
    QTest::newRow("paste") << 22 << int(A::Refuse) << 0;
    QTest::newRow("line feed") << 10 << int(A::Refuse) << 0;
    // Codes above 127, whether Latin-1 or wide, are refused, so only ASCII letters can enter a
    // name.
    QTest::newRow("e acute") << 0xe9 << int(A::Refuse) << 0;
    QTest::newRow("wide letter") << 0x65e5 << int(A::Refuse) << 0;
}

void TestBirthEntry::nameKeys()
{
    QFETCH(int, code);
    QFETCH(int, action);
    QFETCH(int, character);
    const vuzo::NameKeyDecision decision = vuzo::DecideNameKey(code);
    QCOMPARE(int(decision.action), action);
    QCOMPARE(int(decision.character), character);
}

// Runs the tests without creating a QApplication, since none of them needs an event loop or
// widgets.
QTEST_APPLESS_MAIN(TestBirthEntry)
#include "tst_birthentry.moc"
