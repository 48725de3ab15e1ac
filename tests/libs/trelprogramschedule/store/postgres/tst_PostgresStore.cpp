#include "TaskSets.h"
#include "catalogue/ProgramImporter.h"
#include "effect/StoreFollower.h"
#include "faults/FaultWords.h"
#include "store/ScheduleDatabase.h"
#include "store/StoreAttempt.h"
#include "store/StorePlace.h"
#include "store/postgres/PostgresConnection.h"
#include "store/postgres/PostgresSetup.h"
#include "support/PostgresServer.h"
#include "support/SampleSchedule.h"
#include "support/ServerRelay.h"
#include "support/TestProgram.h"
#include "trelprogramschedule/ScheduleHost.h"
#include "trelprogramschedule/history/VersionReader.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlQuery>
#include <QtTest>

#include <chrono>
#include <limits>
#include <memory>
#include <thread>

using namespace trel::mediadispatch;

namespace {

const QString kSchema = QStringLiteral("trel_schedule_hall");

/// Of a connection for what is known to have no answer.
constexpr std::chrono::milliseconds kShortPatience{3000};

/// All tasks as new ones.
TaskEdits editsFor(const TaskMap& tasks)
{
    TaskEdits edits;
    edits.removesAll = true;
    for (const auto& [id, task] : tasks) {
        edits.written.push_back(&task);
    }
    return edits;
}

/// A desk in a thread of its own, whose first save a relay keeps from being committed.
class SaveAside
{
public:
    SaveAside(const QString& place, const TaskMap& tasks)
        : m_thread([this, place, tasks] {
            ScheduleDatabase database;
            m_result = database.open(place, StoreOpenMode::MustExist);
            m_opened.release();
            m_begun.acquire();
            qint64 revision = 0;
            if (m_result) {
                m_result = database.writeTasks(tasks, editsFor(tasks), revision);
            }
        })
    {}
    ~SaveAside()
    {
        if (m_thread.joinable()) {
            m_begun.release();
            if (m_relay != nullptr) {
                m_relay->cut();
            }
            m_thread.join();
        }
    }
    Q_DISABLE_COPY(SaveAside)

    void save(ServerRelay& relay)
    {
        m_relay = &relay;
        m_opened.acquire();
        // With its end, since READ COMMITTED begins with it as well.
        relay.holdAt(QByteArray("COMMIT", sizeof "COMMIT"));
        m_begun.release();
    }
    /// Waits for the end, which comes when the relay has cut the connection.
    StoreResult result()
    {
        m_thread.join();
        return m_result;
    }

private:
    StoreResult m_result;
    QSemaphore m_opened;
    QSemaphore m_begun;
    ServerRelay* m_relay = nullptr;
    std::thread m_thread;
};

} // namespace

#define OPEN(database, ...)                                                                        \
    do {                                                                                           \
        const StoreResult opening = (database).open(__VA_ARGS__);                                  \
        QVERIFY2(opening, qPrintable(englishText(opening)));                                       \
    } while (false)

#define DONE(result)                                                                               \
    do {                                                                                           \
        const StoreResult done = (result);                                                         \
        QVERIFY2(done, qPrintable(englishText(done)));                                             \
    } while (false)

/// What a store on a server does that one in a file does not, or does otherwise. What both do is
/// tested by the tests of the store, which run on both.
class tst_PostgresStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keepsAllThatAFileKeeps();
    void manyRowsGoTogether();
    void manyProgramsGoTogether();
    void oneServerHasManySchedules();
    void aNameMayHoldWordsOfAStatement();
    void aSaveThatComesSecondIsRefused();
    void aRefusedSaveChangesNothing();
    void isRefusedInWords_data();
    void isRefusedInWords();
    void setUpTwiceChangesNothing();
    void setUpLeavesWhatIsNotItsOwn();
    void setUpBringsAnOlderSchemaUp();
    void desksWriteAndScreensRead();
    void aRestartOfTheServerIsOutlived();
    void aConnectionThatWasCutIsMadeAgain();
    void aSchemaOfAnotherVersionIsNotWritten();
    void anotherScheduleInItsPlaceIsNoticed_data();
    void anotherScheduleInItsPlaceIsNoticed();
    void aHostIsToldOfIt();
    void aFollowerWaitsForNobody();
    void whatIsNotTakenOverIsToldAgain();
    void aCommitThatIsCutShortIsUndone();
    void aCommitWithoutAnAnswerIsAskedFor();
    void aNumberThatCameAgainIsNotTakenForIt();
    void anAnswerThatIsLostIsToldOf();
    void aServerThatStandsStillIsGivenUp();
    void aCommitThatIsNotAnsweredIsUnclear();
    void aServerThatTakesNobodyIsGivenUp();
    void aServerThatStopsWhileOneConnectsIsGivenUp();
    void aConnectionThatIsGivenUpIsNotWaitedForTwice();
    void aHostChoosesHowLongItWaits_data();
    void aHostChoosesHowLongItWaits();
    void aServerThatIsAwayIsToldOf();
    void aDatabaseThatCannotNameItIsToldOf();
    void whoKeepsOthersOutIsNotWaitedForLong();
    void aSaveThatIsUnderWayIsWaitedFor();
    void versionsAreReadBesideIt();
    void noPasswordIsToldOf();

private:
    QString address(const QString& user = {}) const
    {
        return m_server->address(QStringLiteral("hall"), user);
    }

    QString addressBy(const ServerRelay& relay) const
    {
        return address().replace(QString::number(m_server->port()), QString::number(relay.port()));
    }

    /// Adds one to a revision of the schedule, as a change of another program does.
    bool raise(const char* revision) const
    {
        return !m_server
                    ->run(QStringLiteral("UPDATE %1.store SET %2 = %2 + 1")
                              .arg(kSchema, QLatin1String(revision)))
                    .isNull();
    }

    std::unique_ptr<PostgresServer> m_server;
};

