/*
 * Drives the program's start-up against a fake desktop and checks what happens and in what order.
 * It covers the second-copy guard, the update reminder and how it stores and reads back its date
 * across locales and older formats, the co-brand draw and which caption ends up in front, the
 * preferred windowing platform, and the program icon on windows and early message boxes. Each test
 * works through the fixture's FakeDesktop, whose log records calls such as "copy?", "read", "write
 * …", "message …" and "open …", and which serves scripted draws, answers and settings.
 */
#include "ProgramTest.h"

#include "ClickLabel.h"
#include "Forms.h"
#include "MessageBoxWatch.h"
#include "QtDesktop.h"
#include "Startup.h"
#include "WindowSetUp.h"
#include "frmAbout.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Exactly the text ShowUpdateReminder passes, carriage return included, so log entries and message
// texts can be matched against it.
const QString kQuestion = u"There maybe an update to this software available\rDo you want to check for an update?"_s;
// The download page as Site builds it; opened addresses are compared against it.
const QString kDownload =
    u"https://www.lunevia-softwares.example/tesra-free-love-vudavadev/download-tesra-free-love-vudavadev.html"_s;

// The caption in front is the later of the two among its frame's children.
bool coBrandInFront(QWidget *window)
{
    ClickLabel *coBrand = window->findChild<ClickLabel *>(u"lblCobrand"_s);
    ClickLabel *fullBrand = window->findChild<ClickLabel *>(u"lblFullBrand"_s);
    // Children are kept in stacking order: raise moves a widget to the end of its parent's list,
    // so the later of the two labels is the one drawn in front.
    const QObjectList &stack = coBrand->parentWidget()->children();
    return stack.indexOf(coBrand) > stack.indexOf(fullBrand);
}

// A date as earlier versions stored it: the locale's short format with a four-digit year.
QString legacyDate(const QLocale &locale, QDate date)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Widens a two-letter year only when no four-letter one is there: a format of "M/d/yy" becomes
    // "M/d/yyyy", the same widening localDateFormat applies when it reads.
    if (!format.contains(u"yyyy"_s))
        format.replace(u"yy"_s, u"yyyy"_s);
    return locale.toString(date, format);
}

QImage iconImage(const QIcon &icon)
{
    // A fixed size and pixel format, so icons from different sources compare pixel for pixel.
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon of the message box the real desktop layer shows, read while it is up.
QImage messageBoxIcon(const QString &text, Desktop::Buttons buttons)
{
    QImage seen;
    // The real desktop layer, not the fake, so the box shown is the one the program would show.
    QtDesktop desktop;
    whileMessageBoxShown([&] { desktop.showMessage(nullptr, text, Desktop::Icon::Information, buttons); },
                         [&](QMessageBox *box) {
                             seen = iconImage(box->windowIcon());
                             // Closing the box ends the showMessage call in the first callback, so
                             // the function returns.
                             box->done(QMessageBox::No);
                         });
    return seen;
}

} // namespace

class TestStartup : public ProgramTest
{
    Q_OBJECT

private slots:
    void init() override
    {
        // Set before the fixture starts, so everything it builds, and the reminder's fallback to
        // the locale's own date format, sees US English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramTest::init();
    }
    void cleanup() override
    {
        ProgramTest::cleanup();
        // Reset after the fixture is torn down, so no later test inherits the locale a data row
        // chose.
        QLocale::setDefault(QLocale::c());
    }

    void firstRun();
    void secondCopy();
    void reminder_data();
    void reminder();
    void failuresAreSwallowed_data();
    void failuresAreSwallowed();
    void reminderDateRoundTrip_data();
    void reminderDateRoundTrip();
    void reminderAcrossLocales_data();
    void reminderAcrossLocales();
    void reminderReadsEarlierDates_data();
    void reminderReadsEarlierDates();
    void coBrandPick_data();
    void coBrandPick();
    void coBrandCaption_data();
    void coBrandCaption();
    void preferredPlatform_data();
    void preferredPlatform();
    void programIconEverywhere();
};

