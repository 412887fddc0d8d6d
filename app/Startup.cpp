#include "Startup.h"

#include "AppInfo.h"
#include "ClickLabel.h"
#include "Desktop.h"
#include "Fonts.h"
#include "Forms.h"
#include "QtDesktop.h"
#include "WindowLifetime.h"
#include "WindowSetUp.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QApplication>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

short intCoBrandRandomNumber = 0;

namespace {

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
    attempt(ShowUpdateReminder);
    attempt([] { Forms::loadMain().show(); });
    attempt([] {
        if (frmMain *main = Forms::main())
            CoBrand_Randomize(*main);
    });
}

QByteArray PreferredPlatform(int argc, const char *const *argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (int at = 1; at < argc; ++at) {
        if (qstrcmp(argv[at], "-platform") == 0 || qstrcmp(argv[at], "--platform") == 0)
            return {};
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    // Should X11 fail after all (its plugin missing, the display gone), Wayland is next.
    return QByteArrayLiteral("xcb;wayland");
#else
    // One platform only: nothing to choose.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return {};
#endif
}

void PrepareApplication()
{
    // Closing a window never ends the program by itself; only EndProgram does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every window and message box carries the program's icon, the ones shown before any
    // window of the program included.
    QApplication::setWindowIcon(WindowSetUp::appIcon());
    Fonts::setTextWithoutShaping();
}

int RunApplication(int argc, char **argv)
{
    // Under X11 the closing screen stays on top without taking the keyboard and the windows
    // open where the program places them; a Wayland compositor decides all three itself.
    // So X11 it is wherever an X display is there, unless the person chose otherwise. The
    // choice goes to Qt as an argument, not through the environment, which the browser the
    // program starts would inherit.
    QByteArray platform = PreferredPlatform(argc, argv);
    char platformOption[] = "-platform";
    std::vector<char *> arguments(argv, argv + argc);
    if (!platform.isEmpty())
        arguments.insert(arguments.begin() + 1, {platformOption, platform.data()});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // The app id under Wayland: the desktop entry's name, so the desktop finds its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppInfo::kAppId));
    QApplication application(count, arguments.data());
    PrepareApplication();
    QtDesktop desktop;
    Desktop::install(&desktop);
    WindowLifetime windows;
    RunStartup();
    return QApplication::exec();
}
