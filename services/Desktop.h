#pragma once

#include <QDate>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The thin layer over the desktop. The program talks to message boxes, the page opener,
// the clipboard, the settings store, the clock, the random generator, the single-copy
// lock and process exit only through this interface, so tests can watch and answer all
// of it without a person.
class Desktop
{
public:
    enum class Icon { Information, Critical };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Desktop() = default;

    // A modal box titled with the application title. With YesNo, Yes is the default.
    virtual Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons) = 0;

    // Hands an address to the desktop's page opener; fire-and-forget, silent on failure.
    virtual void openUrl(const QString &address) = 0;

    // True when what is on the clipboard (or the selection) was put there by this program.
    // Must be cheap: it runs on every mouse move over a reading.
    virtual bool clipboardHoldsOwnData() = 0;
    virtual void clearOwnClipboardData() = 0;

    // The per-user settings store. A missing value reads as empty text; a store that
    // cannot be read or written answers false.
    virtual bool readSetting(const QString &section, const QString &key, QString *value) = 0;
    virtual bool writeSetting(const QString &section, const QString &key, const QString &value) = 0;

    virtual QDate today() = 0;

    // The process's one uniform generator: seeded from the clock, draws in [0, 1).
    virtual void seedRandomFromClock() = 0;
    virtual double nextRandom() = 0;

    // True when another copy of the program already runs for this user. The asking copy
    // holds the lock from then on when it is the only one.
    virtual bool anotherCopyRunning() = 0;

    // Ends the process at once with the given status.
    virtual void endProcess(int status) = 0;

    static Desktop &instance();
    // Installs the layer the program uses; the caller keeps ownership.
    static void install(Desktop *desktop);
};
