/*
 * Drives the main window and the reading window through their whole cycle and checks what a person
 * sees at each step. Each test starts the main window with startMain, fills the entry with enter
 * and an Entry, and then moves on with cmdNext. It does this by clicking the button, calling the
 * slot or triggering the menu action. Forms gives access to the reading window and the closing
 * screen, and returns null for one that is not loaded. The fake desktop in fixture records message
 * boxes, clipboard checks and clears, opened pages and how the program ended, and most assertions
 * read those records. The expected long texts come from the sign catalogue through recordOf, while
 * the data tables spell out the short values.
 */
#include "ProgramTest.h"
#include "Steps.h"

#include "ClickLabel.h"
#include "Forms.h"
#include "SignProfile.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Shorthand for the fixture's child lookup, narrowed to a menu action found by object name.
QAction *action(QWidget *window, const QString &name)
{
    return child<QAction>(window, name);
}

// Loads a sign picture from the :/signs/ resources and converts it to RGB32. A label's pixmap
// converted the same way can then be compared pixel for pixel, whatever format either image was
// stored in.
QImage signPicture(const char *key)
{
    return QImage(u":/signs/"_s + QLatin1StringView(key)).convertToFormat(QImage::Format_RGB32);
}

// Text of the named QLabel in the window, used for the reading's value captions.
QString value(QWidget *window, const char *name)
{
    return child<QLabel>(window, QLatin1StringView(name))->text();
}

// A text with every kind of line break written as one line feed.
QString normalised(QString text)
{
    // Order matters: a carriage return and line feed pair becomes one line feed before lone
    // carriage returns are replaced. Done the other way round, each pair would become two breaks.
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(QChar::ParagraphSeparator, u'\n');
}

// The catalogue's record of the sign with the given name.
const vuzo::SignProfile *recordOf(const QString &sign)
{
    // Walks every sign in kAllSigns and compares each catalogue name, converted from UTF-8 using
    // its size, with the given name. It returns null when no sign has that name, and the caller
    // checks for that.
    for (const vuzo::SunSign each : vuzo::kAllSigns) {
        const vuzo::SignProfile &profile = vuzo::SunSignCatalogue(each);
        if (QString::fromUtf8(profile.sign.data(), qsizetype(profile.sign.size())) == sign)
            return &profile;
    }
    return nullptr;
}

QString text(std::string_view utf8)
{
    // Converts using the view's explicit size, because a std::string_view need not end with a null
    // character.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

class TestReading : public ProgramTest
{
    Q_OBJECT

private slots:
    void listsAfterLoad();
    void openListIsShort_data();
    void openListIsShort();
    void nameKeys_data();
    void nameKeys();
    void readingForEverySign_data();
    void readingForEverySign();
    void secondReadingReplacesTheFirst();
    void nextReadingDrawsWithTheSamePalettes();
    void pictureBeforeAnyReading();
    void rejectedEntryChangesNothing_data();
    void rejectedEntryChangesNothing();
    void backRestoresTheEntry();
    void leavingShowsTheClosingScreen_data();
    void leavingShowsTheClosingScreen();
    void clipboardRule();
};

// Checks the state the main window starts in: the three date lists, their first choices, that none
// can be typed into, and that the three name boxes are empty.
void TestReading::listsAfterLoad()
{
    frmMain &main = startMain();
    auto *day = child<QComboBox>(&main, u"cboDate"_s);
    auto *month = child<QComboBox>(&main, u"cboMonth"_s);
    auto *year = child<QComboBox>(&main, u"cboYear"_s);
    QCOMPARE(day->count(), 31);
    QCOMPARE(day->itemText(30), u"31"_s);
    QCOMPARE(month->count(), 12);
    QCOMPARE(month->itemText(8), u"September"_s);
    // The year list runs from 1900 through 2050, so 2050 - 1900 + 1 = 151 entries, and index 150
    // is the last one.
    QCOMPARE(year->count(), 151);
    QCOMPARE(year->itemText(150), u"2050"_s);
    QCOMPARE(day->currentText(), u"1"_s);
    QCOMPARE(month->currentText(), u"January"_s);
    QCOMPARE(year->currentText(), u"1900"_s);
    QVERIFY(!day->isEditable() && !month->isEditable() && !year->isEditable());
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"})
        QVERIFY(child<QLineEdit>(&main, QLatin1StringView(name))->text().isEmpty());
}

// Each row chooses an entry deep in its list: year index 85 is 1985, day index 20 is 21, and month
// index 6 is July.
void TestReading::openListIsShort_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("chosen");
    QTest::newRow("years") << u"cboYear"_s << 85;
    QTest::newRow("days") << u"cboDate"_s << 20;
    QTest::newRow("months") << u"cboMonth"_s << 6;
}

