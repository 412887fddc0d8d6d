// The yardstick for start-up: a plain Qt Widgets form of the same size and kind as the
// program's main window, written the ordinary way (widgets and layouts in code, colour
// through a palette, one JPEG from the resources), with nothing done to make it fast.

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds the whole form in its constructor and keeps no members or slots. Every widget ends up a
// child of the window through the layouts and setCentralWidget, so Qt deletes them all when the
// window leaves scope in main.
class ReferenceWindow : public QMainWindow
{
public:
    ReferenceWindow()
    {
        setWindowTitle(u"Reference form"_s);

        QMenu *file = menuBar()->addMenu(u"&File"_s);
        // Actions added with text alone have no receiver, so triggering them does nothing; only
        // Exit is connected.
        file->addAction(u"Get a &reading"_s);
        file->addSeparator();
        file->addAction(u"E&xit"_s, this, &QWidget::close);
        QMenu *help = menuBar()->addMenu(u"&Help"_s);
        help->addAction(u"&Online help"_s);
        help->addAction(u"&Visit us online"_s);
        help->addSeparator();
        help->addAction(u"&Check for an update"_s);
        help->addSeparator();
        help->addAction(u"&About"_s);
        menuBar()->addAction(u"&Donate"_s);

        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);

        auto *banner = new QLabel(u"Learn more about your profile, or your partner's likes and dislikes."_s);
        banner->setWordWrap(true);
        banner->setAlignment(Qt::AlignCenter);
        layout->addWidget(banner);

        auto *entry = new QGroupBox(u"Please fill in the details below"_s);
        QPalette colours = entry->palette();
        // The palette is copied, changed and set back on the group box. Without
        // setAutoFillBackground, the dark green Window colour would not be painted behind it.
        colours.setColor(QPalette::Window, QColor(0, 64, 0));
        colours.setColor(QPalette::WindowText, Qt::white);
        entry->setPalette(colours);
        entry->setAutoFillBackground(true);
        auto *entryLayout = new QHBoxLayout(entry);

        auto *fields = new QGridLayout;
        const QStringList captions{u"First name"_s, u"Middle name"_s, u"Last name"_s};
        // Each caption gets its own column, with the captions in row 0 and their edits in row 1;
        // three captions give columns 0 to 2, which the date and button rows below span.
        for (int column = 0; column < captions.size(); ++column) {
            auto *edit = new QLineEdit;
            auto *caption = new QLabel(captions.at(column));
            caption->setBuddy(edit);
            fields->addWidget(caption, 0, column);
            fields->addWidget(edit, 1, column);
        }

        auto *month = new QComboBox;
        for (int m = 1; m <= 12; ++m)
            month->addItem(QLocale::c().monthName(m));
        auto *day = new QComboBox;
        for (int d = 1; d <= 31; ++d)
            day->addItem(QString::number(d));
        auto *year = new QComboBox;
        // 1900 to 2050 inclusive adds 151 entries.
        for (int y = 1900; y <= 2050; ++y)
            year->addItem(QString::number(y));
        auto *date = new QHBoxLayout;
        date->addWidget(month);
        date->addWidget(day);
        date->addWidget(year);
        fields->addWidget(new QLabel(u"Date of birth"_s), 2, 0);
        fields->addLayout(date, 3, 0, 1, 3);
        fields->addWidget(new QPushButton(u"Get my reading"_s), 4, 0, 1, 3);
        // Stretch factor 1 hands spare width to the fields, so the picture keeps its pixmap's
        // size.
        entryLayout->addLayout(fields, 1);

        auto *picture = new QLabel;
        // If the resource is absent, the pixmap is null and the label stays empty.
        picture->setPixmap(QPixmap(u":/reference/picture.jpg"_s));
        entryLayout->addWidget(picture);
        layout->addWidget(entry);

        auto *buttons = new QHBoxLayout;
        // The stretch pushes the Exit button to the right edge.
        buttons->addStretch();
        auto *exit = new QPushButton(u"E&xit"_s);
        connect(exit, &QPushButton::clicked, this, &QWidget::close);
        buttons->addWidget(exit);
        layout->addLayout(buttons);

        setCentralWidget(central);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // QApplication has to exist before the window creates any widget.
    QApplication application(argc, argv);
    ReferenceWindow window;
    window.show();
    // exec returns once the last window closes, which both Exit routes trigger through close.
    return QApplication::exec();
}