void TestStartup::firstRun()
{
    FakeDesktop &desktop = *fixture->desktop;
    // A draw of 0.5 gives the pick 4 (see coBrandPick's "4.0" row). With no stored date the
    // reminder only records the fake's current date.
    desktop.draws = {0.5};
    RunStartup();

    // Order: the guard, the seed, the reminder (first run: it only records today), the
    // main window, then the co-brand draw.
    QCOMPARE(desktop.log, (QStringList{u"copy?"_s, u"seed"_s, u"read"_s, u"write 2026-12-12"_s, u"draw"_s}));
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(Forms::main());
    QVERIFY(Forms::main()->isVisible());
    QCOMPARE(intCoBrandRandomNumber, short(4));
    QVERIFY(desktop.endedWith.isEmpty());
    QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), u"2026-12-12"_s);
}

void TestStartup::secondCopy()
{
    FakeDesktop &desktop = *fixture->desktop;
    // The guard is the first step, so the run stops after the message and "end 0": no settings
    // read, no window loaded, and the old stored value is left as it was.
    desktop.otherCopy = true;
    desktop.settings.insert(u"Settings/Duration"_s, u"1/1/2020"_s);
    RunStartup();

    QCOMPARE(desktop.log, (QStringList{u"copy?"_s, u"message Application is already running"_s, u"end 0"_s}));
    QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Information);
    QCOMPARE(desktop.messages.first().buttons, Desktop::Buttons::Ok);
    QVERIFY(!Forms::main());
    QVERIFY(fixture->lifetime.loaded().empty());
    QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), u"1/1/2020"_s);
}

void TestStartup::reminder_data()
{
    QTest::addColumn<int>("daysFromToday"); // of the stored date
    QTest::addColumn<Desktop::Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("form"); // of the stored date: as stored now, or as earlier versions did

    // Each boundary runs twice: once with the date as it is stored now, and once in the US short
    // format, which is read through the locale fallback under the locale init sets.
    for (const QString &form : {u"yyyy-MM-dd"_s, u"M/d/yyyy"_s}) {
        const char *tag = form == u"yyyy-MM-dd"_s ? "stored" : "stored by earlier versions";
        // The reminder checks the gap in both directions: 14 days either side is quiet, 15 either
        // side asks.
        QTest::addRow("%s, %s", "14 days ago", tag) << -14 << Desktop::Answer::Yes << false << form;
        QTest::addRow("%s, %s", "14 days ahead", tag) << 14 << Desktop::Answer::Yes << false << form;
        QTest::addRow("%s, %s", "today", tag) << 0 << Desktop::Answer::Yes << false << form;
        QTest::addRow("%s, %s", "15 days ago, Yes", tag) << -15 << Desktop::Answer::Yes << true << form;
        QTest::addRow("%s, %s", "15 days ago, No", tag) << -15 << Desktop::Answer::No << true << form;
        QTest::addRow("%s, %s", "15 days ahead, No", tag) << 15 << Desktop::Answer::No << true << form;
        QTest::addRow("%s, %s", "a year ago, Yes", tag) << -365 << Desktop::Answer::Yes << true << form;
    }
}

