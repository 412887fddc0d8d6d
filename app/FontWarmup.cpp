#include "FontWarmup.h"

#include <QFontMetrics>

#if __has_include(<fontconfig/fontconfig.h>)
#include <fontconfig/fontconfig.h>
#define VUZO_HAVE_FONTCONFIG 1
#endif

#include <system_error>

namespace {

void warmUp(std::future<QList<FontWarmup::Request>> asked)
{
#ifdef VUZO_HAVE_FONTCONFIG
    FcInit();
#endif
    // An empty list means the application went without asking.
    const QList<FontWarmup::Request> requests = asked.get();
    for (const FontWarmup::Request &request : requests) {
        QFont font(request.families, -1, request.weight, request.italic);
        font.setPointSizeF(request.pointSize);
        // The font database and its stand-in lists are shared by every thread; the engine
        // made here is not, and goes with the thread.
        QFontMetrics(font).height();
    }
}

} // namespace

FontWarmup::FontWarmup()
{
    try {
        m_thread = std::thread(warmUp, m_requests.get_future());
    } catch (const std::system_error &) {
        // No thread to spare: the font system does all of it when first asked.
    }
}

FontWarmup::~FontWarmup()
{
    finish();
}

void FontWarmup::lookUp(const QList<QFont> &fonts)
{
    if (m_asked)
        return;
    m_asked = true;
    QList<Request> requests;
    for (const QFont &font : fonts)
        requests.append({font.families(), font.pointSizeF(), font.weight(), font.italic()});
    m_requests.set_value(requests);
}

void FontWarmup::finish()
{
    lookUp({});
    if (m_thread.joinable())
        m_thread.join();
}
