#include "Reading.h"

#include "Forms.h"
#include "SignProfile.h"
#include "SunSignForDate.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QEvent>
#include <QWidget>

namespace {

// The first reading also loads the closing screen, hidden. Building it waits until the
// reading is on screen, so the reading appears without that cost; going back or leaving
// before then loads it on the spot.
class LoadClosingScreenAfterPaint : public QObject
{
public:
    explicit LoadClosingScreenAfterPaint(QWidget *display) : QObject(display) { display->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!Forms::closingScreen())
                        Forms::hideClosingScreen();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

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
    if (Forms::closingScreen())
        Forms::hideClosingScreen();
    else
        new LoadClosingScreenAfterPaint(&display);
    display.show();
}
