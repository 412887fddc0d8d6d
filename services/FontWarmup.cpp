#include "FontWarmup.h"

#include <QFontMetrics>

#if __has_include(<fontconfig/fontconfig.h>)
#include <fontconfig/fontconfig.h>
#define VUZO_HAVE_FONTCONFIG 1
#endif

#include <system_error>

namespace {

void warmUp(std::future<QList<QFont>> asked)
{
#ifdef VUZO_HAVE_FONTCONFIG
    FcInit();
#endif
    // An empty list means the application went without asking.
    const QList<QFont> fonts = asked.get();
    for (const QFont &font : fonts) {
        // The font database and its stand-in lists are shared by every thread; the engine
        // made here is not, and goes with the thread.
        QFontMetrics(font).height();
    }
}

} // namespace

FontWarmup::FontWarmup()
{
    try {
        m_thread = std::thread(warmUp, m_fonts.get_future());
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
    m_fonts.set_value(fonts);
}

void FontWarmup::finish()
{
    lookUp({});
    if (m_thread.joinable())
        m_thread.join();
}
