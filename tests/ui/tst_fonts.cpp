#include "ProgramFixture.h"

#include "Fonts.h"
#include "Forms.h"
#include "frmAbout.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool machineHas(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// A caption in the given font, drawn off screen; the same text and size every time.
QImage drawn(QLabel &label, const QFont &font)
{
    label.setFont(font);
    label.setText(u"Vuzo Profile: Your Partner's Likes & Dislikes 0123456789 \u00c5\u00e9"_s);
    label.resize(520, 40);
    return label.grab().toImage();
}

} // namespace

class tst_Fonts : public QObject
{
    Q_OBJECT

private slots:
    void formsNameTheListedFamilies();
    void faceIsWhatTheMissingFamilyShows_data();
    void faceIsWhatTheMissingFamilyShows();
    void onlyMissingFamiliesTakeAFace();
    void windowsAskForNoMissingFamily_data();
    void windowsAskForNoMissingFamily();
};

// The list of families is the forms' own: a family added to a form without an entry, or an
// entry no form names any more, fails here.
void tst_Fonts::formsNameTheListedFamilies()
{
    const QRegularExpression familyElement(u"<family>([^<]*)</family>"_s);
    QSet<QString> named;
    const QDir forms(QStringLiteral(VUZO_FORMS_DIR));
    const QStringList files = forms.entryList({u"*.ui"_s}, QDir::Files);
    QVERIFY2(files.size() >= 4, qPrintable(forms.path()));
    for (const QString &name : files) {
        QFile file(forms.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : familyElement.globalMatch(text))
            named.insert(match.captured(1));
    }
    QSet<QString> listed;
    for (const QLatin1StringView family : Fonts::kFormFamilies)
        listed.insert(QString(family));
    QCOMPARE(named, listed);
}

void tst_Fonts::faceIsWhatTheMissingFamilyShows_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    for (const QLatin1StringView family : Fonts::kFormFamilies) {
        for (const int points : {8, 9, 14}) {
            for (const bool bold : {false, true}) {
                QTest::addRow("%s %d%s", family.data(), points, bold ? " bold" : "")
                    << QString(family) << points << bold;
            }
        }
    }
}

// Taking the face changes nothing a person sees: it is the face the font configuration falls
// back to for the missing family, drawn pixel for pixel the same.
void tst_Fonts::faceIsWhatTheMissingFamilyShows()
{
    QFETCH(QString, named);
    QFETCH(int, points);
    QFETCH(bool, bold);
    if (machineHas(named))
        QSKIP("this machine has the family itself");
    const QString face = Fonts::fallbackFace(named);
    QVERIFY(!face.isEmpty());

    QFont asNamed(named, points, bold ? QFont::Bold : QFont::Normal);
    asNamed.setUnderline(bold);
    QCOMPARE(QFontInfo(asNamed).family(), face);

    QLabel fallingBack;
    const QImage fallback = drawn(fallingBack, asNamed);

    QLabel takingTheFace;
    takingTheFace.setFont(asNamed);
    Fonts::useFallbackFaces(&takingTheFace);
    const QImage faced = drawn(takingTheFace, takingTheFace.font());
    QCOMPARE(takingTheFace.font().family(), face);
    QCOMPARE(takingTheFace.font().pointSize(), points);
    QCOMPARE(takingTheFace.font().bold(), bold);
    QCOMPARE(takingTheFace.font().underline(), bold);
    QVERIFY(!fallback.isNull());
    QCOMPARE(faced, fallback);
}

// A family the machine has, or one no form names, stays as asked; a control that only takes
// its container's font follows the container; a font set once the window is set up stays.
void tst_Fonts::onlyMissingFamiliesTakeAFace()
{
    const QString named(Fonts::kFormFamilies.front());
    if (machineHas(named))
        QSKIP("the family must be missing");
    const QString face = Fonts::fallbackFace(named);
    QVERIFY(!face.isEmpty());
    QVERIFY(machineHas(face));

    QCOMPARE(Fonts::fallbackFace(named.toUpper()), face);
    QCOMPARE(Fonts::fallbackFace(face), QString());
    QCOMPARE(Fonts::fallbackFace(u"Courier New"_s), QString());

    QWidget window;
    window.setFont(QFont(named, 11));
    auto *inherits = new QLabel(&window);
    auto *sized = new QLabel(&window);
    QFont larger = sized->font();
    larger.setPointSize(14);
    larger.setBold(true);
    sized->setFont(larger);
    auto *namesIt = new QLabel(&window);
    namesIt->setFont(QFont(named, 9));
    auto *hasFace = new QLabel(&window);
    hasFace->setFont(QFont(face, 10));
    auto *unlisted = new QLabel(&window);
    unlisted->setFont(QFont(u"Courier New"_s, 11));

    Fonts::useFallbackFaces(&window);
    for (QWidget *widget : {&window, static_cast<QWidget *>(inherits), static_cast<QWidget *>(sized),
                            static_cast<QWidget *>(namesIt), static_cast<QWidget *>(hasFace)})
        QCOMPARE(widget->font().family(), face);
    QCOMPARE(sized->font().pointSize(), 14);
    QVERIFY(sized->font().bold());
    QCOMPARE(namesIt->font().pointSize(), 9);
    QCOMPARE(unlisted->font().family(), u"Courier New"_s);

    auto *afterwards = new QLabel(&window);
    afterwards->setFont(QFont(named, 11));
    QCOMPARE(afterwards->font().family(), named);
}

void tst_Fonts::windowsAskForNoMissingFamily_data()
{
    QTest::addColumn<std::function<QWidget *()>>("open");
    QTest::newRow("main") << std::function<QWidget *()>([] { return &Forms::loadMain(); });
    QTest::newRow("reading") << std::function<QWidget *()>([] { return &Forms::loadDisplay(); });
    QTest::newRow("closing screen") << std::function<QWidget *()>([]() -> QWidget * {
        Forms::hideClosingScreen();
        return Forms::closingScreen();
    });
    QTest::newRow("about") << std::function<QWidget *()>([]() -> QWidget * { return new frmAbout; });
}

// No control of a window asks for a family the machine lacks: each has taken its face before
// it laid out any text, so no font is looked up as named.
void tst_Fonts::windowsAskForNoMissingFamily()
{
    QFETCH(std::function<QWidget *()>, open);
    for (const QLatin1StringView family : Fonts::kFormFamilies) {
        if (machineHas(QString(family)))
            QSKIP("the forms' families must be missing");
    }
    ProgramFixture program;
    QWidget *window = open();
    QVERIFY(window);
    std::unique_ptr<QWidget> owned(qobject_cast<frmAbout *>(window));

    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    int faced = 0;
    for (QWidget *widget : widgets) {
        const QString family = widget->font().family();
        QVERIFY2(Fonts::fallbackFace(family).isEmpty(), qPrintable(widget->objectName() + u" asks for "_s + family));
        for (const QLatin1StringView named : Fonts::kFormFamilies)
            faced += family == Fonts::fallbackFace(QString(named)) ? 1 : 0;
    }
    QVERIFY(faced > 0);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
