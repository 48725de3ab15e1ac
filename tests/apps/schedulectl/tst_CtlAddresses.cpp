#include "CtlFixture.h"
#include "support/TestProgram.h"
#include "trelprogramschedule/ScheduleHost.h"
#include "trelprogramschedule/catalogue/ProgramImporter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QtTest>

using namespace trel::mediadispatch;

namespace {

const QString kCamera = QStringLiteral("rtsp://user:secret@camera/1?passphrase=secret");
const QString kShownCamera = QStringLiteral("rtsp://user@camera/1?passphrase=***");
const QString kTape = QStringLiteral("tape://user:secret@host");
const QString kShownTape = QStringLiteral("tape://user@host");
const QString kSecret = QStringLiteral("secret");
const QString kImport = QStringLiteral("import");
const QString kJson = QStringLiteral("--json");

QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

/// The address of the first program in a member of the output.
QString firstPath(const QJsonObject& object, const char* member)
{
    const QJsonArray programs = object[QLatin1String(member)].toArray();
    return programs.first()[QStringLiteral("path")].toString();
}

} // namespace

/// The password in the address of a live source: never in a text that people read, always in what
/// another program takes.
class tst_CtlAddresses : public QObject
{
    Q_OBJECT

private slots:
    void importShowsNoPassword();
    void refusalsShowNoPassword();
    void progressShowsNoPassword();
    void programsShowNoPassword();
    void whyShowsNoPasswordOfALostProgram();
    void theScreenShowsNoPassword_data();
    void theScreenShowsNoPassword();
    void typedAddressesAreEchoedWithoutPassword_data();
    void typedAddressesAreEchoedWithoutPassword();
    void jsonKeepsTheAddress();
};

void tst_CtlAddresses::importShowsNoPassword()
{
    const CtlFixture fixture;
    const CtlResult added = fixture.onDatabase({kImport, kCamera});
    QCOMPARE(added.status, 0);
    QCOMPARE(added.err, QString());
    QCOMPARE(added.lines()[1],
             QStringLiteral("added      1  %1  live       \u2013  %1").arg(kShownCamera));
    const CtlResult updated = fixture.onDatabase({kImport, kCamera});
    QCOMPARE(updated.lines()[1],
             QStringLiteral("updated      1  %1  live       \u2013  %1").arg(kShownCamera));
}

void tst_CtlAddresses::refusalsShowNoPassword()
{
    const CtlFixture fixture;
    const CtlResult refused = fixture.onDatabase({kImport, kTape});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err,
             QStringLiteral("schedulectl: %1: Addresses of this kind are not played.\n")
                 .arg(kShownTape));
    QVERIFY(!refused.text().contains(kSecret));
}

void tst_CtlAddresses::progressShowsNoPassword()
{
    const CtlFixture fixture;
    const CtlResult watched =
        fixture.runWatched({kImport, QStringLiteral("--database"), fixture.database(), kCamera});
    QVERIFY2(watched.err.contains(QStringLiteral("[1/1] ") + kShownCamera),
             qPrintable(watched.err));
    QVERIFY(!watched.err.contains(kSecret));
}

void tst_CtlAddresses::programsShowNoPassword()
{
    const CtlFixture fixture;
    QCOMPARE(fixture.onDatabase({kImport, kCamera}).status, 0);
    const CtlResult programs = fixture.onDatabase({QStringLiteral("programs")});
    QCOMPARE(programs.lines()[1],
             QStringLiteral("    1  %1  live       \u2013  %1").arg(kShownCamera));
}

void tst_CtlAddresses::whyShowsNoPasswordOfALostProgram()
{
    const CtlFixture fixture;
    ScheduleHost& host = ScheduleHost::instance();
    QVERIFY(host.open(fixture.database()));
    QVERIFY(host.addPrograms({{QStringLiteral("relic"), kTape, 0.0, ProgramKind::Other}}).store);
    host.close();
    const CtlResult why = fixture.onDatabase({QStringLiteral("why"), QStringLiteral("relic")});
    QCOMPARE(why.status, 0);
    QCOMPARE(why.lines()[1], QStringLiteral("Its file is gone: ") + kShownTape);
    QVERIFY(!why.text().contains(kSecret));
}

void tst_CtlAddresses::theScreenShowsNoPassword_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const char* command :
         {"now --at 2024-01-03T08:30", "timeline --from 2024-01-03 --to 2024-01-04",
          "timeline --plays --from 2024-01-03 --to 2024-01-04", "why 1 --at 2024-01-03T08:30",
          "show", "check"}) {
        QTest::newRow(command) << words(command);
    }
}

void tst_CtlAddresses::theScreenShowsNoPassword()
{
    QFETCH(QStringList, arguments);
    const CtlFixture fixture;
    QCOMPARE(fixture.onDatabase({kImport, kCamera}).status, 0);
    fixture.store({{1, januaryTask(1, {timePlan(1, "08:00:00", "09:00:00", "", 1)})}});
    const CtlResult result = fixture.onDatabase(arguments);
    QCOMPARE(result.status, 0);
    QVERIFY2(!result.text().contains(kSecret), qPrintable(result.text()));
    QVERIFY2(!result.err.contains(kSecret), qPrintable(result.err));
    QVERIFY2(result.text().contains(kShownCamera) || arguments == words("check"),
             qPrintable(result.text()));
}

void tst_CtlAddresses::typedAddressesAreEchoedWithoutPassword_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("as a command") << QStringList{kCamera};
    QTest::newRow("one too many") << QStringList{QStringLiteral("programs"), kCamera};
    QTest::newRow("in the place of an index")
        << QStringList{QStringLiteral("remove-program"), kCamera};
    QTest::newRow("as a program") << QStringList{QStringLiteral("why"), kCamera};
}

void tst_CtlAddresses::typedAddressesAreEchoedWithoutPassword()
{
    QFETCH(QStringList, arguments);
    const CtlFixture fixture;
    fixture.store({});
    const CtlResult result = fixture.onDatabase(arguments);
    QVERIFY(result.status > 0);
    QVERIFY2(result.err.contains(QLatin1Char('"') + kShownCamera + QLatin1Char('"')),
             qPrintable(result.err));
    QVERIFY(!result.err.contains(kSecret));
}

void tst_CtlAddresses::jsonKeepsTheAddress()
{
    const CtlFixture fixture;
    const CtlResult added = fixture.onDatabase({kImport, kJson, kCamera, kTape});
    QCOMPARE(firstPath(added.json(), "added"), kCamera);
    QCOMPARE(firstPath(added.json(), "refused"), kTape);
    QVERIFY(!added.err.contains(kSecret));
    const CtlResult programs = fixture.onDatabase({QStringLiteral("programs"), kJson});
    QCOMPARE(firstPath(programs.json(), "programs"), kCamera);
}

TREL_TEST(tst_CtlAddresses, QCoreApplication)
#include "tst_CtlAddresses.moc"