void tst_PostgresStore::initTestCase()
{
    m_server = std::make_unique<PostgresServer>();
    QVERIFY(m_server->isRunning());
}

void tst_PostgresStore::init()
{
    DONE(PostgresSetup::run(StorePlace(address())));
}

void tst_PostgresStore::cleanup()
{
    if (!m_server->isRunning()) {
        QVERIFY(m_server->start());
    }
    QVERIFY(!m_server->run(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(kSchema)).isNull());
}

void tst_PostgresStore::keepsAllThatAFileKeeps()
{
    TaskMap tasks = sampleSchedule(3, 2, 2);
    tasks[7] = everyFieldTask(7);
    // Neither is a text of the server.
    tasks[7].plans[0].programs[0].progName = std::string("zero \0 and \xff", 12);
    const QString longPath = QStringLiteral("/media/") + QString(9000, QLatin1Char('x'));
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    QCOMPARE(revision, 1);
    MediaSource one;
    one.name = QStringLiteral("one");
    one.path = longPath;
    one.durationMs = 1234.5678901234567;
    StoreContents imported;
    DONE(desk.addPrograms({one}, imported).store);
    one.name = QStringLiteral("another name");
    const ImportResult again = desk.addPrograms({one}, imported);
    QCOMPARE(again.updated, std::vector<int>{1});
    StoredEffect effect;
    EffectStart start;
    start.since = 5;
    start.by = QStringLiteral("de\u0301sk");
    DONE(desk.startEffect(start, effect));
    ScreenInsertions insertions(1);
    insertions[0].requested = insertions[0].begins = 10;
    insertions[0].ends = 20;
    insertions[0].taskId = 7;
    insertions[0].plan = tasks[7].plans[0];
    qint64 effectRevision = effect.revision;
    DONE(desk.writeInsertions(insertions, effectRevision));

    ScheduleDatabase screen;
    OPEN(screen, address(), StoreOpenMode::ReadOnly);
    StoreContents contents;
    DONE(screen.read(StorePart::Both, contents));
    QVERIFY(contents.tasks == tasks);
    QCOMPARE(contents.programs.size(), std::size_t(1));
    QCOMPARE(contents.programs[1].progName, std::string("another name"));
    QCOMPARE(contents.programs[1].mediaPath, longPath.toStdString());
    QCOMPARE(contents.programs[1].durationMs, one.durationMs);
    StoredEffect read;
    DONE(screen.readEffect(read));
    QVERIFY(read.tasks == tasks);
    QVERIFY(read.start.has_value());
    QCOMPARE(read.start->by, start.by);
    QCOMPARE(read.start->saved, 1);
    QCOMPARE(read.insertions.size(), std::size_t(1));
    QVERIFY(read.insertions[0].plan == insertions[0].plan);
}

