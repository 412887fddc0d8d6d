#include "QtDesktop.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The program's own desktop layer, on a settings folder of the test's own.
class TestQtDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writeRoundTrip();

private:
    QString stored(QtDesktop &desktop);

    QTemporaryDir m_folder;
};

void TestQtDesktop::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

void TestQtDesktop::init()
{
    // Every case starts without stored settings.
    const QStringList files = QDir(m_folder.path()).entryList(QDir::Files);
    for (const QString &file : files)
        QVERIFY(QFile::remove(m_folder.filePath(file)));
}

QString TestQtDesktop::stored(QtDesktop &desktop)
{
    QString value;
    if (!desktop.readSetting(u"Settings"_s, u"Duration"_s, &value))
        return u"(unreadable)"_s;
    return value;
}

void TestQtDesktop::writeRoundTrip()
{
    QtDesktop desktop;
    QCOMPARE(stored(desktop), QString());
    QVERIFY(desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"12/12/2026"_s));
    QCOMPARE(stored(desktop), u"12/12/2026"_s);
    // Under the executable's own name.
    QVERIFY(QFile::exists(m_folder.filePath(u"tst_qtdesktop.conf"_s)));
}

QTEST_MAIN(TestQtDesktop)
#include "tst_qtdesktop.moc"
