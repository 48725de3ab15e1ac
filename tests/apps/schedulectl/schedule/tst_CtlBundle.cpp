#include "CtlFixture.h"
#include "support/TestProgram.h"
#include "trelprogramschedule/json/NamedSchedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QtTest>

using namespace trel::mediadispatch;

namespace {

const QString kBundle = QStringLiteral("all.bundle");
const QString kOther = QStringLiteral("other.db");

QString told(const QString& sentence)
{
    return QStringLiteral("schedulectl: %1\n").arg(sentence);
}

QStringList words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

/// A station with three programs, of which two are played, and another one with a catalogue of its
/// own.
class Stations
{
public:
    Stations()
    {
        const std::pair<const char*, int> clips[] = {
            {"News", 100}, {"Weather", 200}, {"Spot", 300}};
        for (const auto& [name, msecs] : clips) {
            const QString file = QStringLiteral("media/%1.wav").arg(QLatin1String(name));
            fixture.writeClip(file, msecs);
            QCOMPARE(fixture.onDatabase({QStringLiteral("import"), file}).status, 0);
        }
        PlayPlan plan = timePlan(1, "08:00:00", "09:00:00", "", 1);
        plan.programs = {{1, false, "News", 1}, {2, false, "Weather", 1}};
        fixture.store({{1, januaryTask(1, {plan})}});
    }

    CtlResult pack(const char* options = "") const
    {
        return fixture.onDatabase(
            QStringList{QStringLiteral("export"), QStringLiteral("--bundle"), kBundle} +
            words(options));
    }
    CtlResult onOther(const QStringList& command) const
    {
        return fixture.run(command +
                           QStringList{QStringLiteral("--database"), fixture.path(kOther)});
    }
    CtlResult unpack(const char* options) const
    {
        return onOther(QStringList{QStringLiteral("import-schedule"), kBundle} + words(options));
    }
    /// As at a station where none of this ever was.
    void loseMedia() const
    {
        QVERIFY(QDir(fixture.path(QStringLiteral("media"))).removeRecursively());
    }
    /// The programs of the other station, such as "1 News /new/News.wav", without the folder.
    QStringList programs() const
    {
        QStringList lines;
        for (const QJsonValue& value :
             onOther(words("programs --json")).json()[QStringLiteral("programs")].toArray()) {
            const QJsonObject program = value.toObject();
            lines.append(
                QStringLiteral("%1 %2 %3")
                    .arg(program[QStringLiteral("index")].toInt())
                    .arg(program[QStringLiteral("name")].toString(),
                         QDir(fixture.path(QString()))
                             .relativeFilePath(program[QStringLiteral("path")].toString())));
        }
        return lines;
    }
    /// What the plan of the other station plays, such as "2 3".
    QString plays() const
    {
        QStringList numbers;
        const QByteArray json = onOther(words("export -")).out;
        const ScheduleFromJson schedule = scheduleFromJson(json);
        for (const auto& [id, task] : schedule.tasks) {
            for (const struProgInfo& entry : task.plans.at(0).programs) {
                numbers.append(entry.isInvalid ? QStringLiteral("-")
                                               : QString::number(entry.progIndex));
            }
        }
        return numbers.join(QLatin1Char(' '));
    }
    QStringList filesIn(const char* folder) const
    {
        return QDir(fixture.path(QLatin1String(folder)))
            .entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    CtlFixture fixture;
};

} // namespace

/// Schedules that are taken along with their media.
class tst_CtlBundle : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyStationGetsEverything();
    void theUsedOnes();
    void whatIsKnownIsNotBrought();
    void anotherContentIsNotTaken();
    void mediaTakeAFolder();
    void aFolderTakesABundle();
    void importedTwice();
    void damagedBundlesChangeNothing();
    void mediaThatAreNoneComeNowhere();
    void liveSources();
    void missingFiles();
    void otherToolsReadIt();
    void misuse();
};