// In more than one statement each, whose rows refer to those of others.
void tst_PostgresStore::manyRowsGoTogether()
{
    TaskMap tasks = sampleSchedule(10, 30, 20);
    int rows = 0;
    for (auto& [id, task] : tasks) {
        for (PlayPlan& plan : task.plans) {
            plan.serviceList.assign(20, std::numeric_limits<std::int64_t>::min() + id);
            plan.programs.front().progName += std::string("'\\\0\xff%1?", 7);
            rows += 1 + int(plan.serviceList.size()) + int(plan.programs.size());
        }
    }
    // Longer than a statement usually gets.
    tasks.begin()->second.plans.back().programs.back().progName = std::string(65536, 'x');
    ServerRelay relay(m_server->port());
    ScheduleDatabase desk;
    OPEN(desk, addressBy(relay), StoreOpenMode::MustExist);
    const int before = relay.pieces();
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    const int pieces = relay.pieces() - before;
    QVERIFY2(pieces < rows / 20, qPrintable(QStringLiteral("%1 for %2").arg(pieces).arg(rows)));
    ScheduleDatabase screen;
    OPEN(screen, address(), StoreOpenMode::ReadOnly);
    StoreContents contents;
    DONE(screen.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
    // What comes second is refused as a whole.
    TaskMap others = tasks;
    others.begin()->second.plans.front().id = 77;
    TaskEdits twice = editsFor(others);
    twice.written.push_back(&others.begin()->second);
    QVERIFY(!desk.writeTasks(others, twice, revision));
    DONE(screen.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
}

void tst_PostgresStore::manyProgramsGoTogether()
{
    ServerRelay relay(m_server->port());
    ScheduleDatabase desk;
    OPEN(desk, addressBy(relay), StoreOpenMode::MustExist);
    StoreContents imported;
    DONE(desk.addPrograms(samplePrograms(3), imported).store);
    // The first ones are known, the last one comes twice and has another name then.
    std::vector<MediaSource> sources = samplePrograms(2000);
    sources.push_back(sources.back());
    sources.back().name = QStringLiteral("another name");
    const int before = relay.pieces();
    imported = StoreContents();
    const ImportResult result = desk.addPrograms(sources, imported);
    DONE(result.store);
    const int pieces = relay.pieces() - before;
    QVERIFY2(pieces < 200, qPrintable(QString::number(pieces)));
    QCOMPARE(result.updated, (std::vector<int>{1, 2, 3}));
    QCOMPARE(result.added.size(), std::size_t(1997));
    QCOMPARE(result.added.front(), 4);
    QCOMPARE(result.added.back(), 2000);
    QCOMPARE(imported.programs.size(), std::size_t(2000));
    ScheduleDatabase screen;
    OPEN(screen, address(), StoreOpenMode::ReadOnly, StorePart::Catalogue);
    StoreContents contents;
    DONE(screen.read(StorePart::Catalogue, contents));
    QCOMPARE(contents.programs.size(), std::size_t(2000));
    QCOMPARE(contents.programs[1999].progName, std::string("program 1999"));
    QCOMPARE(contents.programs[2000].progName, std::string("another name"));
}

void tst_PostgresStore::oneServerHasManySchedules()
{
    const QString other = m_server->address(QStringLiteral("it's the \"other\" %1 ?"));
    DONE(PostgresSetup::run(StorePlace(other)));
    ScheduleDatabase here;
    ScheduleDatabase there;
    OPEN(here, address(), StoreOpenMode::MustExist);
    OPEN(there, other, StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 1, 1);
    qint64 revision = 0;
    DONE(there.writeTasks(tasks, editsFor(tasks), revision));
    StoreContents contents;
    DONE(here.read(StorePart::Both, contents));
    QVERIFY(contents.tasks.empty());
    DONE(there.read(StorePart::Both, contents));
    QVERIFY(contents.tasks == tasks);
}

void tst_PostgresStore::aNameMayHoldWordsOfAStatement()
{
    const QString place = m_server->address(QStringLiteral("Studio TEXT, BLOB STRICT"));
    DONE(PostgresSetup::run(StorePlace(place)));
    ScheduleDatabase desk;
    OPEN(desk, place, StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 1, 1);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    QCOMPARE(m_server->run(QStringLiteral("SELECT nspname FROM pg_namespace"
                                          " WHERE nspname LIKE 'trel_schedule_Studio%'")),
             QStringLiteral("trel_schedule_Studio TEXT, BLOB STRICT"));
}

void tst_PostgresStore::aSaveThatComesSecondIsRefused()
{
    ScheduleDatabase first;
    ScheduleDatabase second;
    OPEN(first, address(), StoreOpenMode::MustExist);
    OPEN(second, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    DONE(first.writeTasks(tasks, editsFor(tasks), revision));
    const TaskMap others = sampleSchedule(1, 1, 1, 5);
    qint64 former = 0;
    QCOMPARE(second.writeTasks(others, editsFor(others), former).problem, StoreProblem::MovedOn);
    StoreContents contents;
    DONE(second.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
    DONE(second.writeTasks(others, editsFor(others), contents.revision.schedule));
}

void tst_PostgresStore::aRefusedSaveChangesNothing()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    // The last row of another save is refused.
    QVERIFY(
        !m_server->run(QStringLiteral("ALTER TABLE %1.entry ADD CHECK (task_id < 3)").arg(kSchema))
             .isNull());
    const TaskMap others = sampleSchedule(3, 3, 3, 4);
    QVERIFY(!desk.writeTasks(others, editsFor(others), revision));
    QCOMPARE(revision, 1);
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
    QCOMPARE(contents.revision.schedule, 1);
    std::vector<ScheduleVersion> versions;
    DONE(desk.readVersions(versions));
    QCOMPARE(versions.size(), std::size_t(2));
}

void tst_PostgresStore::isRefusedInWords_data()
{
    QTest::addColumn<QString>("statements");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("words");
    const auto row = [](const char* name, const char* statements, StoreProblem problem,
                        const char* words) {
        QTest::newRow(name) << QString::fromLatin1(statements) << int(problem)
                            << QString::fromLatin1(words);
    };
    row("of another program", "DROP TABLE seal", StoreProblem::Foreign, "another program");
    row("of another application", "UPDATE seal SET application = 7", StoreProblem::Foreign,
        "another program");
    row("newer", "UPDATE seal SET version = version + 1", StoreProblem::NewerSchema,
        "newer version");
    row("older",
        "DROP TABLE program_content, version_part, version; ALTER TABLE store DROP "
        "version_revision;"
        "UPDATE seal SET version = 2",
        StoreProblem::Altered, "set up the server again");
    row("no seal", "DELETE FROM seal", StoreProblem::Damaged, "row that must be there");
    row("no state", "DELETE FROM store", StoreProblem::Damaged, "which state");
    row("a table less", "DROP TABLE plan_value", StoreProblem::Damaged, "plan_value");
    row("a table more", "CREATE TABLE more (a int)", StoreProblem::Altered, "more");
    row("a view", "CREATE VIEW seen AS SELECT 1", StoreProblem::Altered, "seen");
    row("a column more", "ALTER TABLE task ADD COLUMN more int", StoreProblem::Altered, "task");
    row("a column of another kind", "ALTER TABLE plan ALTER times TYPE int", StoreProblem::Altered,
        "plan");
    row("a key less", "ALTER TABLE plan DROP CONSTRAINT plan_task_id_fkey", StoreProblem::Damaged,
        "plan_task_id_fkey");
    row("an index less", "DROP INDEX program_path", StoreProblem::Damaged, "program_path");
    row("another index", "DROP INDEX program_path; CREATE INDEX program_path ON program (name)",
        StoreProblem::Altered, "program_path");
    row("a function", "CREATE FUNCTION f() RETURNS int LANGUAGE sql AS 'SELECT 1'",
        StoreProblem::Altered, "f()");
    row("a rule", "CREATE RULE r AS ON DELETE TO task DO INSTEAD NOTHING", StoreProblem::Altered,
        "task r");
    row("a trigger",
        "CREATE TRIGGER t BEFORE UPDATE ON task FOR EACH ROW EXECUTE FUNCTION"
        " suppress_redundant_updates_trigger()",
        StoreProblem::Altered, "task t");
    row("rows that are hidden", "ALTER TABLE task ENABLE ROW LEVEL SECURITY", StoreProblem::Altered,
        "task");
    row("not logged", "ALTER TABLE plan_value SET UNLOGGED", StoreProblem::Altered, "plan_value");
    row("a child", "CREATE TABLE public.child () INHERITS (task)", StoreProblem::Altered, "child");
    row("lists with holes",
        "INSERT INTO task VALUES (1, '', '');"
        "INSERT INTO plan VALUES (1, 1, 1, 1, '', '', 1, 1, 1, 0, '', '', 0, 0, 0)",
        StoreProblem::Damaged, "do not fit together");
}

// Once for a desk, once for a screen, and nothing is changed by it.
void tst_PostgresStore::isRefusedInWords()
{
    QFETCH(QString, statements);
    QFETCH(int, problem);
    QFETCH(QString, words);
    QVERIFY(
        !m_server->run(QStringLiteral("SET search_path = %1;").arg(kSchema) + statements).isNull());
    for (const StoreOpenMode mode : {StoreOpenMode::CreateIfMissing, StoreOpenMode::ReadOnly}) {
        ScheduleDatabase database;
        const StoreResult result = database.open(address(), mode);
        const QString text = englishText(result);
        QVERIFY2(int(result.problem) == problem, qPrintable(text));
        QVERIFY2(text.contains(words), qPrintable(text));
        QVERIFY2(text.contains(StorePlace(address()).text()), qPrintable(text));
        QVERIFY(!database.isOpen());
    }
    m_server->run(QStringLiteral("DROP TABLE IF EXISTS public.child"));
}

void tst_PostgresStore::setUpTwiceChangesNothing()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    DONE(PostgresSetup::run(StorePlace(address())));
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
}

void tst_PostgresStore::setUpLeavesWhatIsNotItsOwn()
{
    const StorePlace place(m_server->address(QStringLiteral("foreign")));
    QVERIFY(!m_server
                 ->run(QStringLiteral("CREATE SCHEMA trel_schedule_foreign;"
                                      "CREATE TABLE trel_schedule_foreign.task (a int)"))
                 .isNull());
    QCOMPARE(PostgresSetup::run(place).problem, StoreProblem::Foreign);
    QCOMPARE(m_server->run(QStringLiteral("SELECT count(*) FROM pg_class WHERE relnamespace ="
                                          " 'trel_schedule_foreign'::regnamespace")),
             QStringLiteral("1"));
    QVERIFY(
        !m_server->run(QStringLiteral("UPDATE %1.seal SET version = 99").arg(kSchema)).isNull());
    QCOMPARE(PostgresSetup::run(StorePlace(address())).problem, StoreProblem::NewerSchema);
}

void tst_PostgresStore::setUpBringsAnOlderSchemaUp()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    desk.close();
    QVERIFY(
        !m_server
             ->run(QStringLiteral(
                       "SET search_path = %1; DROP TABLE program_content, version_part, version;"
                       "ALTER TABLE store DROP version_revision;"
                       "UPDATE seal SET version = 2")
                       .arg(kSchema))
             .isNull());
    DONE(PostgresSetup::run(StorePlace(address())));
    OPEN(desk, address(), StoreOpenMode::MustExist);
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
    DONE(desk.nameVersion(1, QStringLiteral("name"), QString()));
}

void tst_PostgresStore::desksWriteAndScreensRead()
{
    m_server->run(QStringLiteral("CREATE ROLE anna LOGIN IN ROLE schedule_desk;"
                                 "CREATE ROLE wall LOGIN IN ROLE schedule_screen;"
                                 "CREATE ROLE guest LOGIN"));
    ScheduleDatabase desk;
    OPEN(desk, address(QStringLiteral("anna")), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    StoredEffect effect;
    DONE(desk.startEffect({}, effect));

    ScheduleDatabase screen;
    const QString wall = address(QStringLiteral("wall"));
    QCOMPARE(screen.open(wall, StoreOpenMode::MustExist).problem, StoreProblem::ReadOnly);
    OPEN(screen, wall, StoreOpenMode::ReadOnly);
    DONE(screen.readEffect(effect));
    QVERIFY(effect.tasks == tasks);
    QCOMPARE(screen.stopEffect(effect).problem, StoreProblem::ReadOnly);
    QVERIFY(!m_server
                 ->run(QStringLiteral("SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM"
                                      " information_schema.role_table_grants WHERE grantee ="
                                      " 'schedule_screen' AND privilege_type <> 'SELECT')"))
                 .isEmpty());
    // Neither says whose a schedule is, and which version it has.
    for (const char* role : {"schedule_desk", "schedule_screen"}) {
        QCOMPARE(
            m_server->run(QStringLiteral("SELECT has_table_privilege('%1', '%2.seal', 'SELECT'),"
                                         " has_table_privilege('%1', '%2.seal',"
                                         " 'INSERT, UPDATE, DELETE, TRUNCATE')")
                              .arg(QLatin1String(role), kSchema)),
            QStringLiteral("t|f"));
    }

    ScheduleDatabase guest;
    QVERIFY(!guest.open(address(QStringLiteral("guest")), StoreOpenMode::ReadOnly));
}

void tst_PostgresStore::aRestartOfTheServerIsOutlived()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    m_server->kill();
    QVERIFY(m_server->start());
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
    m_server->stop();
    QVERIFY(m_server->start());
    const TaskMap others = sampleSchedule(1, 1, 1, 5);
    DONE(desk.writeTasks(others, editsFor(others), revision));
    QCOMPARE(revision, 2);
}

void tst_PostgresStore::aConnectionThatWasCutIsMadeAgain()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const QString cut = QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                       " WHERE application_name = 'trel-schedule'");
    for (int time = 0; time < 3; ++time) {
        QCOMPARE(m_server->run(cut), QStringLiteral("t"));
        DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    }
    QCOMPARE(revision, 3);
    // Somebody has set it up for a newer program meanwhile.
    QVERIFY(
        !m_server->run(QStringLiteral("UPDATE %1.seal SET version = 99").arg(kSchema)).isNull());
    QCOMPARE(m_server->run(cut), QStringLiteral("t"));
    QCOMPARE(desk.writeTasks(tasks, editsFor(tasks), revision).problem, StoreProblem::NewerSchema);
    QCOMPARE(revision, 3);
}

