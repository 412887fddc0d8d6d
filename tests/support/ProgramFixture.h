#pragma once

#include "FakeDesktop.h"
#include "Fonts.h"
#include "WindowLifetime.h"
#include "modHelp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QWidget>

#include <memory>

// A control of a window by its name; a test that names a control the window lacks stops.
template<typename T = QWidget>
T *child(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// One run of the program inside a test: a fresh window lifetime and fake desktop, and at the
// end every window unloaded and deleted, so the next test starts from nothing.
struct ProgramFixture {
    ProgramFixture()
    {
        // Nothing a test does may reach the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        Fonts::setTextWithoutShaping();
        desktop = std::make_unique<FakeDesktop>();
    }
    ~ProgramFixture()
    {
        EndProgram();
        flushDeletes();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    WindowLifetime lifetime;
    std::unique_ptr<FakeDesktop> desktop;
};
