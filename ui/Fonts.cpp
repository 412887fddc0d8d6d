#include "Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include <utility>
#include <vector>

namespace Fonts {

void setTextWithoutShaping()
{
    // Text is set the way the classic controls set it, glyph after glyph, without ligatures
    // or kerning; scripts that need shaping are still shaped. It spares the shaping of every
    // caption and of a reading's prose, a third of the work of showing a reading.
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

QString fallbackFace(const QString &family)
{
    // The forms name Windows families. Where one is missing, Qt would search the font
    // configuration for its fallback again for each window, and give the fallback face one
    // font engine for each family that falls back to it. The search is made once here: the
    // machine's fonts do not change while the program runs.
    static const std::vector<std::pair<QString, QString>> fallbacks = [] {
        std::vector<std::pair<QString, QString>> found;
        for (const QLatin1StringView named : kFormFamilies) {
            const QString family(named);
            if (QFontDatabase::hasFamily(family))
                continue;
            const QString face = QFontInfo(QFont(family)).family();
            if (face.compare(family, Qt::CaseInsensitive) != 0)
                found.emplace_back(family, face);
        }
        return found;
    }();
    for (const auto &[named, face] : fallbacks) {
        if (family.compare(named, Qt::CaseInsensitive) == 0)
            return face;
    }
    return {};
}

void useFallbackFaces(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    // A container comes before what it holds, so a control that only inherits its font
    // takes the face from its container.
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        const QString face = fallbackFace(widget->font().family());
        if (face.isEmpty())
            continue;
        QFont font = widget->font();
        font.setFamilies({face});
        widget->setFont(font);
    }
}

} // namespace Fonts
