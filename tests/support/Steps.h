#pragma once

#include <QString>

class QWidget;
class frmMain;

// What a person does in the program, as a widget test does it.

// The main window loaded as the program loads it, shown and made the active window.
frmMain &startMain();

// What the main window's boxes and lists hold. As it stands, a valid entry: two names and
// 1 January 1900, the lists' first entries.
struct Entry {
    QString first = QStringLiteral("ANA");
    QString middle;
    QString last = QStringLiteral("RUIZ");
    int day = 1;
    int month = 1;
    int year = 1900;

    Entry &named(const QString &firstName, const QString &lastName)
    {
        first = firstName;
        last = lastName;
        return *this;
    }
    Entry &bornOn(int dayOfMonth, int monthOfYear, int inYear = 1900)
    {
        day = dayOfMonth;
        month = monthOfYear;
        year = inYear;
        return *this;
    }
};

// Puts the entry into the main window's boxes and lists at once, without a key.
void enter(frmMain &main, const Entry &entry = {});

// Types key by key: a line feed as Return; characters outside ASCII as a key event that
// carries only the text, the way a keyboard layout or compose key delivers them.
void type(QWidget *widget, const QString &text);
