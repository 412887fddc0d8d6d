#include "DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// The desktop's style, except that a list opens as a list rather than as a menu of all its
// entries. One for the whole program.
class ScrollingListStyle : public QProxyStyle
{
public:
    ScrollingListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void openAsScrollingList(QComboBox *list)
{
    static ScrollingListStyle *const style = [] {
        auto *made = new ScrollingListStyle;
        made->setParent(qApp);
        return made;
    }();
    list->setStyle(style);
    // An opened list made before for the desktop's style has its scroll bar switched off.
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}
