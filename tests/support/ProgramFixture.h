#pragma once

#include "FakeDesktop.h"
#include "LoadedForms.h"
#include "Look.h"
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

// One program lifetime inside a test: a fresh fake desktop, and at the end every window
// unloaded and deleted, so the next test starts from nothing.
struct ProgramFixture {
    ProgramFixture()
    {
        // Nothing a test does may reach the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        Look::installFonts();
        ResetProgramStateForTests();
        desktop = std::make_unique<FakeDesktop>();
    }
    ~ProgramFixture()
    {
        EndProgram();
        flushDeletes();
        ResetProgramStateForTests();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<FakeDesktop> desktop;
};
