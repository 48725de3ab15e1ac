#include "apps/schedulectl/CtlFixture.h"
#include "support/PostgresServer.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QtTest>

#include <memory>

using namespace trel::mediadispatch;

/// The commands on a schedule that stands on a server.
class tst_CtlServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setsUpOnceAndAgain();
    void tellsMachines();
    void leavesWhatIsNoSchedule();
    void refusesPlacesThatAreNone_data();
    void refusesPlacesThatAreNone();
    void showsNoPassword_data();
    void showsNoPassword();
    void worksOnItAsOnAFile();
    void tellsWhoIsTooOldOrTooNew();
    void tellsThatThereIsNone();
    void aSetupUnderWayKeepsNobodyFromOpening();
    void screensOnlyRead();
    void hasNothingThatPlayersWrite_data();
    void hasNothingThatPlayersWrite();

private:
    QString address(const QString& user = {}) const
    {
        return m_server->address(QStringLiteral("North hall"), user);
    }
    CtlResult setUp() const { return m_fixture->run({QStringLiteral("server-setup"), address()}); }
    /// Runs a command, given as words, on the schedule.
    CtlResult ask(const QString& words, const QString& user = {}) const
    {
        return m_fixture->run(QStringList{QStringLiteral("--database"), address(user)} +
                              words.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    CtlResult ask(const char* words) const { return ask(QString::fromUtf8(words)); }

    std::unique_ptr<PostgresServer> m_server;
    std::unique_ptr<CtlFixture> m_fixture;
};

namespace {

const QString kSchema = QStringLiteral("\"trel_schedule_North hall\"");

} // namespace

void tst_CtlServer::initTestCase()
{
    m_server = std::make_unique<PostgresServer>();
    QVERIFY(m_server->isRunning());
}

void tst_CtlServer::init()
{
    m_fixture = std::make_unique<CtlFixture>();
}

void tst_CtlServer::cleanup()
{
    QVERIFY(!m_server
                 ->run(QStringLiteral("SET client_min_messages = error;"
                                      "DROP SCHEMA IF EXISTS %1 CASCADE")
                           .arg(kSchema))
                 .isNull());
}

void tst_CtlServer::setsUpOnceAndAgain()
{
    for (int time = 0; time < 2; ++time) {
        const CtlResult result = setUp();
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.lines(),
                 QStringList{QStringLiteral(
                     "The schedule \"North hall\" is set up. Members of schedule_desk write it, "
                     "members of schedule_screen read it.")});
    }
    // Nothing is left in the folder that it ran in.
    QVERIFY(m_fixture->files().isEmpty());
}

void tst_CtlServer::tellsMachines()
{
    const QJsonObject done =
        m_fixture->run({QStringLiteral("server-setup"), address(), QStringLiteral("--json")})
            .json();
    QCOMPARE(done[QStringLiteral("database")].toString(), address());
    QCOMPARE(done[QStringLiteral("roles")].toArray(),
             (QJsonArray{QStringLiteral("schedule_desk"), QStringLiteral("schedule_screen")}));
    const CtlResult refused = m_fixture->run(
        {QStringLiteral("server-setup"), QStringLiteral("here.db"), QStringLiteral("--json")});
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.json()[QStringLiteral("error")]
                 .toObject()[QStringLiteral("cause")]
                 .toObject()[QStringLiteral("code")]
                 .toString(),
             QStringLiteral("addressUnfit"));
}

void tst_CtlServer::leavesWhatIsNoSchedule()
{
    QVERIFY(
        !m_server
             ->run(QStringLiteral("CREATE SCHEMA %1; CREATE TABLE %1.mine (a int)").arg(kSchema))
             .isNull());
    const CtlResult result = setUp();
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(QLatin1String("another program")), qPrintable(result.err));
    QCOMPARE(m_server->run(QStringLiteral("SELECT string_agg(relname, ' ') FROM pg_class"
                                          " WHERE relnamespace = '%1'::regnamespace")
                               .arg(kSchema)),
             QStringLiteral("mine"));
}

