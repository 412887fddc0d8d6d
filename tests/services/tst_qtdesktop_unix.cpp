#include "QtDesktop.h"
#include "UserFolders.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs a step that must not wait on a pipe at `fifo`. Should it still be waiting after the
// deadline, a writer comes and goes, which lets it finish; the answer is then false.
bool finishesWithoutWaiting(const std::function<void()> &step, const QString &fifo)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> rescued = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; }))
            return;
        rescued = true;
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    step();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watch.join();
    return !rescued;
}

// What can stand at a path in place of a regular file of the user's own.
enum class Obstacle { Folder, Fifo, DanglingLink, LinkToFile, OtherUsersFile };

// Puts the obstacle at `path`; `target` names what a link points to.
bool place(Obstacle obstacle, const QString &path, const QString &target)
{
    const QByteArray at = QFile::encodeName(path);
    switch (obstacle) {
    case Obstacle::Folder:
        return QDir().mkpath(path);
    case Obstacle::Fifo:
        return ::mkfifo(at.constData(), 0600) == 0;
    case Obstacle::DanglingLink:
        return QFile::link(target, path);
    case Obstacle::LinkToFile: {
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && QFile::link(target, path);
    }
    case Obstacle::OtherUsersFile: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && ::chown(at.constData(), 65534, 65534) == 0;
    }
    }
    return false;
}

// Who besides the user may write into a folder through its mode and group.
enum class Writers { PrivateGroup, SharedGroup, Everyone };

// The user's primary group when it is a group of the user's alone: named after the user,
// with no other member. Many systems give every user one.
std::optional<gid_t> privateGroup()
{
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return std::nullopt;
    const QByteArray userName(user->pw_name);
    const gid_t primary = user->pw_gid;
    const group *entry = ::getgrgid(primary);
    if (!entry || userName != entry->gr_name)
        return std::nullopt;
    for (char **member = entry->gr_mem; *member; ++member) {
        if (userName != *member)
            return std::nullopt;
    }
    return primary;
}

// A group the user may give a folder to that is not the user's alone: any group for the
// superuser, one of the user's other groups otherwise.
std::optional<gid_t> sharedGroup()
{
    const gid_t primary = ::getegid();
    if (::geteuid() == 0) {
        for (const gid_t candidate : {gid_t(100), gid_t(65534), gid_t(1)}) {
            if (candidate != primary && ::getgrgid(candidate))
                return candidate;
        }
        return std::nullopt;
    }
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    for (int at = 0; at < count; ++at) {
        if (groups[at] != primary)
            return groups[at];
    }
    return std::nullopt;
}

} // namespace

// The program's own desktop layer on Unix, on folders of the test's own: the settings file and
// the lock folders, and what may stand in their way.
class TestQtDesktopUnix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsFileUnderExecutableName();
    void settingsNotAFile_data();
    void settingsNotAFile();

    void lockSeenByAnotherCopy_data();
    void lockSeenByAnotherCopy();
    void lockNeverInSharedTemp();
    void lockFoldersThroughLinks_data();
    void lockFoldersThroughLinks();
    void lockThatCannotBeTaken_data();
    void lockThatCannotBeTaken();
    void lockInCacheOthersCanWrite_data();
    void lockInCacheOthersCanWrite();
    void foldersWithoutHome_data();
    void foldersWithoutHome();

private:
    QString stored(QtDesktop &desktop);
    // Fresh runtime, cache and temporary folders for the lock.
    void makeLockFolders();
    // The environment of a session with or without a runtime folder.
    void session(bool withRuntime);

    QTemporaryDir m_folder;
    std::unique_ptr<QTemporaryDir> m_lockRoot;
    QString m_runtime, m_cache, m_temp;
    QByteArray m_home;
};

void TestQtDesktopUnix::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_home = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
}

void TestQtDesktopUnix::init()
{
    // Every case starts without stored settings.
    const QStringList entries = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &entry : entries) {
        const QString path = m_folder.filePath(entry);
        QVERIFY(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? QDir(path).removeRecursively()
                                                                        : QFile::remove(path));
    }
}

