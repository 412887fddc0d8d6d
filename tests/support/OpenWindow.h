#pragma once

#include "ProgramFixture.h"
#include "Steps.h"

#include "Forms.h"
#include "frmAbout.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <memory>

// One of the program's windows, reached the way a person reaches it and shown: the main
// window with a name typed in, the reading of that entry, the About window of the main
// window, or the closing screen. Null when the program refused the way there.
struct OpenWindow {
    explicit OpenWindow(const QString &name)
    {
        frmMain &main = Forms::loadMain();
        Entry entry;
        entry.middle = QStringLiteral("MARIA");
        enter(main, entry);
        window = &main;
        if (name == QLatin1StringView("frmDisplay")) {
            main.cmdNext_Click();
            window = Forms::display();
        } else if (name == QLatin1StringView("frmAbout")) {
            about = std::make_unique<frmAbout>(&main);
            window = about.get();
        } else if (name == QLatin1StringView("frmClosingScreen")) {
            Forms::showClosingScreen();
            window = Forms::closingScreen();
        }
        if (window)
            window->show();
    }
    ~OpenWindow()
    {
        if (about)
            about->close();
    }
    OpenWindow(const OpenWindow &) = delete;
    OpenWindow &operator=(const OpenWindow &) = delete;

    QWidget *window = nullptr;
    std::unique_ptr<frmAbout> about; // shown without its modal loop, so the test goes on
};
