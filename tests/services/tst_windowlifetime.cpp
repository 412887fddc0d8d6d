#include "FakeDesktop.h"
#include "WindowLifetime.h"
#include "modHelp.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A window that writes its name to a shared log as it unloads, and then does whatever the
// case asks of it (fail, end the program).
class Form final : public QWidget, public LoadedForm
{
public:
    Form(QStringList *log, QString name) : LoadedForm(this), m_log(log), m_name(std::move(name)) { }
    std::function<void()> onUnload;

private:
    void Form_Unload() override
    {
        m_log->append(m_name);
        if (onUnload)
            onUnload();
    }

    QStringList *m_log;
    QString m_name;
};

} // namespace

// The loaded windows of one run and the program's end, with a fake desktop that records the
// process's end instead of ending it.
class TestWindowLifetime : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        lifetime = std::make_unique<WindowLifetime>();
        desktop = std::make_unique<FakeDesktop>();
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<Form> &form : std::as_const(forms))
            delete form.data();
        forms.clear();
        log.clear();
        desktop.reset();
        lifetime.reset();
    }

    void unloadRunsOnce();
    void oneWindowsUnloadDoesNotStopThePass_data();
    void oneWindowsUnloadDoesNotStopThePass();
    void endingIsSeenDuringThePass();

private:
    Form *load(const QString &name)
    {
        auto *form = new Form(&log, name);
        forms.append(form);
        return form;
    }

    std::unique_ptr<WindowLifetime> lifetime;
    std::unique_ptr<FakeDesktop> desktop;
    QList<QPointer<Form>> forms;
    QStringList log;
};

void TestWindowLifetime::unloadRunsOnce()
{
    Form *first = load(u"first"_s);
    Form *second = load(u"second"_s);
    QCOMPARE(lifetime->loaded(), (std::vector<LoadedForm *>{first, second}));

    first->unload();
    first->unload();
    QCOMPARE(log, QStringList{u"first"_s});
    QVERIFY(!lifetime->isLoaded(first));
    QVERIFY(first->isHidden());

    EndProgram();
    QCOMPARE(log, (QStringList{u"first"_s, u"second"_s}));
    QCOMPARE(desktop->endedWith, QList<int>{0});
    QVERIFY(lifetime->loaded().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!forms.at(0) && !forms.at(1));
}

void TestWindowLifetime::oneWindowsUnloadDoesNotStopThePass_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("fails"); // else it ends the program itself, as the closing screen does
    const char *const places[] = {"first", "middle", "last"};
    for (int at = 0; at < 3; ++at) {
        QTest::addRow("%s window fails", places[at]) << at << true;
        QTest::addRow("%s window ends the program", places[at]) << at << false;
    }
}

// An error inside one window's unload is ignored, and an unload that ends the program itself
// finishes the pass from inside: either way every window unloads once and the process ends
// once.
void TestWindowLifetime::oneWindowsUnloadDoesNotStopThePass()
{
    QFETCH(int, at);
    QFETCH(bool, fails);
    const QStringList names{u"main"_s, u"reading"_s, u"closing"_s};
    for (const QString &name : names)
        load(name);
    if (fails)
        forms.at(at)->onUnload = [] { throw std::runtime_error("unload failed"); };
    else
        forms.at(at)->onUnload = [] { EndProgram(); };

    EndProgram();

    QCOMPARE(log, names);
    QCOMPARE(desktop->endedWith, QList<int>{0});
    QVERIFY(lifetime->loaded().empty());
    QVERIFY(lifetime->ending());
}

void TestWindowLifetime::endingIsSeenDuringThePass()
{
    Form *form = load(u"main"_s);
    QList<bool> seen;
    form->onUnload = [&] { seen.append(WindowLifetime::current().ending()); };

    QVERIFY(!lifetime->ending());
    form->unload();
    load(u"reading"_s)->onUnload = [&] { seen.append(WindowLifetime::current().ending()); };
    EndProgram();

    // An unload of its own is no end of the program; one in the pass is.
    QCOMPARE(seen, (QList<bool>{false, true}));
}

QTEST_MAIN(TestWindowLifetime)
#include "tst_windowlifetime.moc"