// An opened list stands a few entries tall, whatever the screen, with its entry in sight; a
// longer list scrolls.
void TestReading::openListIsShort()
{
    QFETCH(QString, list);
    QFETCH(int, chosen);
    frmMain &main = startMain();
    auto *combo = child<QComboBox>(&main, list);
    // The entry is chosen before the popup opens, so the popup has to scroll to it by itself.
    combo->setCurrentIndex(chosen);

    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QWidget *popup = view->window();
    QTRY_VERIFY(popup->isVisible());
    // Counts the rows in sight as the popup height divided by the first row's height. For example,
    // a 320-pixel popup with 20-pixel rows counts 16, the most allowed.
    const int row = view->sizeHintForRow(0);
    QVERIFY(row > 0);
    const int shown = popup->height() / row;
    QVERIFY2(shown <= 16, qPrintable(u"%1 rows tall, screen %2"_s.arg(shown).arg(combo->screen()->size().height())));
    // Half the available screen height is a second bound, so a tall screen cannot excuse a tall
    // list.
    QVERIFY(popup->height() < combo->screen()->availableGeometry().height() / 2);
    // Only a list longer than 16 entries must scroll; the twelve months may be shown whole.
    if (combo->count() > 16) {
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(view->verticalScrollBar()->isVisible());
    }
    // The chosen entry's rectangle must overlap the viewport, which proves the popup opened
    // scrolled to it.
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->model()->index(chosen, 0))));
    combo->hidePopup();
}

void TestReading::nameKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refusals");

    // refusals counts refused characters, one message box each. In "o'b-r.y" the apostrophe,
    // hyphen and full stop give three.
    QTest::newRow("capitals") << u"txtFirstName"_s << u"mary ann"_s << u"MARY ANN"_s << 0;
    QTest::newRow("digit refused") << u"txtMiddleName"_s << u"jo3e"_s << u"JOE"_s << 1;
    QTest::newRow("hyphen apostrophe full stop") << u"txtLastName"_s << u"o'b-r.y"_s << u"OBRY"_s << 3;
    // The bracket, backquote and closing bracket lie between the capital and small letter ranges
    // of the character table, so a single check from A to z would let them through. All three must
    // be refused.
    QTest::newRow("brackets between the letter ranges") << u"txtFirstName"_s << u"a[`]z"_s << u"AZ"_s << 3;
    // An accented letter is refused like any other non-letter: "rée" keeps only R and E.
    QTest::newRow("letter with accent") << u"txtFirstName"_s << u"r\u00e9e"_s << u"RE"_s << 1;
}

