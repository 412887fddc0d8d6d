#include "Forms.h"

#include "AfterFirstPaint.h"
#include "SignProfile.h"
#include "SunSignForDate.h"
#include "WindowLifetime.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QPointer>

namespace {

QPointer<frmMain> mainWindow;
QPointer<frmDisplay> displayWindow;
QPointer<frmClosingScreen> closingWindow;

// A window is loaded from its creation until its unload starts; its deletion follows later.
template<typename Form>
Form *loaded(const QPointer<Form> &form)
{
    return form && WindowLifetime::current().isLoaded(form.data()) ? form.data() : nullptr;
}

// Checks the entry, finds the sun sign, fills the reading window and switches to it.
void ShowReading(frmMain &main)
{
    const vuzo::BirthEntry entry = main.birthEntry();
    if (!main.ValidateBirthEntry(entry))
        return;
    const vuzo::SignProfile &profile =
        vuzo::SunSignCatalogue(vuzo::SunSignForDate(entry.monthPosition, entry.dayPosition));

    frmDisplay &display = Forms::loadDisplay();
    display.showProfile(profile, main.IMGSunsignList().picture(profile.pictureNumber));
    main.hide();
    if (Forms::closingScreen()) {
        Forms::hideClosingScreen();
    } else {
        // The first reading also loads the closing screen, hidden. Building it is a good share
        // of the first reading's work and nothing of it shows, so it waits until the reading
        // has painted; going back or leaving before then loads it on the spot.
        AfterFirstPaint(&display, [] {
            if (!Forms::closingScreen())
                Forms::hideClosingScreen();
        });
    }
    display.show();
}

// Back from a reading: the main window with its entry, and the reading window unloaded.
void GoBack(frmDisplay &display)
{
    if (frmMain *main = Forms::main())
        main->show();
    display.unload();
    Forms::hideClosingScreen();
}

} // namespace

namespace Forms {

frmMain *main()
{
    return loaded(mainWindow);
}

frmMain &loadMain()
{
    if (!main()) {
        mainWindow = new frmMain;
        QObject::connect(mainWindow, &frmMain::readingRequested, mainWindow,
                         [main = mainWindow.data()] { ShowReading(*main); });
        QObject::connect(mainWindow, &frmMain::unloaded, mainWindow, &showClosingScreen);
    }
    return *mainWindow;
}

frmDisplay *display()
{
    return loaded(displayWindow);
}

frmDisplay &loadDisplay()
{
    if (!display()) {
        displayWindow = new frmDisplay;
        QObject::connect(displayWindow, &frmDisplay::backRequested, displayWindow,
                         [display = displayWindow.data()] { GoBack(*display); });
        QObject::connect(displayWindow, &frmDisplay::unloaded, displayWindow, &showClosingScreen);
    }
    return *displayWindow;
}

frmClosingScreen *closingScreen()
{
    return loaded(closingWindow);
}

void showClosingScreen()
{
    if (WindowLifetime::current().ending())
        return;
    if (frmClosingScreen *screen = closingScreen())
        screen->showOnTop();
    else
        closingWindow = new frmClosingScreen(frmClosingScreen::Load::Shown);
}

void hideClosingScreen()
{
    if (frmClosingScreen *screen = closingScreen())
        screen->hide();
    else if (!WindowLifetime::current().ending())
        closingWindow = new frmClosingScreen(frmClosingScreen::Load::Hidden);
}

} // namespace Forms