// Somebody has set it up for other programs, while the connection stayed.
void tst_PostgresStore::aSchemaOfAnotherVersionIsNotWritten()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const QString change = QStringLiteral("UPDATE %1.seal SET version = version + %2");
    QVERIFY(!m_server->run(change.arg(kSchema, QStringLiteral("1"))).isNull());
    QCOMPARE(desk.writeTasks(tasks, editsFor(tasks), revision).problem, StoreProblem::NewerSchema);
    QVERIFY(!m_server->run(change.arg(kSchema, QStringLiteral("-2"))).isNull());
    const StoreResult older = desk.writeTasks(tasks, editsFor(tasks), revision);
    QCOMPARE(older.problem, StoreProblem::Altered);
    QCOMPARE(older.cause.code, FaultCode::SchemaOlder);
    QCOMPARE(revision, 0);
    QCOMPARE(m_server->run(QStringLiteral("SELECT count(*) FROM %1.task").arg(kSchema)),
             QStringLiteral("0"));
    // Nobody is kept out by what was refused.
    ScheduleDatabase other;
    QVERIFY(!m_server->run(change.arg(kSchema, QStringLiteral("1"))).isNull());
    OPEN(other, address(), StoreOpenMode::MustExist);
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
}

void tst_PostgresStore::anotherScheduleInItsPlaceIsNoticed_data()
{
    QTest::addColumn<bool>("isMadeAnew");
    QTest::addColumn<bool>("isRestored");
    QTest::newRow("set up anew") << true << false;
    QTest::newRow("restored from a copy") << true << true;
    // Another server at the same address may have given its schema the same number.
    QTest::newRow("of the same number") << false << false;
}