void TestReading::nameKeys()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, refusals);

    frmMain &main = startMain();
    auto *edit = child<QLineEdit>(&main, box);
    edit->setFocus();
    type(edit, typed);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(fixture->desktop->messages.size(), refusals);
    // Every refusal shows the same text, with the information icon and a single OK button.
    for (const FakeDesktop::Message &message : fixture->desktop->messages) {
        QCOMPARE(message.text, u"Please Enter Only Alphabet"_s);
        QCOMPARE(message.icon, Desktop::Icon::Information);
        QCOMPARE(message.buttons, Desktop::Buttons::Ok);
    }

    // Backspace and the keys that type nothing keep their job and say nothing.
    const int before = int(fixture->desktop->messages.size());
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Delete at Home removes the first letter and Backspace at End removes the last. For "MARY
    // ANN" the box ends as "ARY AN".
    QCOMPARE(edit->text(), expected.mid(1).chopped(1));
    QCOMPARE(fixture->desktop->messages.size(), before);

    // The clipboard shortcuts, in both their forms, and Esc are refused and change nothing.
    const QString kept = edit->text();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), kept);
    // Seven keys give seven boxes: Ctrl+V, Ctrl+C, Ctrl+X, Shift+Insert, Ctrl+Insert, Shift+Delete
    // and Esc each raise one, and the text stays as it was.
    QCOMPARE(fixture->desktop->messages.size(), before + 7);
}

void TestReading::readingForEverySign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    // paragraphBreaks counts double line feeds in the love text, so zero means a single paragraph.
    QTest::addColumn<QStringList>("values"); // sign, element, number, day, compatibility, stone
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("paragraphBreaks");

    QTest::newRow("Aries") << 21 << 3
                           << QStringList{u"Aries"_s,  u"Fire"_s, u"9"_s, u"Tuesday"_s, u"Leo and Sagittarius"_s,
                                          u"Diamond"_s}
                           << QByteArray("aries.jpg") << 1;
    QTest::newRow("Taurus") << 21 << 4
                            << QStringList{u"Taurus"_s, u"Earth"_s, u"6"_s, u"Friday"_s, u"Capricorn and Virgo"_s,
                                           u"Emerald"_s}
                            << QByteArray("taurus.jpg") << 0;
    QTest::newRow("Gemini") << 1 << 6
                            << QStringList{u"Gemini"_s, u"Air"_s, u"5"_s, u"Wednesday"_s, u"Aquarius and Libra"_s,
                                           u"Agate"_s}
                            << QByteArray("gemini.jpg") << 2;
    QTest::newRow("Cancer") << 20 << 7
                            << QStringList{u"Cancer"_s, u"Water"_s, u"2"_s, u"Monday"_s, u"Pisces and Scorpio"_s,
                                           u"Pearl"_s}
                            << QByteArray("cancer.jpg") << 0;
    QTest::newRow("Leo") << 21 << 7
                         << QStringList{u"Leo"_s, u"Fire"_s, u"8 and 9"_s, u"Sunday"_s, u"Aries and Sagittarius"_s,
                                        u"Ruby"_s}
                         << QByteArray("leo.jpg") << 0;
    QTest::newRow("Virgo")
        << 21 << 8
        << QStringList{u"Virgo"_s, u"Earth"_s, u"3 and 5"_s, u"Wednesday"_s, u"Capricorn and Taurus"_s, u"Sapphire"_s}
        << QByteArray("virgo.jpg") << 0;
    QTest::newRow("Libra") << 30 << 9
                           << QStringList{u"Libra"_s, u"Air"_s, u"6 and 9"_s, u"Friday"_s, u"Aquarius and Gemini"_s,
                                          u"Opal"_s}
                           << QByteArray("libra.jpg") << 1;
    QTest::newRow("Scorpio") << 31 << 10 << QStringList{u"Scorpio"_s,           u"Water"_s, u"2 and 4"_s, u"Tuesday"_s,
                                                        u"Cancer and Pisces"_s, u"Topaz"_s}
                             << QByteArray("scorpio.jpg") << 0;
    QTest::newRow("Sagittarius") << 21 << 11 << QStringList{u"Sagittarius"_s, u"Fire"_s,          u"5 and 7"_s,
                                                            u"Thursday"_s,    u"Aries and Leo"_s, u"Turquoise"_s}
                                 << QByteArray("sagittarius.jpg") << 1;
    QTest::newRow("Capricorn") << 19 << 1 << QStringList{u"Capricorn"_s,        u"Earth"_s, u"8 and 2"_s, u"Saturday"_s,
                                                         u"Taurus and Virgo"_s, u"Garnet"_s}
                               << QByteArray("capricorn.jpg") << 0;
    QTest::newRow("Aquarius") << 20 << 1
                              << QStringList{u"Aquarius"_s,         u"Air"_s,     u"1 and 7"_s, u"Wednesday"_s,
                                             u"Taurus and Virgo"_s, u"Amethyst"_s}
                              << QByteArray("aquarius.jpg") << 0;
    // 29 February is only valid because the test enters the leap year 1996.
    QTest::newRow("Pisces") << 29 << 2 << QStringList{u"Pisces"_s,           u"Water"_s,     u"2 and 6"_s, u"Friday"_s,
                                                      u"Taurus and Virgo"_s, u"Aquamarine"_s}
                            << QByteArray("pisces.jpg") << 0;
}

