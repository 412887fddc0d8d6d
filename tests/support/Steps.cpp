/*
 * Drives the main window as a person would: it loads, shows and activates the window, fills its
 * boxes and lists in one go from an Entry, and types text key by key. Every control is found by
 * object name through child(), so a renamed control stops the test at once.
 */
#include "Steps.h"

#include "ProgramFixture.h"

#include "Forms.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

frmMain &startMain()
{
    frmMain &main = Forms::loadMain();
    main.show();
    QApplication::setActiveWindow(&main);
    return main;
}

void enter(frmMain &main, const Entry &entry)
{
    child<QLineEdit>(&main, u"txtFirstName"_s)->setText(entry.first);
    child<QLineEdit>(&main, u"txtMiddleName"_s)->setText(entry.middle);
    child<QLineEdit>(&main, u"txtLastName"_s)->setText(entry.last);
    // The lists run from their first value upward, so the index is the value minus that first
    // value. For example, day 1 and month 1 both give index 0, and the year 1950 gives 1950 - 1900
    // = 50.
    child<QComboBox>(&main, u"cboDate"_s)->setCurrentIndex(entry.day - 1);
    child<QComboBox>(&main, u"cboMonth"_s)->setCurrentIndex(entry.month - 1);
    child<QComboBox>(&main, u"cboYear"_s)->setCurrentIndex(entry.year - 1900);
}

void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}