void TestStartup::reminder()
{
    QFETCH(int, daysFromToday);
    QFETCH(Desktop::Answer, answer);
    QFETCH(bool, asked);
    QFETCH(QString, form);

    FakeDesktop &desktop = *fixture->desktop;
    // The stored value is the fake's current date moved by the row's offset: -15 with "yyyy-MM-dd"
    // gives the ISO date fifteen days earlier.
    const QString stored = desktop.currentDate.addDays(daysFromToday).toString(form);
    desktop.settings.insert(u"Settings/Duration"_s, stored);
    desktop.answers = {answer};
    RunStartup();

    if (!asked) {
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.settingWrites.isEmpty());
        QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), stored);
        QVERIFY(desktop.openedUrls.isEmpty());
    } else {
        QCOMPARE(desktop.messageTexts(), QStringList{kQuestion});
        QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Information);
        QCOMPARE(desktop.messages.first().buttons, Desktop::Buttons::YesNo);
        // The question comes before the main window is shown.
        QCOMPARE(desktop.messages.first().visibleWindows, 0); // asked before the main window shows
        QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), u"2026-12-12"_s);
        const qsizetype asking = desktop.log.indexOf(u"message "_s + kQuestion);
        // The date is written straight after the question, and the page opens only after that, so
        // a failing write cannot stop Yes from working.
        QCOMPARE(desktop.log.at(asking + 1), u"write 2026-12-12"_s);
        if (answer == Desktop::Answer::Yes) {
            QCOMPARE(desktop.openedUrls, QStringList{kDownload});
            QCOMPARE(desktop.log.at(asking + 2), u"open "_s + kDownload); // after the write
        } else {
            QVERIFY(desktop.openedUrls.isEmpty());
        }
    }
    QVERIFY(Forms::main() && Forms::main()->isVisible());
}

void TestStartup::failuresAreSwallowed_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("opened"); // after Yes

    // readSetting fails: the reminder returns before any write, even though the stored date is
    // long past.
    QTest::newRow("store unreadable") << u"1/1/2020"_s << false << true << false << QStringList{} << QStringList{};
    // The first-run write is still attempted once when the store refuses it.
    QTest::newRow("first run, store unwritable")
        << QString() << true << false << false << QStringList{u"2026-12-12"_s} << QStringList{};
    // A home that cannot be written (read-only, full) still gets its page after Yes.
    QTest::newRow("due, store unwritable")
        << u"1/1/2020"_s << true << false << false << QStringList{u"2026-12-12"_s} << QStringList{kDownload};
    // "soon" reads as a date neither as ISO nor in the locale's format, so nothing is asked or
    // written.
    QTest::newRow("value not a date") << u"soon"_s << true << true << false << QStringList{} << QStringList{};
    // The store throws; the checks below show start-up still reaches the main window and the draw.
    QTest::newRow("store throws") << QString() << true << true << true << QStringList{} << QStringList{};
}

void TestStartup::failuresAreSwallowed()
{
    QFETCH(QString, stored);
    QFETCH(bool, readable);
    QFETCH(bool, writable);
    QFETCH(bool, throws);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, opened);

    FakeDesktop &desktop = *fixture->desktop;
    if (!stored.isEmpty())
        desktop.settings.insert(u"Settings/Duration"_s, stored);
    desktop.settingsReadable = readable;
    desktop.settingsWritable = writable;
    desktop.throwOnSettings = throws;
    desktop.answers = {Desktop::Answer::Yes};
    RunStartup();

    QStringList attempted;
    // Collects the value of every write the log records as attempted, whatever the store then did
    // with it.
    for (const QString &entry : desktop.log) {
        static const QRegularExpression write(u"^write (.*)$"_s);
        if (const QRegularExpressionMatch match = write.match(entry); match.hasMatch())
            attempted.append(match.captured(1));
    }
    QCOMPARE(attempted, writes);
    QCOMPARE(desktop.openedUrls, opened);
    if (!opened.isEmpty()) // the write was tried first
        QVERIFY(desktop.log.indexOf(u"write 2026-12-12"_s) < desktop.log.indexOf(u"open "_s + kDownload));
    QVERIFY(Forms::main() && Forms::main()->isVisible());
    QVERIFY(desktop.log.contains(u"draw"_s));
    for (const QString &text : desktop.messageTexts())
        QCOMPARE(text, kQuestion); // nothing but the question itself is ever shown
}

namespace {
// The locales whose dates the reminder must read back: no locale at all, month first, day
// first with dots and with slashes, and one whose own short dates do not read back as written.
const QList<QLocale> kLocales{
    QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::Chakma, QLocale::Bangladesh)};
} // namespace

