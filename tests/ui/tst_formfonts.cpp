#include "OpenWindow.h"
#include "ProgramTest.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStack>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The family each control of a form names for its font, read from the form itself.
QHash<QString, QString> familiesNamedIn(const QString &form)
{
    QHash<QString, QString> families;
    QFile file(QStringLiteral(VUZO_FORMS_DIR) + u'/' + form + u".ui"_s);
    if (!file.open(QIODevice::ReadOnly))
        return families;
    QXmlStreamReader reader(&file);
    QStack<QString> widgets;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == "widget"_L1)
            widgets.push(reader.attributes().value("name"_L1).toString());
        else if (reader.isEndElement() && reader.name() == "widget"_L1 && !widgets.isEmpty())
            widgets.pop();
        else if (reader.isStartElement() && reader.name() == "family"_L1 && !widgets.isEmpty())
            families.insert(widgets.top(), reader.readElementText());
    }
    return families;
}

} // namespace

// The forms name Windows families (Verdana, MS Sans Serif). Where the machine has a family,
// every control that names it shows it, in each window as a person meets it: nothing in the
// program puts another face in its place. On Windows they all apply; under wine with wine's
// own faces, MS Sans Serif does; a machine with neither skips.
class TestFormFonts : public ProgramTest
{
    Q_OBJECT

private slots:
    void familiesShownAsNamed_data();
    void familiesShownAsNamed();
};

void TestFormFonts::familiesShownAsNamed_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : {u"frmMain"_s, u"frmDisplay"_s, u"frmAbout"_s, u"frmClosingScreen"_s})
        QTest::newRow(qPrintable(form)) << form;
}

void TestFormFonts::familiesShownAsNamed()
{
    QFETCH(QString, form);
    const QHash<QString, QString> named = familiesNamedIn(form);
    QVERIFY2(!named.isEmpty(), qPrintable(form + u".ui names no families, or was not found"_s));

    OpenWindow open(form);
    QVERIFY(open.window);
    int checked = 0;
    for (auto entry = named.cbegin(); entry != named.cend(); ++entry) {
        QWidget *control = entry.key() == form ? open.window : open.window->findChild<QWidget *>(entry.key());
        QVERIFY2(control, qPrintable(entry.key()));
        QCOMPARE(control->font().family(), entry.value());
        if (!QFontDatabase::hasFamily(entry.value()))
            continue;
        QVERIFY2(QFontInfo(control->font()).family().compare(entry.value(), Qt::CaseInsensitive) == 0,
                 qPrintable(entry.key() + u" shows "_s + QFontInfo(control->font()).family()));
        ++checked;
    }
    if (checked == 0)
        QSKIP("this machine has none of the families the form names");
}

QTEST_MAIN(TestFormFonts)
#include "tst_formfonts.moc"
