#include "Forms.h"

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

} // namespace

namespace Forms {

frmMain *main()
{
    return loaded(mainWindow);
}

frmMain &loadMain()
{
    if (!main())
        mainWindow = new frmMain;
    return *mainWindow;
}

frmDisplay *display()
{
    return loaded(displayWindow);
}

frmDisplay &loadDisplay()
{
    if (!display())
        displayWindow = new frmDisplay;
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
