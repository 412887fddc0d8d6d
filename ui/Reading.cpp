#include "Reading.h"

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
    Forms::hideClosingScreen();
    display.show();
}