// It has the same revision, so that nothing else would tell them apart.
void tst_PostgresStore::anotherScheduleInItsPlaceIsNoticed()
{
    QFETCH(bool, isMadeAnew);
    QFETCH(bool, isRestored);
    ScheduleDatabase desk;
    ScheduleDatabase screen;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    OPEN(screen, address(), StoreOpenMode::ReadOnly);
    QVERIFY(desk.isInPlace());
    const QString id = m_server->run(QStringLiteral("SELECT id FROM %1.seal").arg(kSchema));
    const QString setId = QStringLiteral("UPDATE %1.seal SET id = %2");
    if (isMadeAnew) {
        QVERIFY(!m_server->run(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(kSchema)).isNull());
        QVERIFY(!desk.isInPlace());
        QVERIFY(!screen.isInPlace());
        DONE(PostgresSetup::run(StorePlace(address())));
    } else {
        QVERIFY(!m_server->run(setId.arg(kSchema, QStringLiteral("gen_random_uuid()"))).isNull());
    }
    if (isRestored) {
        QVERIFY(!m_server->run(setId.arg(kSchema, QStringLiteral("'%1'").arg(id))).isNull());
    }
    QVERIFY(!desk.isInPlace());
    QVERIFY(!screen.isInPlace());
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const StoreResult refused = desk.writeTasks(tasks, editsFor(tasks), revision);
    QCOMPARE(refused.cause.code, FaultCode::FileReplaced);
    QCOMPARE(m_server->run(QStringLiteral("SELECT count(*) FROM %1.task").arg(kSchema)),
             QStringLiteral("0"));
    DONE(desk.reopen());
    QVERIFY(desk.isInPlace());
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
    // To set it up once more makes it no other one. Of a server that is away nothing is known.
    DONE(PostgresSetup::run(StorePlace(address())));
    QVERIFY(desk.isInPlace());
    m_server->stop();
    QVERIFY(desk.isInPlace());
}

void tst_PostgresStore::aHostIsToldOfIt()
{
    ScheduleHost& host = ScheduleHost::instance();
    const auto close = qScopeGuard([&host] {
        host.followStore(false);
        host.close();
    });
    DONE(host.open(address()));
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    DONE(host.replaceSchedule(tasks));
    QSignalSpy changed(&host, &ScheduleHost::changedElsewhere);
    QVERIFY(changed.isValid());
    host.followStore();
    QVERIFY(!m_server->run(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(kSchema)).isNull());
    DONE(PostgresSetup::run(StorePlace(address())));
    // As long as it is not taken over.
    QTRY_VERIFY(changed.count() > 1);
    DONE(host.reload());
    QVERIFY(host.workingSet() == tasks);
    QVERIFY(host.hasUnsavedChanges());
    DONE(host.trySave());
    QCOMPARE(m_server->run(QStringLiteral("SELECT count(*) FROM %1.task").arg(kSchema)),
             QStringLiteral("2"));
}

// What is saved while the server cannot be reached is told once it can be again.
void tst_PostgresStore::aFollowerWaitsForNobody()
{
    ServerRelay relay(m_server->port());
    StoreFollower follower(addressBy(relay));
    QSignalSpy due(&follower, &StoreFollower::due);
    QVERIFY(due.isValid());
    // The first look finds something new in any case.
    QTRY_COMPARE(due.count(), 1);
    // Two further ones find nothing.
    constexpr int kPiecesOfLooks = 12;
    const int asked = relay.pieces();
    QTRY_VERIFY_WITH_TIMEOUT(relay.pieces() > asked + kPiecesOfLooks, 30000);
    QCOMPARE(due.count(), 1);
    int count = 1;
    for (const char* const number :
         {"schedule_revision", "catalogue_revision", "effect_revision", "version_revision"}) {
        QVERIFY(raise(number));
        ++count;
        QTRY_COMPARE(due.count(), count);
    }
    QVERIFY(!m_server->run(QStringLiteral("UPDATE %1.seal SET id = gen_random_uuid()").arg(kSchema))
                 .isNull());
    ++count;
    QTRY_COMPARE(due.count(), count);
    follower.lookAgain();
    ++count;
    QTRY_COMPARE(due.count(), count);
    // What was done while it could not be asked is not known.
    relay.holdAt("schedule_revision");
    QVERIFY(relay.waitUntilHeld());
    relay.cut();
    ++count;
    QTRY_COMPARE(due.count(), count);
    // Nothing of it happens here.
    QVERIFY(follower.thread() == QThread::currentThread());
}