void TestReading::readingForEverySign()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, picture);
    QFETCH(int, paragraphBreaks);

    frmMain &main = startMain();
    // Every row is entered with the year 1996, a leap year, so the Pisces row's 29 February is
    // accepted.
    enter(main, Entry().named(u"MARY"_s, u"SMITH"_s).bornOn(day, month, 1996));
    QTest::mouseClick(child<QPushButton>(&main, u"cmdNext"_s), Qt::LeftButton);

    frmDisplay *display = Forms::display();
    QVERIFY(display);
    QVERIFY(display->isVisible());
    // Moving on hides the main window rather than unloading it.
    QVERIFY(!main.isVisible());
    // The closing screen is loaded once the reading is on screen, and stays hidden.
    QTRY_VERIFY(Forms::closingScreen());
    QVERIFY(!Forms::closingScreen()->isVisible());
    QVERIFY(fixture->desktop->messages.isEmpty());

    const char *labels[] = {"lblSunSign",    "lblSunSignElement",       "lblSunSignNumber",
                            "lblSunSignDay", "lblSunSignCompatibility", "lblSunSignBirthStone"};
    // Labels and values line up by position, in the order noted on the values column.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(value(display, labels[i]), values.at(i));

    auto *pictureBox = child<QLabel>(display, u"picSunSign"_s);
    QCOMPARE(pictureBox->size(), QSize(200, 200));
    QCOMPARE(pictureBox->pixmap().size(), QSize(200, 200));
    // The pixmap must equal the resource picture pixel for pixel after RGB32 conversion, so a
    // wrong file or any rescaling fails here.
    QCOMPARE(pictureBox->pixmap().toImage().convertToFormat(QImage::Format_RGB32), signPicture(picture.constData()));

    const QString love = child<QPlainTextEdit>(display, u"txtVuzoProfile"_s)->toPlainText();
    QCOMPARE(love.count(u"\n\n"_s), paragraphBreaks);
    // Each of the three texts is that sign's own, in its own box.
    const vuzo::SignProfile *record = recordOf(values.first());
    QVERIFY(record);
    // Both sides are normalised, so only the kind of line break may differ between the box and the
    // catalogue.
    QCOMPARE(normalised(child<QPlainTextEdit>(display, u"txtSunSignPositiveTraits"_s)->toPlainText()),
             normalised(text(record->positiveTraits)));
    QCOMPARE(normalised(child<QPlainTextEdit>(display, u"txtSunSignNegativeTraits"_s)->toPlainText()),
             normalised(text(record->negativeTraits)));
    QCOMPARE(normalised(love), normalised(text(record->vuzoProfile)));
    // The reading opens on its first tab.
    QCOMPARE(child<QTabWidget>(display, u"SSTab1"_s)->currentIndex(), 0);
    // The names appear nowhere in the reading.
    for (const QLabel *label : display->findChildren<QLabel *>())
        QVERIFY(!label->text().contains(u"MARY"_s));
    QVERIFY(!love.contains(u"MARY"_s) && !love.contains(u"SMITH"_s));
}

