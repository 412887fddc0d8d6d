#include "Colours.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include <vector>

namespace {

// The one palette of these colours. It holds every role itself: a control given it keeps
// this very palette rather than a copy merged with its container's.
QPalette shared(const QPalette &palette)
{
    static std::vector<QPalette> made;
    for (const QPalette &known : made) {
        if (known == palette)
            return known;
    }
    QPalette whole = palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = QPalette::ColorGroup(group);
            const auto colourRole = QPalette::ColorRole(role);
            whole.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
        }
    }
    made.push_back(whole);
    return whole;
}

} // namespace

namespace Colours {

void fillBackground(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(shared(palette));
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(shared(palette));
}

void setTextBoxColours(QWidget *widget, const QColor &base, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(shared(palette));
}

void setListColours(QComboBox *combo, const QColor &base, const QColor &text)
{
    QPalette palette = combo->palette();
    for (const QPalette::ColorRole face : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(face, base);
    for (const QPalette::ColorRole ink : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(ink, text);
    palette = shared(palette);
    combo->setPalette(palette);
    // The opened list is a window of its own that takes the desktop's menu colours each time
    // it opens; its entries keep the list's colours because the view holds them itself.
    combo->view()->setPalette(palette);
}

void shareAmongWindows(QWidget *window)
{
    // A control that takes its container's colours would be given a copy of them of its own,
    // made anew in every window.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetPalette))
            widget->setPalette(shared(widget->palette()));
    }
}

void setButtonFace(QWidget *widget, const QColor &face, const QColor &text)
{
    QPalette palette(face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(shared(palette));
}

} // namespace Colours
