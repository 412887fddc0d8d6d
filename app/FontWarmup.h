#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

#include <future>
#include <thread>

// Does the font system's slow first steps on a second thread while the main thread connects
// to the display and builds the first window: reading the system's font configuration, which
// needs nothing from the application, and then, once the application exists, listing the
// installed fonts and working out the stand-ins for the families the windows ask for. The
// main thread waits for whatever of this it needs before the thread is done (the font
// database is shared and locked), so the thread keeps the main thread's priority. It also
// allocates from an arena of its own: sharing the main thread's saved about 0.2 MiB of peak
// memory but had the two threads wait on each other's allocations all through start-up.
class FontWarmup
{
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

    // Call once the application object exists and its font substitutions are in place,
    // with the fonts in the order the first window asks for them.
    void lookUp(const QList<QFont> &fonts);
    // Waits for the thread; call before the application object goes.
    void finish();

    // What the thread needs to know of a font, so that it builds its own: a font shares its
    // lazily filled engine data with its copies, and the main thread's must stay its own.
    struct Request {
        QStringList families;
        qreal pointSize;
        int weight;
        bool italic;
    };

private:
    std::promise<QList<Request>> m_requests;
    bool m_asked = false;
    std::thread m_thread;
};