void TestStartup::reminderDateRoundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale &locale : kLocales)
        QTest::newRow(qPrintable(locale.name())) << locale;
    // Japanese is added for the round trip only, not to the cross-locale pairs.
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
}

// Two starts in a row ask nothing, in any locale: the stored date reads back as written.
void TestStartup::reminderDateRoundTrip()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    FakeDesktop &desktop = *fixture->desktop;

    // With no stored value, the first call only writes the fake's current date in ISO form.
    ShowUpdateReminder();
    QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), u"2026-12-12"_s);

    // Fourteen days on is still quiet: no question, and the single write from the first call stays
    // the only one.
    desktop.currentDate = desktop.currentDate.addDays(14);
    ShowUpdateReminder();
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(desktop.settingWrites.size(), 1);

    // One day more makes fifteen: the question comes, and the date is rewritten as the new day.
    desktop.currentDate = desktop.currentDate.addDays(1);
    ShowUpdateReminder();
    QCOMPARE(desktop.messageTexts(), QStringList{kQuestion});
    QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), u"2026-12-27"_s);
}

void TestStartup::reminderAcrossLocales_data()
{
    QTest::addColumn<QLocale>("written");
    QTest::addColumn<QLocale>("read");
    // Every ordered pair of distinct locales: five locales give twenty rows.
    for (const QLocale &written : kLocales) {
        for (const QLocale &read : kLocales) {
            if (written != read)
                QTest::addRow("%s, then %s", qPrintable(written.name()), qPrintable(read.name())) << written << read;
        }
    }
}

// A date stored under one language and region is still read after the user has changed
// to another: twenty days on, the question comes.
void TestStartup::reminderAcrossLocales()
{
    QFETCH(QLocale, written);
    QFETCH(QLocale, read);
    FakeDesktop &desktop = *fixture->desktop;
    const QDate today = desktop.currentDate;

    QLocale::setDefault(written);
    // The first call runs twenty days back under the writing locale and only records that date in
    // ISO form.
    desktop.currentDate = today.addDays(-20);
    ShowUpdateReminder();
    QCOMPARE(desktop.settingWrites.size(), 1);
    QVERIFY(desktop.messages.isEmpty());

    QLocale::setDefault(read);
    desktop.currentDate = today;
    // Under another locale the ISO value still reads; twenty days is past the fourteen-day quiet
    // span, so the question comes and today is stored.
    ShowUpdateReminder();
    QCOMPARE(desktop.messageTexts(), QStringList{kQuestion});
    QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), today.toString(Qt::ISODate));
}

void TestStartup::reminderReadsEarlierDates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
}

// A file of an earlier version holds the date in the locale's short format; under the same
// locale it still reads, and the question comes when it is due.
void TestStartup::reminderReadsEarlierDates()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    FakeDesktop &desktop = *fixture->desktop;

    // An old-style date fourteen days back is read through the locale fallback and counts as
    // quiet: no question and no write.
    desktop.settings.insert(u"Settings/Duration"_s, legacyDate(locale, desktop.currentDate.addDays(-14)));
    ShowUpdateReminder();
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.settingWrites.isEmpty());

    // Twenty days back is due: the question comes and the date is rewritten in ISO form.
    desktop.settings.insert(u"Settings/Duration"_s, legacyDate(locale, desktop.currentDate.addDays(-20)));
    ShowUpdateReminder();
    QCOMPARE(desktop.messageTexts(), QStringList{kQuestion});
    QCOMPARE(desktop.settings.value(u"Settings/Duration"_s), u"2026-12-12"_s);
}