void TestReading::secondReadingReplacesTheFirst()
{
    frmMain &main = startMain();
    enter(main, Entry().named(u"A"_s, u"B"_s).bornOn(21, 7, 1985));
    // The first reading is reached by calling the slot and the second by the menu action, so both
    // paths are covered.
    main.cmdNext_Click();
    frmDisplay *first = Forms::display();
    QVERIFY(first);
    const QString leoLove = child<QPlainTextEdit>(first, u"txtVuzoProfile"_s)->toPlainText();
    const QString leoPositive = child<QPlainTextEdit>(first, u"txtSunSignPositiveTraits"_s)->toPlainText();
    first->cmdBack_Click();
    // Runs the pending deletions of the reading window that Back unloaded, so the next reading is
    // built in a fresh window.
    ProgramFixture::flushDeletes();

    // 20 January 1970 gives Aquarius, and no Leo text may remain in the new window.
    enter(main, Entry().named(u"C"_s, u"D"_s).bornOn(20, 1, 1970));
    child<QAction>(&main, u"mnuNext"_s)->trigger();
    frmDisplay *display = Forms::display();
    QVERIFY(display);
    QCOMPARE(value(display, "lblSunSign"), u"Aquarius"_s);
    QCOMPARE(value(display, "lblSunSignNumber"), u"1 and 7"_s);
    QCOMPARE(value(display, "lblSunSignCompatibility"), u"Taurus and Virgo"_s);
    QVERIFY(child<QPlainTextEdit>(display, u"txtVuzoProfile"_s)->toPlainText() != leoLove);
    QVERIFY(child<QPlainTextEdit>(display, u"txtSunSignPositiveTraits"_s)->toPlainText() != leoPositive);
    // The new window starts on the first tab again.
    QCOMPARE(child<QTabWidget>(display, u"SSTab1"_s)->currentIndex(), 0);
}

// Every reading window draws with the palettes the one before it drew with: the style keeps
// its pictures of faces, frames and scroll bars by palette, and a window with palettes of its
// own would leave a new set behind at every reading.
void TestReading::nextReadingDrawsWithTheSamePalettes()
{
    frmMain &main = startMain();
    // Lists each widget's class, object name and palette cacheKey, window first. Equal keys mean
    // the very same palette data, so a palette built anew in the second window shows up as a
    // different key.
    const auto palettesOf = [](QWidget *window) {
        QStringList palettes;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (const QWidget *widget : widgets)
            palettes.append(QLatin1StringView(widget->metaObject()->className()) + u' ' + widget->objectName() + u' ' +
                            QString::number(widget->palette().cacheKey()));
        return palettes;
    };

    enter(main, Entry().named(u"A"_s, u"B"_s).bornOn(21, 7, 1985));
    main.cmdNext_Click();
    QVERIFY(Forms::display());
    // grab paints the whole window once before the keys are read, so palettes set while drawing
    // are counted too.
    Forms::display()->grab();
    const QStringList first = palettesOf(Forms::display());
    Forms::display()->cmdBack_Click();
    ProgramFixture::flushDeletes();

    enter(main, Entry().named(u"C"_s, u"D"_s).bornOn(20, 1, 1970));
    main.cmdNext_Click();
    QVERIFY(Forms::display());
    Forms::display()->grab();
    // Comparing whole lists also checks that both windows hold the same widgets in the same order.
    QCOMPARE(palettesOf(Forms::display()), first);
}

// The picture box starts out with the Aquarius picture, though no reading ever shows it.
void TestReading::pictureBeforeAnyReading()
{
    startMain();
    // The reading window is loaded and shown without any entry, so the picture box shows only its
    // starting picture.
    frmDisplay &display = Forms::loadDisplay();
    display.show();
    auto *pictureBox = child<QLabel>(&display, u"picSunSign"_s);
    QCOMPARE(pictureBox->pixmap().toImage().convertToFormat(QImage::Format_RGB32), signPicture("aquarius.jpg"));
}