void tst_CtlBundle::anEmptyStationGetsEverything()
{
    const Stations stations;
    const CtlResult packed = stations.pack();
    QCOMPARE(packed.err, QString());
    QCOMPARE(packed.text(), QStringLiteral("1 task with 1 plan, 3 programs and 3 media files "
                                           "written to all.bundle.\n"));
    stations.loseMedia();
    const CtlResult read = stations.unpack("--media new/folder");
    QCOMPARE(read.err, QString());
    QCOMPARE(read.status, 0);
    QCOMPARE(read.lines(),
             (QStringList{QStringLiteral("3 programs taken from the bundle."),
                          QStringLiteral("3 media files written to new/folder, 0 there "
                                         "already."),
                          QStringLiteral("1 task with 1 plan read from all.bundle, in the "
                                         "place of 0 tasks with 0 plans.")}));
    QCOMPARE(stations.programs().size(), 3);
    for (const char* name : {"News", "Weather", "Spot"}) {
        const QString file = QStringLiteral(" %1 new/folder/%1.wav").arg(QLatin1String(name));
        QCOMPARE(stations.programs().filter(file).size(), 1);
    }
    QVERIFY(!stations.plays().contains(QLatin1Char('-')));
    // With their hashes, so that the way back needs no media.
    QCOMPARE(stations.onOther(words("export --bundle back.bundle")).status, 0);
    const CtlResult back = stations.fixture.onDatabase(words("import-schedule back.bundle --json"));
    QCOMPARE(back.status, 0);
    for (const QJsonValue& program : back.json()[QStringLiteral("programs")].toArray()) {
        QCOMPARE(program[QStringLiteral("foundBy")].toString(), QStringLiteral("content"));
    }
}

void tst_CtlBundle::theUsedOnes()
{
    const Stations stations;
    QCOMPARE(stations.pack("--used").text(),
             QStringLiteral("1 task with 1 plan, 2 programs and 2 media files written to "
                            "all.bundle.\n"));
    QCOMPARE(stations.unpack("--media new").status, 0);
    QCOMPARE(stations.filesIn("new"),
             (QStringList{QStringLiteral("News.wav"), QStringLiteral("Weather.wav")}));
}

void tst_CtlBundle::whatIsKnownIsNotBrought()
{
    const Stations stations;
    QCOMPARE(stations.pack("--used").status, 0);
    QCOMPARE(stations.onOther(words("import media/Spot.wav media/Weather.wav")).status, 0);
    const CtlResult read = stations.unpack("--media new --json");
    QCOMPARE(read.status, 0);
    QCOMPARE(stations.filesIn("new"), QStringList{QStringLiteral("News.wav")});
    QCOMPARE(stations.plays(), QStringLiteral("3 2"));
    const QJsonArray programs = read.json()[QStringLiteral("programs")].toArray();
    QCOMPARE(programs[0][QStringLiteral("foundBy")].toString(), QStringLiteral("bundle"));
    QCOMPARE(programs[0][QStringLiteral("program")].toInt(), 3);
    QCOMPARE(programs[1][QStringLiteral("foundBy")].toString(), QStringLiteral("content"));
    QCOMPARE(programs[1][QStringLiteral("program")].toInt(), 2);
}

// A program at the same path may be another one by now.
void tst_CtlBundle::anotherContentIsNotTaken()
{
    const Stations stations;
    QCOMPARE(stations.pack("--used").status, 0);
    stations.fixture.writeClip(QStringLiteral("media/News.wav"), 900);
    QCOMPARE(stations.onOther(words("import media")).status, 0);
    const QStringList before = stations.programs();
    const CtlResult read = stations.unpack("--media media");
    QCOMPARE(read.err, QString());
    QCOMPARE(read.status, 0);
    // Beside the one that has the name.
    QCOMPARE(stations.programs().size(), before.size() + 1);
    QVERIFY(stations.programs().last().startsWith(QStringLiteral("4 News media/News-")));
    QVERIFY(stations.plays().startsWith(QStringLiteral("4 ")));
}