void TestQtDesktopUnix::cleanup()
{
    m_lockRoot.reset();
    for (const char *variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR"})
        qunsetenv(variable);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    qputenv("HOME", m_home);
}

void TestQtDesktopUnix::makeLockFolders()
{
    m_lockRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(m_lockRoot->isValid());
    m_runtime = m_lockRoot->filePath(u"runtime"_s);
    m_cache = m_lockRoot->filePath(u"cache"_s);
    m_temp = m_lockRoot->filePath(u"tmp"_s);
    for (const QString &folder : {m_runtime, m_cache, m_temp}) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache));
    qputenv("TMPDIR", QFile::encodeName(m_temp));
    session(true);
}

void TestQtDesktopUnix::session(bool withRuntime)
{
    if (withRuntime)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString TestQtDesktopUnix::stored(QtDesktop &desktop)
{
    QString value;
    if (!desktop.readSetting(u"Settings"_s, u"Duration"_s, &value))
        return u"(unreadable)"_s;
    return value;
}

void TestQtDesktopUnix::settingsFileUnderExecutableName()
{
    QtDesktop desktop;
    QCOMPARE(stored(desktop), QString());
    QVERIFY(desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"12/12/2026"_s));
    QCOMPARE(stored(desktop), u"12/12/2026"_s);
    // Under the executable's own name.
    QVERIFY(QFile::exists(m_folder.filePath(u"tst_qtdesktop_unix.conf"_s)));
}

void TestQtDesktopUnix::settingsNotAFile_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("pipe") << Obstacle::Fifo;
    QTest::newRow("folder") << Obstacle::Folder;
}