// A server is read only once a look has found something new: what could not be taken over then has
// to come again by itself.
void tst_PostgresStore::whatIsNotTakenOverIsToldAgain()
{
    ScheduleHost& host = ScheduleHost::instance();
    const auto close = qScopeGuard([&host] {
        host.followStore(false);
        host.close();
    });
    DONE(host.open(address()));
    host.followStore();
    QSignalSpy changed(&host, &ScheduleHost::changedElsewhere);
    QSignalSpy saved(&host, &ScheduleHost::savedElsewhere);
    QSignalSpy effect(&host, &ScheduleHost::effectChanged);
    QVERIFY(changed.isValid() && saved.isValid() && effect.isValid());
    QVERIFY(raise("catalogue_revision"));
    QTRY_VERIFY(changed.count() > 1);
    DONE(host.reload());
    // The look that tells of the save has failed to read what is in effect.
    QVERIFY(!m_server->run(QStringLiteral("ALTER TABLE %1.effect RENAME TO away").arg(kSchema))
                 .isNull());
    const int before = effect.count();
    QVERIFY(raise("effect_revision"));
    QVERIFY(raise("schedule_revision"));
    QTRY_VERIFY(!saved.isEmpty());
    QCOMPARE(effect.count(), before);
    QVERIFY(!m_server->run(QStringLiteral("ALTER TABLE %1.away RENAME TO effect").arg(kSchema))
                 .isNull());
    QTRY_COMPARE(effect.count(), before + 1);
}

void tst_PostgresStore::aCommitThatIsCutShortIsUndone()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    QVERIFY(
        !m_server
             ->run(QStringLiteral("CREATE FUNCTION public.cut() RETURNS trigger LANGUAGE plpgsql AS"
                                  " $$BEGIN PERFORM pg_terminate_backend(pg_backend_pid());"
                                  " RETURN NULL; END$$;"
                                  "CREATE CONSTRAINT TRIGGER cut AFTER UPDATE ON %1.store"
                                  " INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.cut()")
                       .arg(kSchema))
             .isNull());
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const StoreResult result = desk.writeTasks(tasks, editsFor(tasks), revision);
    QVERIFY2(result.problem == StoreProblem::Other, qPrintable(englishText(result)));
    QCOMPARE(revision, 0);
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks.empty());
    QCOMPARE(contents.revision.schedule, 0);
    QVERIFY(!m_server->run(QStringLiteral("DROP FUNCTION public.cut CASCADE")).isNull());
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
}

// The server has committed, waits for another that is to have a copy, and is cut off then.
void tst_PostgresStore::aCommitWithoutAnAnswerIsAskedFor()
{
    const QString setCopies = QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = '%1'");
    QVERIFY(!m_server->run(setCopies.arg(QStringLiteral("missing"))).isNull());
    m_server->stop();
    QVERIFY(m_server->start());
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    m_server->beginAside(
        QStringLiteral("DO $$BEGIN FOR time IN 1..3000 LOOP PERFORM pg_stat_clear_snapshot();"
                       " PERFORM pg_terminate_backend(pid) FROM pg_stat_activity"
                       "  WHERE wait_event = 'SyncRep'; IF FOUND THEN RETURN; END IF;"
                       " PERFORM pg_sleep(0.01); END LOOP; RAISE 'none'; END$$; SELECT 'cut'"));
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const StoreResult result = desk.writeTasks(tasks, editsFor(tasks), revision);
    const QString cut = m_server->lineAside();
    m_server->endAside();
    QVERIFY(!m_server->run(setCopies.arg(QString())).isNull());
    QCOMPARE(m_server->run(QStringLiteral("SELECT pg_reload_conf()")), QStringLiteral("t"));
    QCOMPARE(cut, QStringLiteral("cut"));
    QVERIFY2(result, qPrintable(englishText(result)));
    QCOMPARE(revision, 1);
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks == tasks);
    QCOMPARE(contents.revision.schedule, 1);
}

// The server crashes before it has committed, and gives the number of the transaction to another
// one, which it commits, before it can be asked.
void tst_PostgresStore::aNumberThatCameAgainIsNotTakenForIt()
{
    // What is not committed stays in memory, so that nothing of it outlives the crash.
    for (const char* setting : {"wal_level = minimal", "max_wal_senders = 0",
                                "wal_writer_delay = '10s'", "autovacuum = off"}) {
        QVERIFY(
            !m_server->run(QStringLiteral("ALTER SYSTEM SET ") + QLatin1String(setting)).isNull());
    }
    const auto undo = qScopeGuard([this] {
        m_server->run(QStringLiteral("ALTER SYSTEM RESET ALL"));
        m_server->stop();
        m_server->start();
    });
    const auto number = [this](const char* statement) {
        return m_server->run(QLatin1String(statement)).toLongLong();
    };
    const TaskMap tasks = sampleSchedule(1, 1, 1);
    bool isSameAgain = false;
    // On a busy machine some of it may come to the disk nevertheless.
    constexpr int trials = 5;
    for (int trial = 0; trial < trials && !isSameAgain; ++trial) {
        m_server->stop();
        QVERIFY(m_server->start());
        ServerRelay relay(m_server->port());
        QVERIFY(relay.port() != 0);
        SaveAside desk(addressBy(relay), tasks);
        desk.save(relay);
        QVERIFY(relay.waitUntilHeld());
        const qint64 former = number("SELECT max(backend_xid::text::bigint) FROM pg_stat_activity");
        QVERIFY(former > 0);
        m_server->kill();
        QVERIFY(m_server->start());
        const qint64 first = number("SELECT pg_current_xact_id()");
        for (qint64 next = first; next <= former; next = number("SELECT pg_current_xact_id()")) {
            QVERIFY(next > 0);
        }
        isSameAgain = first <= former;
        relay.cut();
        const StoreResult result = desk.result();
        QVERIFY2(result.problem == StoreProblem::Other, qPrintable(englishText(result)));
        ScheduleDatabase screen;
        OPEN(screen, address(), StoreOpenMode::ReadOnly);
        StoreContents contents;
        DONE(screen.read(StorePart::Schedule, contents));
        QVERIFY(contents.tasks.empty());
        QCOMPARE(contents.revision.schedule, 0);
    }
    QVERIFY(isSameAgain);
}