void TestReading::rejectedEntryChangesNothing_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusAfter"); // empty: stays on the button

    // Each row leaves out or spoils one part of the entry; message and focusAfter give the box
    // expected and where the focus lands after it.
    QTest::newRow("no names") << QString() << QString() << 1 << 1 << 1990 << u"Please Enter Your First Name"_s
                              << u"txtFirstName"_s;
    QTest::newRow("no last name") << u"MARY"_s << QString() << 1 << 1 << 1990 << u"Please Enter Your Last Name"_s
                                  << u"txtLastName"_s;
    // The two date messages differ: one has a space before the exclamation mark and the other has
    // none. Each row holds its text exactly.
    QTest::newRow("31 April") << u"MARY"_s << u"SMITH"_s << 31 << 4 << 1990 << u"Please Enter Correct Date Or Month !"_s
                              << QString();
    // 1900 is no leap year, being divisible by 100 but not by 400, so 29 February is refused. 1900
    // is also the first entry of the year list.
    QTest::newRow("29 February 1900") << u"MARY"_s << u"SMITH"_s << 29 << 2 << 1900
                                      << u"Please Enter Correct Date Or Month!"_s << QString();
}

void TestReading::rejectedEntryChangesNothing()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, focusAfter);

    frmMain &main = startMain();
    // Waiting until the window is active lets the focus checks below mean something.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    enter(main, Entry().named(first, last).bornOn(day, month, year));
    auto *next = child<QPushButton>(&main, u"cmdNext"_s);
    next->setFocus();
    // Space on the focused button presses it, as a person would from the keyboard.
    QTest::keyClick(next, Qt::Key_Space);

    QCOMPARE(fixture->desktop->messageTexts(), QStringList{message});
    QCOMPARE(fixture->desktop->messages.first().icon, Desktop::Icon::Information);
    QCOMPARE(fixture->desktop->messages.first().focusWhenShown, next); // the box comes before the focus moves
    QVERIFY(!Forms::display());
    QVERIFY(!Forms::closingScreen());
    QVERIFY(main.isVisible());
    // With an empty focusAfter the focus stays on cmdNext; otherwise it moves to the box that
    // needs filling.
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter.isEmpty() ? u"cmdNext"_s : focusAfter);
    QCOMPARE(child<QLineEdit>(&main, u"txtFirstName"_s)->text(), first);
    // The index is the day minus one, so 31 April stays at index 30; the entry is kept, not
    // corrected.
    QCOMPARE(child<QComboBox>(&main, u"cboDate"_s)->currentIndex(), day - 1);
    QCOMPARE(child<QComboBox>(&main, u"cboMonth"_s)->currentIndex(), month - 1);
}

void TestReading::backRestoresTheEntry()
{
    frmMain &main = startMain();
    enter(main, Entry().named(u"MARY ANN"_s, u"SMITH"_s).bornOn(14, 2, 2000));
    child<QLineEdit>(&main, u"txtMiddleName"_s)->setText(u"JO"_s);
    main.cmdNext_Click();
    frmDisplay *display = Forms::display();
    QVERIFY(display);
    // Back unloads the reading window and shows the main window again, with every box as it was
    // entered.
    QTest::mouseClick(child<QPushButton>(display, u"cmdBack"_s), Qt::LeftButton);

    QVERIFY(!Forms::display());
    QVERIFY(main.isVisible());
    QVERIFY(Forms::closingScreen());
    QVERIFY(!Forms::closingScreen()->isVisible());
    QCOMPARE(child<QLineEdit>(&main, u"txtFirstName"_s)->text(), u"MARY ANN"_s);
    QCOMPARE(child<QLineEdit>(&main, u"txtMiddleName"_s)->text(), u"JO"_s);
    QCOMPARE(child<QLineEdit>(&main, u"txtLastName"_s)->text(), u"SMITH"_s);
    QCOMPARE(child<QComboBox>(&main, u"cboDate"_s)->currentText(), u"14"_s);
    QCOMPARE(child<QComboBox>(&main, u"cboMonth"_s)->currentText(), u"February"_s);
    QCOMPARE(child<QComboBox>(&main, u"cboYear"_s)->currentText(), u"2000"_s);
    // endedWith stays empty: going back does not end the program.
    QVERIFY(fixture->desktop->endedWith.isEmpty());
}

