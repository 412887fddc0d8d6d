#include "Reading.h"

#include "AfterFirstPaint.h"
#include "Forms.h"
#include "SignProfile.h"
#include "SunSignForDate.h"
#include "frmDisplay.h"
#include "frmMain.h"

namespace {
// A benchmark build loads the closing screen at once, to weigh in the same run what waiting
// for the reading's first paint buys (bench/CMakeLists.txt); the program always waits.
#ifdef VUZO_BENCH_CLOSING_SCREEN_AT_ONCE
constexpr bool kClosingScreenAfterPaint = false;
#else
constexpr bool kClosingScreenAfterPaint = true;
#endif
} // namespace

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
    if (Forms::closingScreen() || !kClosingScreenAfterPaint) {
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
