#include "ProgramFixture.h"

#include "Forms.h"
#include "Look.h"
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
    for (const Look::FamilyFace &entry : Look::kFormFamilies)
        listed.insert(QString(entry.named));
    QCOMPARE(named, listed);
}

void tst_Fonts::faceIsWhatTheMissingFamilyShows_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    for (const Look::FamilyFace &entry : Look::kFormFamilies) {
        for (const int points : {8, 9, 14}) {
            for (const bool bold : {false, true}) {
                QTest::addRow("%s %d%s", entry.named.data(), points, bold ? " bold" : "")
                    << QString(entry.named) << QString(entry.face) << points << bold;
            }
        }
    }
}

// Taking the face changes nothing a person sees: it is the face the font configuration falls
// back to for the missing family, drawn pixel for pixel the same.
void tst_Fonts::faceIsWhatTheMissingFamilyShows()
{
    QFETCH(QString, named);
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(bool, bold);
    if (machineHas(named))
        QSKIP("this machine has the family itself");
    if (!machineHas(face))
        QSKIP("this machine lacks the face");

    QFont asNamed(named, points, bold ? QFont::Bold : QFont::Normal);
    asNamed.setUnderline(bold);
    QCOMPARE(QFontInfo(asNamed).family(), face);

    QLabel fallingBack;
    const QImage fallback = drawn(fallingBack, asNamed);

    QLabel takingTheFace;
    QImage faced;
    {
        const Look::FormFonts fonts;
        faced = drawn(takingTheFace, asNamed);
    }
    QCOMPARE(takingTheFace.font().family(), face);
    QCOMPARE(takingTheFace.font().pointSize(), points);
    QCOMPARE(takingTheFace.font().bold(), bold);
    QCOMPARE(takingTheFace.font().underline(), bold);
    QVERIFY(!fallback.isNull());
    QCOMPARE(faced, fallback);
}

// A family the machine has, or one no form names, stays as asked; so does every font set once
// the windows' set-up is over.
void tst_Fonts::onlyMissingFamiliesTakeAFace()
{
    const Look::FamilyFace &entry = Look::kFormFamilies.front();
    const QString named(entry.named);
    const QString face(entry.face);
    if (machineHas(named) || !machineHas(face))
        QSKIP("the family must be missing and its face present");

    QCOMPARE(Look::FormFonts::faceFor(named), face);
    QCOMPARE(Look::FormFonts::faceFor(named.toUpper()), face);
    QCOMPARE(Look::FormFonts::faceFor(face), QString());
    QCOMPARE(Look::FormFonts::faceFor(u"Courier New"_s), QString());

    QLabel kept;
    QLabel afterwards;
    {
        const Look::FormFonts fonts;
        kept.setFont(QFont(face, 11));
        QLabel during;
        during.setFont(QFont(named, 11));
        QCOMPARE(during.font().family(), face);
        QLabel unlisted;
        unlisted.setFont(QFont(u"Courier New"_s, 11));
        QCOMPARE(unlisted.font().family(), u"Courier New"_s);
    }
    afterwards.setFont(QFont(named, 11));
    QCOMPARE(kept.font().family(), face);
    QCOMPARE(afterwards.font().family(), named);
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
    for (const Look::FamilyFace &entry : Look::kFormFamilies) {
        if (machineHas(QString(entry.named)) || !machineHas(QString(entry.face)))
            QSKIP("the forms' families must be missing and their faces present");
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
        QVERIFY2(Look::FormFonts::faceFor(family).isEmpty(),
                 qPrintable(widget->objectName() + u" asks for "_s + family));
        for (const Look::FamilyFace &entry : Look::kFormFamilies)
            faced += family == QString(entry.face) ? 1 : 0;
    }
    QVERIFY(faced > 0);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
