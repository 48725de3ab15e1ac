#include "PlayerOptions.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QtTest>

using namespace trel::player;
using Next = PlayerOptionsResult::Next;

class tst_PlayerOptions : public QObject
{
    Q_OBJECT

private slots:
    void nothingSaid();
    void everythingSaid();
    void aServer();
    void helpAndVersion();
    void misuse_data();
    void misuse();
};

namespace {

PlayerOptionsResult read(const QStringList& options)
{
    return readPlayerOptions(QStringList(QStringLiteral("schedule-player")) + options);
}

} // namespace

void tst_PlayerOptions::nothingSaid()
{
    const PlayerOptionsResult result = read({});
    QCOMPARE(result.next, Next::Start);
    QVERIFY(result.options.database.isEmpty());
    QCOMPARE(result.options.screen, QSysInfo::machineHostName());
    QVERIFY(!result.options.inWindow);
    QVERIFY(result.options.monitor.isEmpty());
    QVERIFY(!result.options.isMute);
    QVERIFY(result.options.standBy.isEmpty());
    QCOMPARE(result.options.turned, 0);
}

void tst_PlayerOptions::everythingSaid()
{
    const PlayerOptionsResult result =
        read({QStringLiteral("--database"), QStringLiteral("a.db"), QStringLiteral("--screen"),
              QStringLiteral("大厅"), QStringLiteral("--full-screen"), QStringLiteral("--on"),
              QStringLiteral("HDMI-1"), QStringLiteral("--mute"), QStringLiteral("--standby"),
              QStringLiteral("a.png"), QStringLiteral("--rotate"), QStringLiteral("270")});
    QCOMPARE(result.next, Next::Start);
    QCOMPARE(result.options.database, QStringLiteral("a.db"));
    QCOMPARE(result.options.screen, QStringLiteral("大厅"));
    QVERIFY(!result.options.inWindow);
    QCOMPARE(result.options.monitor, QStringLiteral("HDMI-1"));
    QVERIFY(result.options.isMute);
    QCOMPARE(result.options.standBy, QStringLiteral("a.png"));
    QCOMPARE(result.options.turned, 270);
    QVERIFY(read({QStringLiteral("--window")}).options.inWindow);
}

void tst_PlayerOptions::aServer()
{
    const QString address = QStringLiteral("postgresql://lobby@desk/schedules?schedule=hall");
    const PlayerOptionsResult own = read({QStringLiteral("--database"), address});
    QCOMPARE(own.next, Next::Start);
    QCOMPARE(own.options.database, address);
    QVERIFY(own.options.mirror.isEmpty());
    QVERIFY(own.options.timeZone.isEmpty());
    const PlayerOptionsResult named =
        read({QStringLiteral("--database"), address, QStringLiteral("--mirror"),
              QStringLiteral("here"), QStringLiteral("--time-zone"), QStringLiteral("Asia/Tokyo"),
              QStringLiteral("--media"), QStringLiteral("https://desk/media"),
              QStringLiteral("--media-limit"), QStringLiteral("20")});
    QCOMPARE(named.options.media, QStringLiteral("https://desk/media"));
    QCOMPARE(named.options.mediaLimit, 20);
    QCOMPARE(named.next, Next::Start);
    QCOMPARE(named.options.mirror, QStringLiteral("here"));
    QCOMPARE(named.options.timeZone, QStringLiteral("Asia/Tokyo"));
}

void tst_PlayerOptions::helpAndVersion()
{
    const PlayerOptionsResult help = read({QStringLiteral("--help")});
    QCOMPARE(help.next, Next::Done);
    for (const char* const option :
         {"--database", "--mirror", "--media", "--media-limit", "--time-zone", "--screen",
          "--window", "--full-screen", "--on", "--mute", "--standby", "--rotate"}) {
        QVERIFY2(help.text.contains(QLatin1String(option)), option);
    }
    const PlayerOptionsResult version = read({QStringLiteral("--version")});
    QCOMPARE(version.next, Next::Version);
}

void tst_PlayerOptions::misuse_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("says");
    const auto row = [](const char* name, const QStringList& options, const char* says) {
        QTest::newRow(name) << options << QString::fromLatin1(says);
    };
    row("unknown option", {QStringLiteral("--loud")}, "loud");
    row("no value", {QStringLiteral("--screen")}, "screen");
    row("argument", {QStringLiteral("film.mp4")}, "What is \"film.mp4\"?");
    row("window and full screen", {QStringLiteral("--window"), QStringLiteral("--full-screen")},
        "either --window or --full-screen");
    row("window on a monitor",
        {QStringLiteral("--window"), QStringLiteral("--on"), QStringLiteral("2")},
        "--on goes with --full-screen");
    row("a password", {QStringLiteral("--database"), QStringLiteral("postgres://me:secret@desk/a")},
        "password");
    row("no schedule", {QStringLiteral("--database"), QStringLiteral("postgresql://me@desk/a")},
        "schedule=NAME");
    row("a mirror of a file", {QStringLiteral("--mirror"), QStringLiteral("mirror")},
        "go with a --database on a server");
    row("media of a file", {QStringLiteral("--media"), QStringLiteral("media")},
        "go with a --database on a server");
    const QStringList server = {QStringLiteral("--database"),
                                QStringLiteral("postgresql://desk/a?schedule=hall")};
    row("a password for media",
        server + QStringList{QStringLiteral("--media"), QStringLiteral("http://me:secret@desk/a")},
        "no address with a user or a password");
    row("media of no server",
        server + QStringList{QStringLiteral("--media"), QStringLiteral("http:///a")},
        "https://server/media");
    row("no limit",
        server + QStringList{QStringLiteral("--media"), QStringLiteral("a"),
                             QStringLiteral("--media-limit"), QStringLiteral("0")},
        "--media-limit takes");
    row("a limit of nothing",
        server + QStringList{QStringLiteral("--media-limit"), QStringLiteral("3")},
        "goes with --media");
    row("no zone", {QStringLiteral("--time-zone"), QStringLiteral("Europe/Nowhere")},
        "no time zone \"Europe/Nowhere\"");
    row("turned by 45", {QStringLiteral("--rotate"), QStringLiteral("45")}, "not \"45\"");
    row("turned by 360", {QStringLiteral("--rotate"), QStringLiteral("360")}, "not \"360\"");
    row("turned back", {QStringLiteral("--rotate=-90")}, "not \"-90\"");
    row("turned by a word", {QStringLiteral("--rotate"), QStringLiteral("left")}, "not \"left\"");
    row("no name", {QStringLiteral("--screen"), QString()}, "cannot be the name of a screen");
    row("control", {QStringLiteral("--screen"), QStringLiteral("a\x1b[2J")}, "\\x1b[2J");
}

void tst_PlayerOptions::misuse()
{
    QFETCH(QStringList, options);
    QFETCH(QString, says);
    const PlayerOptionsResult result = read(options);
    QCOMPARE(result.next, Next::Misuse);
    QVERIFY2(result.text.contains(says), qPrintable(result.text));
    QVERIFY(result.text.endsWith(QStringLiteral("\nTry --help.")));
    QVERIFY(!result.text.contains(QChar(0x1b)));
    QVERIFY(!result.text.contains(QLatin1String("secret")));
}

TREL_TEST(tst_PlayerOptions, QCoreApplication)
#include "tst_PlayerOptions.moc"
