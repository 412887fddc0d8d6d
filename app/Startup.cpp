#include "Startup.h"

#include "AfterFirstPaint.h"
#include "ClickLabel.h"
#include "Desktop.h"
#include "FontWarmup.h"
#include "Forms.h"
#include "Look.h"
#include "QtDesktop.h"
#include "WindowLifetime.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QApplication>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

short intCoBrandRandomNumber = 0;

namespace {

// A benchmark build turns a speed measure off, to weigh in the same run what it buys
// (bench/CMakeLists.txt); the program always has both.
#ifdef VUZO_BENCH_WITHOUT_FONT_WARMUP
constexpr bool kFontWarmup = false;
#else
constexpr bool kFontWarmup = true;
#endif
#ifdef VUZO_BENCH_FIRST_START_WRITTEN_AT_ONCE
constexpr bool kFirstStartAfterPaint = false;
#else
constexpr bool kFirstStartAfterPaint = true;
#endif

// Start-up goes on whatever happens inside one of its steps.
template<typename Step>
void attempt(Step step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

int CoBrandPick(double draw)
{
    // Single precision, as the pick has always been made; ties go to the even neighbour.
    const float x = static_cast<float>(draw) * 6.0f + 1.0f;
    return static_cast<int>(std::nearbyint(x));
}

void CoBrand_Randomize(frmMain &main)
{
    intCoBrandRandomNumber = static_cast<short>(CoBrandPick(Desktop::instance().nextRandom()));
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        main.lblCobrand()->raise();
        break;
    case 2:
    case 4:
    case 6:
        main.lblFullBrand()->raise();
        break;
    default:
        break; // 7: the layout's order stays
    }
}

void RunStartup()
{
    Desktop &desktop = Desktop::instance();
    if (desktop.anotherCopyRunning()) {
        desktop.showMessage(nullptr, u"Application is already running"_s, Desktop::Icon::Information,
                            Desktop::Buttons::Ok);
        EndProgram();
        return;
    }
    attempt([&] { desktop.seedRandomFromClock(); });
    std::function<void()> recordFirstStart;
    attempt([&] { recordFirstStart = ShowUpdateReminder(); });
    if (!kFirstStartAfterPaint && recordFirstStart)
        attempt(std::exchange(recordFirstStart, {}));
    attempt([] { Forms::loadMain().show(); });
    attempt([] {
        if (frmMain *main = Forms::main())
            CoBrand_Randomize(*main);
    });
    // The first start's date is written once the main window is on screen, so that the disk's
    // flush does not hold the window up. A run that ends before that frame leaves no date,
    // and the next start counts as the first again.
    attempt([&] {
        if (frmMain *main = Forms::main())
            AfterFirstPaint(main, [record = std::move(recordFirstStart)] { attempt(record); });
        else if (recordFirstStart)
            recordFirstStart();
    });
}

int RunApplication(int argc, char **argv)
{
    std::optional<FontWarmup> fonts;
    if (kFontWarmup)
        fonts.emplace();
    QApplication application(argc, argv);
    // Closing a window never ends the program by itself; only EndProgram does.
    QApplication::setQuitOnLastWindowClosed(false);
    Look::installFonts();
    if (fonts)
        fonts->lookUp(Look::firstFonts());
    QtDesktop desktop;
    Desktop::install(&desktop);
    WindowLifetime windows;
    RunStartup();
    if (fonts)
        fonts->finish();
    return QApplication::exec();
}
