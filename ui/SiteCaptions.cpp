#include "SiteCaptions.h"

#include "AppInfo.h"
#include "modHelp.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace SiteCaptions {

QString banner()
{
    return u"The Most Popular Mystic Discussion Board. The Best Astrology Resource Online. Visit "_s +
           QLatin1StringView(AppInfo::kSiteHost) + u" Now"_s;
}

QString unbrokenAddresses(const QString &text, const QFont &font)
{
    // The non-breaking hyphen looks like the hyphen; a font without it gets the hyphen
    // followed by a word joiner, which shows nothing and forbids the break as well.
    const QLatin1StringView address(AppInfo::kSiteHost);
    constexpr char16_t kNonBreakingHyphen = 0x2011;
    constexpr char16_t kWordJoiner = 0x2060;
    const QString glue = QFontMetrics(font).inFont(QChar(kNonBreakingHyphen)) ? QString(QChar(kNonBreakingHyphen))
                                                                              : u"-"_s + QChar(kWordJoiner);
    QString whole = address;
    whole.replace(u'-', glue);
    return QString(text).replace(address, whole);
}

void setWrapping(QLabel *label, const QString &text)
{
    label->setText(unbrokenAddresses(text, label->font()));
    label->setAccessibleName(text);
}

} // namespace SiteCaptions