// The connection goes while the server is to commit, and nobody can be asked then.
void tst_PostgresStore::anAnswerThatIsLostIsToldOf()
{
    ServerRelay relay(m_server->port());
    SaveAside desk(addressBy(relay), sampleSchedule(1, 1, 1));
    desk.save(relay);
    QVERIFY(relay.waitUntilHeld());
    m_server->stop();
    relay.cut();
    const StoreResult result = desk.result();
    QCOMPARE(result.problem, StoreProblem::Unclear);
    QCOMPARE(result.cause.code, FaultCode::AnswerLost);
}

// Its machine goes on confirming what it is sent, so that no time limit of the way there helps.
void tst_PostgresStore::aServerThatStandsStillIsGivenUp()
{
    const PostgresConnection desk(StorePlace(address()), PostgresConnection::Access::ReadWrite,
                                  kShortPatience);
    QCOMPARE(desk.value(QStringLiteral("SELECT 7")).toInt(), 7);
    m_server->pause();
    const StoreResult alone = attempt(QString(), [&desk] { desk.run(QStringLiteral("SELECT 1")); });
    m_server->resume();
    QCOMPARE(alone.problem, StoreProblem::Other);
    QCOMPARE(alone.cause.code, FaultCode::ServerSilent);
    const StoreResult within = attempt(QString(), [&] {
        StoreTransaction transaction(desk, StoreTransaction::Purpose::Read);
        QSqlQuery query = desk.prepare(QStringLiteral("SELECT 2"));
        desk.exec(query);
        m_server->pause();
        // The driver asks for something when a query goes.
        query = QSqlQuery();
        desk.run(QStringLiteral("SELECT 1"));
    });
    m_server->resume();
    QCOMPARE(within.cause.code, FaultCode::ServerSilent);
    // Once it goes on, so does the next transaction. Each of its statements has the whole time.
    DONE(attempt(QString(), [&desk] {
        StoreTransaction transaction(desk, StoreTransaction::Purpose::Read);
        const auto sleep =
            QStringLiteral("SELECT pg_sleep(%1)").arg(0.55 * kShortPatience.count() / 1000);
        desk.run(sleep);
        desk.run(sleep);
        transaction.commit();
    }));
}

// The server waits for another one that is to have a copy.
void tst_PostgresStore::aCommitThatIsNotAnsweredIsUnclear()
{
    const QString setCopies = QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = '%1'");
    QVERIFY(!m_server->run(setCopies.arg(QStringLiteral("missing"))).isNull());
    const auto undo = qScopeGuard([&] {
        m_server->run(setCopies.arg(QString()));
        m_server->run(QStringLiteral("SELECT pg_reload_conf()"));
    });
    m_server->stop();
    QVERIFY(m_server->start());
    const PostgresConnection desk(StorePlace(address()), PostgresConnection::Access::ReadWrite,
                                  kShortPatience);
    const StoreResult result = attempt(QString(), [&desk] {
        StoreTransaction transaction(desk, StoreTransaction::Purpose::Write);
        desk.run(QStringLiteral("UPDATE store SET schedule_revision = 7"));
        transaction.commit();
    });
    QCOMPARE(result.problem, StoreProblem::Unclear);
    QCOMPARE(result.cause.code, FaultCode::AnswerLost);
}

// Nobody answers whoever connects, though the machine takes the connection.
void tst_PostgresStore::aServerThatTakesNobodyIsGivenUp()
{
    m_server->pause();
    const auto resume = qScopeGuard([this] { m_server->resume(); });
    ScheduleDatabase desk;
    const StoreResult result = desk.open(address(), StoreOpenMode::MustExist);
    const QString text = englishText(result);
    QVERIFY2(result.problem == StoreProblem::Other, qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("timeout")), qPrintable(text));
}

// What the driver asks by itself, once the client library takes the connection for made.
void tst_PostgresStore::aServerThatStopsWhileOneConnectsIsGivenUp()
{
    ServerRelay relay(m_server->port());
    relay.holdAt("SELECT version()");
    const PostgresConnection held(StorePlace(addressBy(relay)),
                                  PostgresConnection::Access::ReadWrite, kShortPatience);
    QVERIFY(relay.waitUntilHeld());
    const StoreResult silent =
        attempt(QString(), [&held] { held.run(QStringLiteral("SELECT 1")); });
    QCOMPARE(silent.problem, StoreProblem::Other);
    QCOMPARE(silent.cause.code, FaultCode::ServerSilent);
    // The next transaction connects once more, while the first connection is still waited for.
    DONE(attempt(QString(), [&held] {
        StoreTransaction transaction(held, StoreTransaction::Purpose::Read);
        transaction.commit();
    }));
}

// A window would stand still for twice the time.
void tst_PostgresStore::aConnectionThatIsGivenUpIsNotWaitedForTwice()
{
    ServerRelay relay(m_server->port());
    relay.holdAt("SELECT version()");
    const PostgresConnection held(StorePlace(addressBy(relay)),
                                  PostgresConnection::Access::ReadWrite, kShortPatience);
    const auto begin = [&held] {
        return attempt(QString(), [&held] {
            const StoreTransaction transaction(held, StoreTransaction::Purpose::Read);
        });
    };
    QCOMPARE(begin().cause.code, FaultCode::ServerSilent);
    QCOMPARE(relay.lines(), 1);
    DONE(begin());
    QCOMPARE(relay.lines(), 2);
}

