// In-process timings of the reading window, on the real Qt desktop layer:
//
//   reading    from the Next button's handler (cmdNext_Click) until the reading window has
//              painted and flushed its first frame; the first reading of the process and
//              the later ones (Back, then Next again) are kept apart.
//   clipboard  the cost of one mouse move over a reading's text box, with another program's
//              data on the clipboard, and with the program's own (which the move clears).
//
//   vuzo_reading_bench [--later N] [--sign-offset N] [--moves N] [--own-moves N]
//                      [--other-text TEXT] [--no-clipboard]
//
// Each reading is for a different sign (birth month), starting at month --sign-offset.
//
// Prints key=value lines: "reading_first_ms=.. cpu_ms=..", "reading_later_ms=.. cpu_ms=.." (one
// per reading, wall time and the process's CPU time), "resident_after_20_kb=.." and
// "resident_after_120_kb=.." (resident memory once that many readings are done),
// "move_other_us=<median>", "move_own_us=<median>" and a few checks. Run it on a real X
// server (QT_QPA_PLATFORM=xcb) so window mapping, exposure and the clipboard are real.

#include "Desktop.h"
#include "Fonts.h"
#include "Forms.h"
#include "QtDesktop.h"
#include "WindowLifetime.h"
#include "frmDisplay.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include <time.h>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

// CPU time of the whole process (every thread), in milliseconds: a reading whose wall time
// jumps while this does not was waiting for the machine, not working.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "vuzo_reading_bench: %s\n", what);
    std::fflush(nullptr);
    std::_Exit(2);
}

// The real layer, except that nothing may wait for a person: a message box here means the
// benchmark's entry was refused, which is a failure of the run, not something to time.
class BenchDesktop final : public Desktop
{
public:
    Answer showMessage(QWidget *, const QString &text, Icon, Buttons) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        fail("the program asked a question");
    }
    void openUrl(const QString &) override { }
    bool clipboardHoldsOwnData() override { return m_real.clipboardHoldsOwnData(); }
    void clearOwnClipboardData() override { m_real.clearOwnClipboardData(); }
    bool readSetting(const QString &s, const QString &k, QString *v) override { return m_real.readSetting(s, k, v); }
    bool writeSetting(const QString &s, const QString &k, const QString &v) override
    {
        return m_real.writeSetting(s, k, v);
    }
    QDate today() override { return m_real.today(); }
    void seedRandomFromClock() override { m_real.seedRandomFromClock(); }
    double nextRandom() override { return m_real.nextRandom(); }
    bool anotherCopyRunning() override { return false; }
    void endProcess(int) override { fail("the program tried to end"); }

private:
    QtDesktop m_real;
};

// Called the moment a reading's first frame is out; does nothing. It marks that moment for a
// profiler (callgrind --dump-before=*readingFrameOut*), so counts can stop at the frame too.
[[gnu::noinline]] void readingFrameOut()
{
    asm volatile("" ::: "memory");
}

// Notes when the first frame of a given kind of window is out. Paint events reach a top-level
// window first, then its children, and the frame is flushed to the X server in the same
// pass; a high-priority event posted at the first paint is delivered as soon as that pass
// is over, before anything else the pass left queued, and that is the moment taken.
template<typename Window>
class PaintWatch : public QObject
{
public:
    bool done = false;
    Clock::time_point frameOut;
    double cpuAtFrameMs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && qobject_cast<Window *>(watched)) {
            m_painted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            frameOut = Clock::now();
            cpuAtFrameMs = processCpuMs();
            done = true;
            if constexpr (std::is_same_v<Window, frmDisplay>)
                readingFrameOut();
            return true;
        }
        return QObject::event(event);
    }

private:
    bool m_painted = false;
};

template<typename Window>
void waitForPaint(PaintWatch<Window> &watch, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!watch.done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (timer.elapsed() > timeoutMs)
            fail("no paint came");
    }
}

// Lets the event loop run (and sleep) for a while, so what a step left queued is done.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The 5th of each month falls in a different sign each month, so reading after reading
// shows a different sign and picture, as a person trying several dates would see.
void enterBirthDate(frmMain &main, int month)
{
    main.findChild<QComboBox *>(u"cboDate"_s)->setCurrentIndex(4);
    main.findChild<QComboBox *>(u"cboMonth"_s)->setCurrentIndex(month % 12);
}

frmMain &openMain(int month)
{
    PaintWatch<frmMain> watch;
    qApp->installEventFilter(&watch);
    frmMain &main = Forms::loadMain();
    main.findChild<QLineEdit *>(u"txtFirstName"_s)->setText(u"MARY"_s);
    main.findChild<QLineEdit *>(u"txtLastName"_s)->setText(u"SMITH"_s);
    main.findChild<QComboBox *>(u"cboYear"_s)->setCurrentIndex(2000 - 1900);
    enterBirthDate(main, month);
    main.show();
    waitForPaint(watch);
    qApp->removeEventFilter(&watch);
    idle(100);
    return main;
}