// Whatever stands at the store's path in place of a file, the store reads as unusable at
// once; a pipe is not waited on.
void TestQtDesktopUnix::settingsNotAFile()
{
    QFETCH(Obstacle, obstacle);
    const QString path = m_folder.filePath(u"tst_qtdesktop_unix.conf"_s);
    QVERIFY(place(obstacle, path, QString()));

    QtDesktop desktop;
    QString value = u"untouched"_s;
    bool read = true;
    bool written = true;
    QVERIFY(finishesWithoutWaiting([&] { read = desktop.readSetting(u"Settings"_s, u"Duration"_s, &value); }, path));
    QVERIFY(finishesWithoutWaiting(
        [&] { written = desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-12"_s); }, path));
    QVERIFY(!read);
    QCOMPARE(value, u"untouched"_s);
    QVERIFY(!written);
    QVERIFY(!QFileInfo(path).isFile());
}

void TestQtDesktopUnix::lockSeenByAnotherCopy_data()
{
    QTest::addColumn<bool>("firstHasRuntime");
    QTest::addColumn<bool>("secondHasRuntime");
    QTest::newRow("both with a runtime folder") << true << true;
    QTest::newRow("the first one only") << true << false;
    QTest::newRow("the second one only") << false << true;
    QTest::newRow("neither") << false << false;
}

// Two copies of the same user see each other, whether or not their sessions name a runtime
// folder; once the first has ended, the next one runs.
void TestQtDesktopUnix::lockSeenByAnotherCopy()
{
    QFETCH(bool, firstHasRuntime);
    QFETCH(bool, secondHasRuntime);
    makeLockFolders();

    session(firstHasRuntime);
    auto first = std::make_unique<QtDesktop>();
    QVERIFY(!first->anotherCopyRunning());
    QVERIFY(!first->anotherCopyRunning()); // asking again, it still holds the lock itself

    session(secondHasRuntime);
    {
        QtDesktop second;
        QVERIFY(second.anotherCopyRunning());
    }
    first.reset();
    QtDesktop third;
    QVERIFY(!third.anotherCopyRunning());
    session(firstHasRuntime);
    QtDesktop fourth;
    QVERIFY(fourth.anotherCopyRunning());
}

// With no runtime folder, nothing of the program's goes to the shared temporary folder,
// where another user could hold the lock; the copies still see each other.
void TestQtDesktopUnix::lockNeverInSharedTemp()
{
    makeLockFolders();
    session(false);
    QtDesktop first;
    QVERIFY(!first.anotherCopyRunning());
    QtDesktop second;
    QVERIFY(second.anotherCopyRunning());
    QCOMPARE(QDir(m_temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    QCOMPARE(QDir(m_runtime).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
}

void TestQtDesktopUnix::lockFoldersThroughLinks_data()
{
    QTest::addColumn<QString>("cache"); // relative to the test's folder; "runtime" is the runtime folder
    QTest::addColumn<bool>("withRuntime");
    QTest::addColumn<QString>("lockIn"); // where the lock file is then found
    QTest::newRow("cache folder a link to a folder elsewhere") << u"cache-link"_s << false << u"cache"_s;
    QTest::newRow("cache folder the runtime folder through a link") << u"runtime-link"_s << true << u"runtime"_s;
    QTest::newRow("cache folder the runtime folder through a linked parent")
        << u"alias/runtime"_s << true << u"runtime"_s;
}

// A folder reached through a link is the folder it leads to: a cache folder kept elsewhere
// still holds the lock, and two paths to one folder never make a copy see itself.
void TestQtDesktopUnix::lockFoldersThroughLinks()
{
    QFETCH(QString, cache);
    QFETCH(bool, withRuntime);
    QFETCH(QString, lockIn);
    makeLockFolders();
    QVERIFY(QFile::link(m_cache, m_lockRoot->filePath(u"cache-link"_s)));
    QVERIFY(QFile::link(m_runtime, m_lockRoot->filePath(u"runtime-link"_s)));
    QVERIFY(QFile::link(m_lockRoot->path(), m_lockRoot->filePath(u"alias"_s)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_lockRoot->filePath(cache)));
    session(withRuntime);

    QtDesktop first;
    QVERIFY(!first.anotherCopyRunning());
    QVERIFY(QFileInfo(m_lockRoot->filePath(lockIn + u"/tst_qtdesktop_unix.lock"_s)).isFile());
    QtDesktop second;
    QVERIFY(second.anotherCopyRunning());
}

void TestQtDesktopUnix::lockThatCannotBeTaken_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<bool>("inBoth"); // at the lock's path in the runtime and the cache folder, or the runtime one only
    for (bool inBoth : {true, false}) {
        const char *where = inBoth ? "everywhere" : "in the runtime folder";
        QTest::addRow("a folder %s", where) << Obstacle::Folder << inBoth;
        QTest::addRow("a pipe %s", where) << Obstacle::Fifo << inBoth;
        QTest::addRow("a dangling link %s", where) << Obstacle::DanglingLink << inBoth;
        QTest::addRow("a link to a file %s", where) << Obstacle::LinkToFile << inBoth;
        QTest::addRow("another user's file %s", where) << Obstacle::OtherUsersFile << inBoth;
    }
}

// A lock that cannot be taken for any reason but another copy holding it never keeps the
// program from running; a link at the lock's path is never followed, so it creates and
// locks nothing. Where a folder is left that can hold the lock, the copies still see each other.
void TestQtDesktopUnix::lockThatCannotBeTaken()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(bool, inBoth);
    if (obstacle == Obstacle::OtherUsersFile && ::geteuid() != 0)
        QSKIP("only the superuser can give a file to another user");
    makeLockFolders();

    QStringList targets;
    for (const QString &folder : inBoth ? QStringList{m_runtime, m_cache} : QStringList{m_runtime}) {
        const QString target = m_lockRoot->filePath(QFileInfo(folder).fileName() + u"-target"_s);
        QVERIFY(place(obstacle, folder + u"/tst_qtdesktop_unix.lock"_s, target));
        targets.append(target);
    }

    QtDesktop first;
    QVERIFY(!first.anotherCopyRunning());
    QtDesktop second;
    QCOMPARE(second.anotherCopyRunning(), !inBoth);

    if (obstacle == Obstacle::DanglingLink) {
        for (const QString &target : std::as_const(targets))
            QVERIFY2(!QFileInfo::exists(target), qPrintable(target));
    }
    if (obstacle == Obstacle::LinkToFile) {
        // The file behind the link is not locked: a third copy of another kind could take it.
        for (const QString &target : std::as_const(targets)) {
            const int fd = ::open(QFile::encodeName(target).constData(), O_RDWR);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
            ::close(fd);
        }
    }
}

void TestQtDesktopUnix::lockInCacheOthersCanWrite_data()
{
    QTest::addColumn<Writers>("writers");
    QTest::addColumn<bool>("firstHasRuntime");
    QTest::addColumn<QString>("lockIn"); // relative to the cache folder
    for (bool firstHasRuntime : {false, true}) {
        const char *session = firstHasRuntime ? "the first copy with a runtime folder" : "no runtime folder";
        QTest::addRow("group-writable, the user's private group, %s", session)
            << Writers::PrivateGroup << firstHasRuntime << u"tst_qtdesktop_unix.lock"_s;
        QTest::addRow("group-writable, a group shared with others, %s", session)
            << Writers::SharedGroup << firstHasRuntime << u"tst_qtdesktop_unix/tst_qtdesktop_unix.lock"_s;
        QTest::addRow("writable by everyone, %s", session)
            << Writers::Everyone << firstHasRuntime << u"tst_qtdesktop_unix/tst_qtdesktop_unix.lock"_s;
    }
}

// A cache folder others may write to as well: under the user's private group (a umask of 002)
// it is still the user's own and holds the lock; under a group shared with others, or open to
// everyone, the lock goes to a folder of the user's own made inside it. Either way two copies
// see each other, started from a session with a runtime folder or without one.
void TestQtDesktopUnix::lockInCacheOthersCanWrite()
{
    QFETCH(Writers, writers);
    QFETCH(bool, firstHasRuntime);
    QFETCH(QString, lockIn);
    makeLockFolders();

    std::optional<gid_t> group = ::getegid();
    if (writers == Writers::PrivateGroup) {
        group = privateGroup();
        if (!group)
            QSKIP("the user has no private group here");
    } else if (writers == Writers::SharedGroup) {
        group = sharedGroup();
        if (!group)
            QSKIP("no group besides the user's own to give the folder to");
    }
    const QByteArray cache = QFile::encodeName(m_cache);
    QCOMPARE(::chown(cache.constData(), static_cast<uid_t>(-1), *group), 0);
    QCOMPARE(::chmod(cache.constData(), writers == Writers::Everyone ? 0777 : 0775), 0);

    session(firstHasRuntime);
    QtDesktop first;
    QVERIFY(!first.anotherCopyRunning());
    session(false);
    QtDesktop second;
    QVERIFY(second.anotherCopyRunning());

    const QString lock = m_cache + u'/' + lockIn;
    QVERIFY2(QFileInfo(lock).isFile(), qPrintable(lock));
    const QString folder = QFileInfo(lock).path();
    if (folder != m_cache) {
        struct stat status { };
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(status.st_uid, ::geteuid());
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        QVERIFY(!QFileInfo::exists(m_cache + u"/tst_qtdesktop_unix.lock"_s));
    }
}

void TestQtDesktopUnix::foldersWithoutHome_data()
{
    QTest::addColumn<QByteArray>("home"); // a value of "-" leaves HOME unset
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("cacheHome");
    QTest::addColumn<QString>("expectedHome"); // "~" stands for the user database's home

    QTest::newRow("HOME unset") << QByteArray("-") << QByteArray() << QByteArray() << u"~"_s;
    QTest::newRow("HOME empty") << QByteArray("") << QByteArray() << QByteArray() << u"~"_s;
    QTest::newRow("HOME the root folder") << QByteArray("/") << QByteArray() << QByteArray() << u"~"_s;
    QTest::newRow("HOME relative") << QByteArray("home/ann") << QByteArray() << QByteArray() << u"~"_s;
    QTest::newRow("HOME set") << QByteArray("/home/ann/") << QByteArray() << QByteArray() << u"/home/ann"_s;
    QTest::newRow("relative XDG folders are not used")
        << QByteArray("/home/ann") << QByteArray("config") << QByteArray(".") << u"/home/ann"_s;
}

// Started without a home (a service, a cleared environment, su as root), the settings and
// the lock go under the user's home from the user database, never straight into "/".
void TestQtDesktopUnix::foldersWithoutHome()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, cacheHome);
    QFETCH(QString, expectedHome);

    if (home == "-")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", configHome);
    qputenv("XDG_CACHE_HOME", cacheHome);

    if (expectedHome == u"~"_s) {
        const passwd *user = ::getpwuid(::geteuid());
        QVERIFY(user);
        expectedHome = QDir::cleanPath(QFile::decodeName(user->pw_dir));
        if (expectedHome == u"/"_s)
            expectedHome.clear();
    }
    QCOMPARE(UserFolders::home(), expectedHome);
    if (expectedHome.isEmpty()) {
        QCOMPARE(UserFolders::config(), QString());
        QCOMPARE(UserFolders::cache(), QString());
    } else {
        QCOMPARE(UserFolders::config(), expectedHome + u"/.config"_s);
        QCOMPARE(UserFolders::cache(), expectedHome + u"/.cache"_s);
    }
}

QTEST_MAIN(TestQtDesktopUnix)
#include "tst_qtdesktop_unix.moc"