void tst_CtlServer::refusesPlacesThatAreNone_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("words");
    const auto row = [](const char* place, const char* words) {
        QTest::newRow(place) << QString::fromLatin1(place) << QString::fromLatin1(words);
    };
    row("schedule.db", "postgresql://[user@]host[:port]/database?schedule=NAME");
    row("postgresql://desk/shows", "postgresql://[user@]host[:port]/database?schedule=NAME");
    row("postgresql://desk/shows?schedule=", "name of the schedule");
    row("postgresql://me:secret@desk/shows?schedule=a", "password file");
}

void tst_CtlServer::refusesPlacesThatAreNone()
{
    QFETCH(QString, place);
    QFETCH(QString, words);
    const CtlResult result = m_fixture->run({QStringLiteral("server-setup"), place});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(words), qPrintable(result.err));
    QVERIFY(m_fixture->files().isEmpty());
}

void tst_CtlServer::showsNoPassword_data()
{
    QTest::addColumn<QString>("words");
    for (const char* words :
         {"server-setup %1", "server-setup --json %1", "--database %1 show",
          "--database %1 show --json", "--database %1 as-run", "--database %1 as-run --json",
          "--database %1 screens", "--database %1 screens --json", "--database %1 import clip.wav",
          "show %1", "server-setup %1 %1"}) {
        QTest::newRow(words) << QString::fromLatin1(words);
    }
}

void tst_CtlServer::showsNoPassword()
{
    QFETCH(QString, words);
    for (const char* place : {"postgresql://me:secret@127.0.0.1/shows?schedule=a",
                              "postgres://me:secret@127.0.0.1/shows?schedule=a",
                              "postgresql://127.0.0.1/shows?schedule=a&password=secret"}) {
        const CtlResult result =
            m_fixture->run(QString(words)
                               .replace(QLatin1String("%1"), QLatin1String(place))
                               .split(QLatin1Char(' ')));
        QVERIFY(result.status > 0);
        QVERIFY(!result.err.isEmpty());
        QVERIFY2(!result.err.contains(QLatin1String("secret")), qPrintable(result.err));
        QVERIFY2(!result.out.contains("secret"), result.out.constData());
    }
}

void tst_CtlServer::worksOnItAsOnAFile()
{
    QCOMPARE(setUp().status, 0);
    m_fixture->writeClip(QStringLiteral("News.wav"), 60000);
    CtlResult result = ask("import News.wav");
    QVERIFY2(result.status == 0, qPrintable(result.err));
    // The same schedule by way of a file.
    QCOMPARE(m_fixture->onDatabase({QStringLiteral("import"), QStringLiteral("News.wav")}).status,
             0);
    PlayTask task = januaryTask(1, {timePlan(4, "08:00:00", "09:00:00", "", 1)});
    m_fixture->store({{1, task}});
    m_fixture->writeFile(QStringLiteral("schedule.json"), m_fixture->exported());
    result = ask("import-schedule schedule.json");
    QVERIFY2(result.status == 0, qPrintable(result.err));
    for (const char* words : {"show", "programs", "check", "where-used News",
                              "now --at 2024-01-05T08:30", "why News --at 2024-01-05T08:30",
                              "timeline --from 2024-01-05 --to 2024-01-06", "export -"}) {
        const CtlResult onServer = ask(words);
        const CtlResult inFile =
            m_fixture->onDatabase(QString::fromLatin1(words).split(QLatin1Char(' ')));
        QCOMPARE(onServer.err, inFile.err);
        QCOMPARE(onServer.status, inFile.status);
        QCOMPARE(onServer.text(), inFile.text());
        QVERIFY(!onServer.out.isEmpty());
    }
    QCOMPARE(ask("show --json").json()[QStringLiteral("database")].toString(), address());
    for (const char* words :
         {"start", "effect", "insert News", "cancel-insertion", "stop", "name-version 1 Spring",
          "versions", "diff 0", "restore 0", "remove-program 1"}) {
        const CtlResult done = ask(words);
        QVERIFY2(done.status == 0,
                 qPrintable(QLatin1String(words) + QLatin1String(": ") + done.err));
    }
    QCOMPARE(ask("programs --json").json()[QStringLiteral("programs")].toArray().size(), 0);
}

