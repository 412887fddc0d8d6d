/*
 * Declares the desktop layer the program uses at run time, with one override for each call the
 * Desktop interface asks for. The random generator and the copy lock are the state these calls
 * keep between them.
 */
#pragma once

#include "Desktop.h"
#include "Platform.h"

#include <QString>

#include <random>

// The desktop layer of the running program: Qt and the operating system behind it.
class QtDesktop final : public Desktop
{
public:
    QtDesktop();
    ~QtDesktop() override;

    Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override;
    void openUrl(const QString &address) override;
    bool clipboardHoldsOwnData() override;
    void clearOwnClipboardData() override;
    bool readSetting(const QString &section, const QString &key, QString *value) override;
    bool writeSetting(const QString &section, const QString &key, const QString &value) override;
    QDate today() override;
    void seedRandomFromClock() override;
    double nextRandom() override;
    bool anotherCopyRunning() override;
    // Declared never to return, so no code after a call to it runs.
    [[noreturn]] void endProcess(int status) override;

private:
    std::mt19937 m_generator;
    Platform::CopyLock m_copyLock;
};