void TestReading::leavingShowsTheClosingScreen_data()
{
    // fromReading picks the window to leave from; Alt+X is only tried from the main window.
    QTest::addColumn<bool>("fromReading");
    QTest::addColumn<QString>("how");
    QTest::newRow("main File Exit") << false << u"mnuExit"_s;
    QTest::newRow("main Alt+X") << false << u"alt-x"_s;
    QTest::newRow("main close box") << false << u"close"_s;
    QTest::newRow("reading File Exit") << true << u"mnuExit"_s;
    QTest::newRow("reading close box") << true << u"close"_s;
}

void TestReading::leavingShowsTheClosingScreen()
{
    QFETCH(bool, fromReading);
    QFETCH(QString, how);

    frmMain &main = startMain();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Unloaded windows are deleted once control is back in the event loop.
    QPointer<QWidget> mainWindow = &main;
    // window is reassigned to the reading window when leaving from there, so a second guarded
    // pointer keeps hold of the main window.
    QPointer<QWidget> window = &main;
    if (fromReading) {
        enter(main, Entry().named(u"A"_s, u"B"_s).bornOn(1, 1, 1990));
        main.cmdNext_Click();
        window = Forms::display();
        QVERIFY(window);
    }
    // Leaves by the File Exit action, by closing the window, or by Alt+X sent to the first name
    // box. In the last case the window must be the main window, which holds that box.
    if (how == u"mnuExit")
        action(window, how)->trigger();
    else if (how == u"close")
        window->close();
    else
        QTest::keyClick(child<QLineEdit>(window, u"txtFirstName"_s), Qt::Key_X, Qt::AltModifier);

    // An access key presses its button after a short animation.
    QTRY_VERIFY(Forms::closingScreen());
    QVERIFY(Forms::closingScreen()->isVisible());
    // The window may already be deleted; its QPointer is then null, which also counts as gone.
    QVERIFY(!window || !window->isVisible());
    QVERIFY(!Forms::display());
    QCOMPARE(Forms::main() != nullptr, fromReading); // the main window stays loaded, hidden
    QVERIFY(!mainWindow || !mainWindow->isVisible());
    // Leaving only shows the closing screen; the program has not ended yet.
    QVERIFY(fixture->desktop->endedWith.isEmpty());
}

void TestReading::clipboardRule()
{
    FakeDesktop &desktop = *fixture->desktop;
    frmMain &main = startMain();
    enter(main, Entry().named(u"A"_s, u"B"_s).bornOn(1, 5, 1990));

    // Another program's data survives the filling of the reading and the mouse.
    desktop.ownClipboardData = false;
    main.cmdNext_Click();
    frmDisplay *display = Forms::display();
    QVERIFY(display);
    auto *love = child<QPlainTextEdit>(display, u"txtVuzoProfile"_s);
    // While the reading was filled, the clipboard was checked at least three times. Because
    // ownClipboardData is false, neither those checks nor the click below may clear it.
    QVERIFY(desktop.clipboardChecks >= 3);
    QTest::mouseMove(love->viewport(), QPoint(20, 20));
    QTest::mousePress(love->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(love->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(desktop.clipboardClears, 0);

    // What this program put there goes at the next mouse event over a reading text.
    for (const char *box : {"txtVuzoProfile", "txtSunSignPositiveTraits", "txtSunSignNegativeTraits"}) {
        // Set again on each pass, because each clear sets it back to false, as the check below
        // shows.
        desktop.ownClipboardData = true;
        const int clears = desktop.clipboardClears;
        auto *edit = child<QPlainTextEdit>(display, QLatin1StringView(box));
        // A plain move with no button is sent straight to the viewport, so the event alone, with
        // no press, must cause the clear.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), edit->viewport()->mapToGlobal(QPointF(30, 30)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &move);
        // Exactly one clear for each event, in each of the three reading texts.
        QCOMPARE(desktop.clipboardClears, clears + 1);
        QVERIFY(!desktop.ownClipboardData);
    }
}

QTEST_MAIN(TestReading)
#include "tst_reading.moc"