void tst_PostgresStore::aHostChoosesHowLongItWaits_data()
{
    QTest::addColumn<int>("patience");
    QTest::addColumn<QByteArray>("forTheServer");
    QTest::newRow("chosen") << 10000 << QByteArray("statement_timeout = 7500");
    QTest::newRow("too short") << 1 << QByteArray("statement_timeout = 2250");
    QTest::newRow("usual") << 0 << QByteArray("statement_timeout = 30000");
}

void tst_PostgresStore::aHostChoosesHowLongItWaits()
{
    QFETCH(const int, patience);
    QFETCH(const QByteArray, forTheServer);
    ScheduleHost& host = ScheduleHost::instance();
    const auto close = qScopeGuard([&host] {
        host.close();
        host.setPatience({});
    });
    ServerRelay relay(m_server->port());
    host.setPatience(std::chrono::milliseconds(patience));
    DONE(host.open(addressBy(relay)));
    QVERIFY(relay.hasSeen(forTheServer));
}

void tst_PostgresStore::aServerThatIsAwayIsToldOf()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    m_server->stop();
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const StoreResult refused = desk.writeTasks(tasks, editsFor(tasks), revision);
    QCOMPARE(refused.problem, StoreProblem::Other);
    QVERIFY2(englishText(refused).contains(QLatin1String("refused")),
             qPrintable(englishText(refused)));
    StoreRevision stored;
    QVERIFY(!desk.readRevision(stored));
    ScheduleDatabase other;
    QVERIFY(!other.open(address(), StoreOpenMode::ReadOnly));
    QVERIFY(m_server->start());
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
}

// The connection is made, but a setting of it is refused.
void tst_PostgresStore::aDatabaseThatCannotNameItIsToldOf()
{
    QVERIFY(!m_server
                 ->run(QStringLiteral("CREATE DATABASE latin TEMPLATE template0"
                                      " ENCODING 'LATIN1' LOCALE 'C'"))
                 .isNull());
    QString place = m_server->address(QString::fromUtf8("\u5317\u5385"));
    place.replace(QLatin1String("/postgres?"), QLatin1String("/latin?"));
    ScheduleDatabase desk;
    const StoreResult opened = desk.open(place, StoreOpenMode::MustExist);
    const StoreResult setUp = PostgresSetup::run(StorePlace(place));
    for (const StoreResult& refused : {opened, setUp}) {
        const QString text = englishText(refused);
        QVERIFY2(refused.problem == StoreProblem::Other, qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("LATIN1")), qPrintable(text));
    }
}

void tst_PostgresStore::whoKeepsOthersOutIsNotWaitedForLong()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    m_server->beginAside(QStringLiteral("BEGIN; SELECT one FROM %1.store FOR UPDATE").arg(kSchema));
    QCOMPARE(m_server->lineAside(), QStringLiteral("1"));
    const TaskMap tasks = sampleSchedule(1, 1, 1);
    qint64 revision = 0;
    QCOMPARE(desk.writeTasks(tasks, editsFor(tasks), revision).problem, StoreProblem::Locked);
    // Readers are not kept out.
    StoreRevision stored;
    DONE(desk.readRevision(stored));
    m_server->endAside();
    DONE(desk.writeTasks(tasks, editsFor(tasks), revision));
}

// It is done only while somebody waits for it, so that both have begun from the same revision.
void tst_PostgresStore::aSaveThatIsUnderWayIsWaitedFor()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    m_server->beginAside(
        QStringLiteral("BEGIN; UPDATE %1.store SET schedule_revision = schedule_revision + 1;"
                       " SELECT 'held';"
                       " DO $$BEGIN FOR time IN 1..3000 LOOP PERFORM pg_stat_clear_snapshot();"
                       " IF EXISTS (SELECT 1 FROM pg_stat_activity WHERE wait_event_type = 'Lock')"
                       " THEN RETURN; END IF;"
                       " PERFORM pg_sleep(0.01); END LOOP; RAISE 'none'; END$$;"
                       " COMMIT; SELECT 'done'")
            .arg(kSchema));
    QCOMPARE(m_server->lineAside(), QStringLiteral("held"));
    const TaskMap tasks = sampleSchedule(2, 2, 2);
    qint64 revision = 0;
    const StoreResult result = desk.writeTasks(tasks, editsFor(tasks), revision);
    QCOMPARE(m_server->lineAside(), QStringLiteral("done"));
    m_server->endAside();
    QVERIFY2(result.problem == StoreProblem::MovedOn, qPrintable(englishText(result)));
    StoreContents contents;
    DONE(desk.read(StorePart::Schedule, contents));
    QVERIFY(contents.tasks.empty());
    QCOMPARE(contents.revision.schedule, 1);
}

void tst_PostgresStore::versionsAreReadBesideIt()
{
    ScheduleDatabase desk;
    OPEN(desk, address(), StoreOpenMode::MustExist);
    const TaskMap first = sampleSchedule(3, 2, 2);
    const TaskMap second = sampleSchedule(2, 3, 1, 7);
    qint64 revision = 0;
    DONE(desk.writeTasks(first, editsFor(first), revision));
    DONE(desk.writeTasks(second, editsBetween(first, second), revision));
    std::vector<ScheduleVersion> versions;
    DONE(VersionReader(desk.path()).versions(versions));
    QCOMPARE(versions.size(), std::size_t(3));
    QVERIFY(versions[1].bytes > 0);
    TaskMap tasks;
    DONE(desk.readVersion(1, tasks));
    QVERIFY(tasks == first);
}

void tst_PostgresStore::noPasswordIsToldOf()
{
    ScheduleDatabase database;
    const StoreResult result =
        database.open(QStringLiteral("postgresql://me:secret@127.0.0.1/shows?schedule=a"),
                      StoreOpenMode::MustExist);
    QCOMPARE(result.cause.code, FaultCode::AddressPassword);
    QVERIFY(!englishText(result).contains(QLatin1String("secret")));
    QVERIFY(database.path().isEmpty());
}

TREL_TEST(tst_PostgresStore, QCoreApplication)
#include "tst_PostgresStore.moc"