void TestStartup::coBrandPick_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("pick");
    // The tags give draw times six plus one, rounded half to even: 0.25 gives 2.5 and so 2, 5/12
    // gives 3.5 and so 4. The highest draw, just below 1, gives about 6.9999994 and so 7; it never
    // reaches 8.
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("1.5 to even 2") << 1.0 / 12 << 2;
    QTest::newRow("1.6") << 0.1 << 2;
    QTest::newRow("2.5 to even 2") << 0.25 << 2;
    QTest::newRow("3.5 to even 4") << 5.0 / 12 << 4;
    QTest::newRow("4.0") << 0.5 << 4;
    QTest::newRow("5.5 to even 6") << 0.75 << 6;
    QTest::newRow("6.5 to even 6") << 11.0 / 12 << 6;
    QTest::newRow("6.7") << 0.95 << 7;
    QTest::newRow("just below 1") << 0.9999999 << 7;
}

void TestStartup::coBrandPick()
{
    QFETCH(double, draw);
    QFETCH(int, pick);
    QCOMPARE(CoBrandPick(draw), pick);
}

void TestStartup::coBrandCaption_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<bool>("coBrandFirst"); // stacking before the pick
    QTest::addColumn<bool>("coBrandAfter");
    // The picks are 1, 2, 3 (0.3 gives 2.8), 6 (0.8 gives 5.8) and 7. Going by the expected
    // results, an odd pick puts the co-brand caption in front, an even one the full-brand caption,
    // and 7 leaves the starting order alone.
    for (bool first : {true, false}) {
        const char *order = first ? "co-brand on top" : "full brand on top";
        QTest::addRow("1, %s", order) << 0.0 << first << true;
        QTest::addRow("2, %s", order) << 0.25 << first << false;
        QTest::addRow("3, %s", order) << 0.3 << first << true;
        QTest::addRow("6, %s", order) << 0.8 << first << false;
        QTest::addRow("7 keeps the order, %s", order) << 0.99 << first << first;
    }
}

void TestStartup::coBrandCaption()
{
    QFETCH(double, draw);
    QFETCH(bool, coBrandFirst);
    QFETCH(bool, coBrandAfter);

    FakeDesktop &desktop = *fixture->desktop;
    frmMain &main = Forms::loadMain();
    main.show();
    (coBrandFirst ? static_cast<QWidget *>(main.lblCobrand()) : main.lblFullBrand())->raise();
    frmDisplay &display = Forms::loadDisplay();
    // The display window's order is recorded first and checked afterwards: randomizing the main
    // window must not reorder another window's captions.
    const bool displayOrder = coBrandInFront(&display);

    desktop.draws = {draw};
    CoBrand_Randomize(main);
    QCOMPARE(coBrandInFront(&main), coBrandAfter);
    QCOMPARE(coBrandInFront(&display), displayOrder);

    // Whichever is in front, each caption opens its own page.
    QTest::mouseClick(main.lblCobrand(), Qt::LeftButton);
    QTest::mouseClick(main.lblFullBrand(), Qt::LeftButton);
    QCOMPARE(desktop.openedUrls, (QStringList{u"https://help.lunevia-softwares.example/co-brand.html"_s,
                                              u"https://help.lunevia-softwares.example/fully-branded.html"_s}));
}