void tst_CtlServer::tellsWhoIsTooOldOrTooNew()
{
    QCOMPARE(setUp().status, 0);
    const QString set = QStringLiteral("UPDATE %1.seal SET version = %2");
    QVERIFY(!m_server->run(set.arg(kSchema, QStringLiteral("99"))).isNull());
    for (const CtlResult& result : {ask("show"), setUp()}) {
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(QLatin1String("newer version")), qPrintable(result.err));
    }
    QVERIFY(
        !m_server
             ->run(QStringLiteral(
                       "SET search_path = %1; DROP TABLE program_content, version_part, version;"
                       "ALTER TABLE store DROP version_revision;"
                       "UPDATE seal SET version = 2")
                       .arg(kSchema))
             .isNull());
    const CtlResult result = ask("show");
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(QLatin1String("set up the server again")), qPrintable(result.err));
    QCOMPARE(setUp().status, 0);
    QCOMPARE(ask("show").status, 0);
}

void tst_CtlServer::tellsThatThereIsNone()
{
    for (const char* words : {"show", "import clip.wav"}) {
        const CtlResult result = ask(words);
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(QLatin1String("does not exist")), qPrintable(result.err));
        QVERIFY2(result.err.contains(QLatin1String("schedulectl server-setup")),
                 qPrintable(result.err));
    }
    QVERIFY(m_fixture->files().isEmpty());
}

// By a process of its own, which knows nothing yet of what a schedule has to hold.
void tst_CtlServer::aSetupUnderWayKeepsNobodyFromOpening()
{
    QCOMPARE(setUp().status, 0);
    m_server->beginAside(
        QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(hashtext('trel_schedule_North hall'));"
                       " SELECT 'held'"));
    QCOMPARE(m_server->lineAside(), QString());
    QCOMPARE(m_server->lineAside(), QStringLiteral("held"));
    const CtlResult reader = ask("show");
    const CtlResult writer = ask("start");
    const CtlResult setter = setUp();
    m_server->endAside();
    QVERIFY2(reader.status == 0, qPrintable(reader.err));
    QVERIFY2(writer.status == 0, qPrintable(writer.err));
    // The lock is the one of the setup.
    QCOMPARE(setter.status, 1);
    QCOMPARE(setUp().status, 0);
}

void tst_CtlServer::screensOnlyRead()
{
    QCOMPARE(setUp().status, 0);
    QVERIFY(!m_server
                 ->run(QStringLiteral("CREATE ROLE wall LOGIN IN ROLE schedule_screen;"
                                      "CREATE ROLE anna LOGIN IN ROLE schedule_desk"))
                 .isNull());
    const QString wall = QStringLiteral("wall");
    QCOMPARE(ask(QStringLiteral("show"), wall).status, 0);
    const CtlResult refused = ask(QStringLiteral("start"), wall);
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QLatin1String("permission denied")), qPrintable(refused.err));
    QCOMPARE(ask(QStringLiteral("start"), QStringLiteral("anna")).status, 0);
    // Neither makes anything.
    const CtlResult made =
        m_fixture->run({QStringLiteral("server-setup"),
                        m_server->address(QStringLiteral("another"), QStringLiteral("anna"))});
    QCOMPARE(made.status, 1);
}

void tst_CtlServer::hasNothingThatPlayersWrite_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("as-run") << QStringLiteral("as-run");
    QTest::newRow("screens") << QStringLiteral("screens");
}

void tst_CtlServer::hasNothingThatPlayersWrite()
{
    QFETCH(QString, command);
    QCOMPARE(setUp().status, 0);
    const CtlResult result = ask(command);
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(QLatin1String("a server there are none")), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    const CtlResult forMachines = ask(command + QStringLiteral(" --json"));
    QCOMPARE(forMachines.status, 1);
    QCOMPARE(forMachines.err, result.err);
    const QJsonObject error = forMachines.json()[QStringLiteral("error")].toObject();
    QCOMPARE(error[QStringLiteral("code")].toString(), QStringLiteral("fileMissing"));
    QCOMPARE(error[QStringLiteral("path")].toString(), address());
    QVERIFY(m_fixture->files().isEmpty());
}

TREL_TEST(tst_CtlServer, QCoreApplication)
#include "tst_CtlServer.moc"