void tst_CtlBundle::mediaTakeAFolder()
{
    const Stations stations;
    QCOMPARE(stations.pack().status, 0);
    stations.loseMedia();
    const CtlResult read = stations.unpack("");
    QCOMPARE(read.status, 1);
    QCOMPARE(read.err,
             told(QStringLiteral("Media of programs that the catalog does not have are in the "
                                 "bundle; --media FOLDER says where they go.")) +
                 told(QStringLiteral("Program 1, \"News\", is not in the catalog.")) +
                 told(QStringLiteral("Program 2, \"Weather\", is not in the catalog.")) +
                 told(QStringLiteral("Nothing was written. Import what is missing first, or give "
                                     "--keep-missing, which makes its entries invalid.")));
    QCOMPARE(stations.programs(), QStringList());
    QCOMPARE(stations.unpack("--keep-missing").status, 0);
    QCOMPARE(stations.plays(), QStringLiteral("- -"));
}

void tst_CtlBundle::aFolderTakesABundle()
{
    const Stations stations;
    QCOMPARE(stations.fixture.onDatabase(words("export plain.json")).status, 0);
    const CtlResult read = stations.onOther(words("import-schedule plain.json --media new"));
    QCOMPARE(read.status, 1);
    QCOMPARE(read.err, told(QStringLiteral("plain.json is no bundle, so there are no media to put "
                                           "anywhere.")));
}

void tst_CtlBundle::importedTwice()
{
    const Stations stations;
    QCOMPARE(stations.pack().status, 0);
    stations.loseMedia();
    QCOMPARE(stations.unpack("--media new").status, 0);
    const QStringList programs = stations.programs();
    const QString plays = stations.plays();
    const CtlResult again = stations.unpack("--media new");
    QCOMPARE(again.lines().first(),
             QStringLiteral("3 programs found in the catalog: 3 by content."));
    QCOMPARE(stations.programs(), programs);
    QCOMPARE(stations.plays(), plays);
    // A file that has gone comes back to its place, and keeps its program.
    QVERIFY(QFile::remove(stations.fixture.path(QStringLiteral("new/News.wav"))));
    const CtlResult third = stations.unpack("--media new");
    QCOMPARE(third.status, 0);
    QCOMPARE(third.lines().first(),
             QStringLiteral("2 programs found in the catalog: 2 by content. 1 program taken from "
                            "the bundle."));
    QCOMPARE(stations.programs(), programs);
    QCOMPARE(stations.plays(), plays);
}

void tst_CtlBundle::damagedBundlesChangeNothing()
{
    const Stations stations;
    QCOMPARE(stations.pack().status, 0);
    stations.loseMedia();
    QCOMPARE(stations.onOther({QStringLiteral("import-schedule"), QStringLiteral("-")}).status, 1);
    const QByteArray whole = stations.fixture.fileContent(kBundle);
    const auto readAs = [&](const QByteArray& bytes) {
        stations.fixture.writeFile(kBundle, bytes);
        const CtlResult read = stations.unpack("--media new");
        const bool isUntouched = read.status == 1 && stations.filesIn("new").isEmpty() &&
                                 stations.programs().isEmpty() && stations.plays().isEmpty();
        return isUntouched ? read.err : QStringLiteral("changed: ") + read.err;
    };
    const QString cut = readAs(whole.left(whole.size() - 8000));
    QVERIFY2(cut.startsWith(told(QStringLiteral("all.bundle: it is cut at byte ")).chopped(1)),
             qPrintable(cut));
    QByteArray wrong = whole;
    wrong[whole.size() - 6000] = char(~wrong.at(whole.size() - 6000));
    const QString damaged = readAs(wrong);
    QVERIFY2(
        damaged.startsWith(QStringLiteral("schedulectl: all.bundle: it is damaged at byte ")) &&
            damaged.endsWith(QStringLiteral(": the content is not that of its hash.\n")),
        qPrintable(damaged));
    QVERIFY(readAs(whole.left(1024)).startsWith(QStringLiteral("schedulectl: all.bundle: it is ")));
}