// One reading: Next's handler until the reading window's first frame is out.
Timing timeReading(frmMain &main)
{
    PaintWatch<frmDisplay> watch;
    qApp->installEventFilter(&watch);
    const double cpuStart = processCpuMs();
    const Clock::time_point start = Clock::now();
    main.cmdNext_Click();
    waitForPaint(watch);
    const Timing timing{std::chrono::duration<double, std::milli>(watch.frameOut - start).count(),
                        watch.cpuAtFrameMs - cpuStart};
    qApp->removeEventFilter(&watch);
    if (!Forms::display())
        fail("no reading window");
    return timing;
}

// The process's resident memory now, in kB, from /proc/self/status.
long residentKb()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    }
    std::fclose(status);
    return kb;
}

void printReading(const char *kind, const Timing &timing)
{
    std::printf("reading_%s_ms=%.3f cpu_ms=%.3f\n", kind, timing.wallMs, timing.cpuMs);
}

// Back to the main window, as the Back button does, and let everything settle.
void goBack()
{
    PaintWatch<frmMain> watch;
    qApp->installEventFilter(&watch);
    Forms::display()->cmdBack_Click();
    waitForPaint(watch);
    qApp->removeEventFilter(&watch);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    idle(40);
}

// Median cost of one mouse move sent to the box's viewport, in microseconds. With
// refillOwn, the program's own text goes on the clipboard before each move (untimed).
double timeMoves(QWidget *viewport, int count, bool refillOwn, int *clearedAll)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(count));
    int cleared = 0;
    const QPointF points[] = {{20, 20}, {60, 30}, {100, 40}, {140, 30}};
    for (int i = 0; i < count; ++i) {
        if (refillOwn)
            clipboard->setText(u"Aquarius: friendly, humanitarian, honest."_s);
        const QPointF local = points[i % 4];
        QMouseEvent move(QEvent::MouseMove, local, viewport->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        const Clock::time_point start = Clock::now();
        QApplication::sendEvent(viewport, &move);
        const Clock::time_point end = Clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (refillOwn && !clipboard->ownsClipboard())
            ++cleared;
    }
    if (clearedAll)
        *clearedAll = cleared == count;
    return median(samples);
}

double clockOverheadUs()
{
    std::vector<double> samples;
    for (int i = 0; i < 10000; ++i) {
        const Clock::time_point a = Clock::now();
        const Clock::time_point b = Clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(b - a).count());
    }
    return median(samples);
}

} // namespace

int main(int argc, char *argv[])
{
    int later = 20;
    int moves = 20000;
    int ownMoves = 2000;
    int signOffset = 0;
    bool clipboard = true;
    QString otherText;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--later" && i + 1 < argc)
            later = std::atoi(argv[++i]);
        else if (arg == "--moves" && i + 1 < argc)
            moves = std::atoi(argv[++i]);
        else if (arg == "--own-moves" && i + 1 < argc)
            ownMoves = std::atoi(argv[++i]);
        else if (arg == "--other-text" && i + 1 < argc)
            otherText = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--sign-offset" && i + 1 < argc)
            signOffset = std::abs(std::atoi(argv[++i]));
        else if (arg == "--no-clipboard")
            clipboard = false;
    }

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::setTextWithoutShaping();
    BenchDesktop desktop;
    Desktop::install(&desktop);
    WindowLifetime windows;
    std::printf("platform=%s\n", qPrintable(QGuiApplication::platformName()));

    frmMain &main = openMain(signOffset);

    printReading("first", timeReading(main));
    for (int i = 0; i < later; ++i) {
        goBack();
        enterBirthDate(main, signOffset + i + 1);
        printReading("later", timeReading(main));
        // Memory over readings: what a reading leaves behind shows between the 20th and 120th.
        if (const int readings = i + 2; readings == 20 || readings == 120)
            std::printf("resident_after_%d_kb=%ld\n", readings, residentKb());
    }
    std::fflush(stdout);

    if (clipboard) {
        QPointer<frmDisplay> display = Forms::display();
        if (!display) {
            goBack();
            timeReading(main);
            display = Forms::display();
        }
        auto *box = display->findChild<QPlainTextEdit *>(u"txtSunSignPositiveTraits"_s);
        if (!box)
            fail("no trait box");
        QWidget *viewport = box->viewport();
        idle(50);

        QClipboard *board = QGuiApplication::clipboard();
        // Another program's data first: the program's own text would take its place.
        const QString onBoard = board->text();
        std::printf("clipboard_other_owner=%d\n",
                    !board->ownsClipboard() && !onBoard.isEmpty() && (otherText.isEmpty() || onBoard == otherText));
        timeMoves(viewport, 1000, false, nullptr);
        std::printf("move_other_us=%.3f\n", timeMoves(viewport, moves, false, nullptr));
        std::printf("clipboard_other_kept=%d\n", !board->ownsClipboard() && board->text() == onBoard);

        int clearedAll = 0;
        timeMoves(viewport, 200, true, nullptr);
        std::printf("move_own_us=%.3f\n", timeMoves(viewport, ownMoves, true, &clearedAll));
        std::printf("clipboard_own_cleared=%d\n", clearedAll);
        std::printf("clock_overhead_us=%.3f\n", clockOverheadUs());
    }
    std::fflush(nullptr);
    // The program's own ending path would show the closing screen; just leave.
    std::_Exit(0);
}
