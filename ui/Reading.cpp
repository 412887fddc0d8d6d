#include "Reading.h"

#include "AfterFirstPaint.h"
#include "Forms.h"
#include "SignProfile.h"
#include "SunSignForDate.h"
#include "frmDisplay.h"
#include "frmMain.h"

void ShowReading(frmMain &main)
{
    if (!main.ValidateBirthEntry())
        return;
    const vuzo::BirthEntry entry = main.birthEntry();
    const vuzo::SignProfile &profile =
        vuzo::SunSignCatalogue(vuzo::SunSignForDate(entry.monthPosition, entry.dayPosition));

    frmDisplay &display = Forms::loadDisplay();
    display.showProfile(profile, main.IMGSunsignList().picture(profile.pictureNumber));
    main.hide();
    if (Forms::closingScreen()) {
        Forms::hideClosingScreen();
    } else {
        // The first reading also loads the closing screen, hidden; building it waits until the
        // reading is on screen. Going back or leaving before then loads it on the spot.
        AfterFirstPaint(&display, [] {
            if (!Forms::closingScreen())
                Forms::hideClosingScreen();
        });
    }
    display.show();
}