void tst_CtlBundle::mediaThatAreNoneComeNowhere()
{
    const Stations stations;
    stations.fixture.writeFile(QStringLiteral("media/News.wav"), "no sound any more");
    QCOMPARE(stations.pack("--used").status, 0);
    stations.loseMedia();
    const CtlResult read = stations.unpack("--media new");
    QCOMPARE(read.status, 1);
    QVERIFY2(read.err.startsWith(QStringLiteral("schedulectl: %1: ")
                                     .arg(stations.fixture.path(QStringLiteral("new/News.wav")))) &&
                 read.err.contains(told(QStringLiteral("Program 1, \"News\", is not in the "
                                                       "catalog."))),
             qPrintable(read.err));
    QCOMPARE(stations.filesIn("new"), QStringList());
    QCOMPARE(stations.programs(), QStringList());
    QCOMPARE(stations.unpack("--media new --keep-missing").status, 0);
    QCOMPARE(stations.programs(), QStringList{QStringLiteral("1 Weather new/Weather.wav")});
    QCOMPARE(stations.plays(), QStringLiteral("- 1"));
}

void tst_CtlBundle::liveSources()
{
    const Stations stations;
    QCOMPARE(
        stations.fixture.onDatabase(words("import udp://239.0.0.1:7 rtsp://me:word@host/camera"))
            .status,
        0);
    PlayPlan plan = timePlan(1, "08:00:00", "09:00:00", "", 4);
    stations.fixture.store({{1, januaryTask(1, {plan})}});
    QCOMPARE(stations.pack().status, 0);
    QVERIFY(!stations.fixture.fileContent(kBundle).contains("word"));
    QCOMPARE(stations.unpack("--media new").status, 0);
    QCOMPARE(stations.programs().filter(QStringLiteral("udp:")).size(), 1);
    QCOMPARE(stations.programs().filter(QStringLiteral("rtsp:")).size(), 0);
    QVERIFY(!stations.plays().contains(QLatin1Char('-')));
}

void tst_CtlBundle::missingFiles()
{
    const Stations stations;
    QVERIFY(QFile::remove(stations.fixture.path(QStringLiteral("media/Weather.wav"))));
    const QString missing =
        told(QStringLiteral("Program 2, \"Weather\": %1 is not there or cannot be read.")
                 .arg(stations.fixture.path(QStringLiteral("media/Weather.wav"))));
    const CtlResult refused = stations.pack();
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err,
             missing + told(QStringLiteral("Nothing was written. Bring the files back first, or "
                                           "give --keep-missing, which leaves them out.")));
    QVERIFY(!QFile::exists(stations.fixture.path(kBundle)));
    const CtlResult kept = stations.pack("--keep-missing");
    QCOMPARE(kept.status, 0);
    QCOMPARE(kept.err, missing);
    QCOMPARE(kept.text(), QStringLiteral("1 task with 1 plan, 3 programs and 2 media files written "
                                         "to all.bundle.\n"));
}

// What is in it can be had without this program as well.
void tst_CtlBundle::otherToolsReadIt()
{
    const Stations stations;
    QCOMPARE(stations.pack("--used").status, 0);
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-tf"), stations.fixture.path(kBundle)});
    QVERIFY(tar.waitForFinished());
    QCOMPARE(tar.exitCode(), 0);
    const QList<QByteArray> names = tar.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(names.size(), 4);
    QCOMPARE(names.at(0), QByteArray("bundle.json"));
    QCOMPARE(names.at(1), QByteArray("schedule.json"));
    QVERIFY(names.at(2).startsWith("media/"));
}

void tst_CtlBundle::misuse()
{
    const Stations stations;
    const auto refusedWith = [&](const char* command, const char* sentence, int status = 2) {
        const CtlResult result = stations.fixture.onDatabase(words(command));
        QCOMPARE(result.status, status);
        QCOMPARE(result.err, told(QLatin1String(sentence)));
    };
    refusedWith("export --bundle -", "A bundle is written to a file, not to the standard output.");
    refusedWith("export --used x", "--used and --keep-missing are for a bundle alone.");
    refusedWith("export --bundle test.db",
                "test.db is the database itself and is not written over.", 1);
}

TREL_TEST(tst_CtlBundle, QCoreApplication)
#include "tst_CtlBundle.moc"