void TestStartup::preferredPlatform_data()
{
    QTest::addColumn<QByteArray>("display"); // "-" leaves the variable unset
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("chosen"); // QT_QPA_PLATFORM
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("platform");

    // "-" stands for an unset variable, apart from an empty QByteArray, which sets the variable to
    // an empty value.
    const QByteArray unset("-");
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // On Unix other than macOS the preference, when there is one, is X11 first with Wayland after
    // it; elsewhere an empty result means no preference.
    const QByteArray x11("xcb;wayland");
#else
    const QByteArray x11; // Windows and macOS have one platform
#endif
    QTest::newRow("an X display") << QByteArray(":0") << unset << unset << QByteArrayList{} << x11;
    QTest::newRow("a Wayland session with an X display")
        << QByteArray(":0") << QByteArray("wayland-0") << unset << QByteArrayList{} << x11;
    // QT_QPA_PLATFORM set but empty counts as no choice, so the X11 preference still applies.
    QTest::newRow("an empty choice is none")
        << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << QByteArrayList{} << x11;
    QTest::newRow("Wayland chosen in the environment")
        << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArrayList{} << QByteArray();
    QTest::newRow("X11 chosen in the environment")
        << QByteArray(":0") << unset << QByteArray("xcb") << QByteArrayList{} << QByteArray();
    QTest::newRow("Wayland chosen on the command line") << QByteArray(":0") << QByteArray("wayland-0") << unset
                                                        << QByteArrayList{"-platform", "wayland"} << QByteArray();
    QTest::newRow("chosen with two dashes")
        << QByteArray(":0") << unset << unset << QByteArrayList{"--platform", "offscreen"} << QByteArray();
    QTest::newRow("Wayland alone") << unset << QByteArray("wayland-0") << unset << QByteArrayList{} << QByteArray();
    // DISPLAY set but empty counts as no X display, so no preference is given.
    QTest::newRow("an empty X display") << QByteArray() << QByteArray("wayland-0") << unset << QByteArrayList{}
                                        << QByteArray();
}

// X11 wherever an X display is there and the person chose nothing; a choice of the person's
// own, in the environment or on the command line, always wins.
void TestStartup::preferredPlatform()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, platform);

    const QByteArrayList variables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QList<std::optional<QByteArray>> saved;
    // Records whether each variable was set, and its value, so the environment is put back exactly
    // as it was.
    for (const QByteArray &variable : variables)
        saved.append(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
    const auto set = [](const char *variable, const QByteArray &value) {
        value == "-" ? qunsetenv(variable) : qputenv(variable, value);
    };
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("QT_QPA_PLATFORM", chosen);

    // argv[0] is a program name; the row's options follow it as on a real command line.
    std::vector<const char *> argv{"TesraFreeVuzoVudavadev"};
    for (const QByteArray &argument : std::as_const(arguments))
        argv.push_back(argument.constData());
    const QByteArray preferred = PreferredPlatform(static_cast<int>(argv.size()), argv.data());

    // Restored before the comparison, because a failing QCOMPARE returns from the test and would
    // leave the environment changed for later tests.
    for (qsizetype at = 0; at < variables.size(); ++at)
        saved.at(at) ? qputenv(variables.at(at), *saved.at(at)) : qunsetenv(variables.at(at));
    QCOMPARE(preferred, platform);
}

// The program's icon on every window and on the message boxes shown before any window:
// the update question and "Application is already running".
void TestStartup::programIconEverywhere()
{
    const QImage icon = iconImage(WindowSetUp::appIcon());
    // Two null images compare equal, so a missing icon has to fail here rather than pass every
    // comparison below.
    QVERIFY(!icon.isNull());
    // Runs before any message box, as at start-up, because the boxes are checked while no window
    // is loaded.
    PrepareApplication();

    QCOMPARE(messageBoxIcon(u"Application is already running"_s, Desktop::Buttons::Ok), icon);
    QCOMPARE(messageBoxIcon(kQuestion, Desktop::Buttons::YesNo), icon);

    frmMain &main = Forms::loadMain();
    main.show();
    QCOMPARE(iconImage(main.windowIcon()), icon);
    QCOMPARE(iconImage(Forms::loadDisplay().windowIcon()), icon);
    Forms::showClosingScreen();
    QVERIFY(Forms::closingScreen());
    QCOMPARE(iconImage(Forms::closingScreen()->windowIcon()), icon);
    QImage about;
    // showModal blocks in its own event loop. This zero-delay timer fires inside that loop, reads
    // the modal window's icon and closes it so showModal returns. If no modal window is up, about
    // stays null and the comparison below fails.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        about = iconImage(box->windowIcon());
        box->close();
    });
    frmAbout::showModal(&main);
    QCOMPARE(about, icon);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
