#include "deck/PlayedAddress.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QtTest>

using namespace trel::player;

class tst_PlayedAddress : public QObject
{
    Q_OBJECT

private slots:
    void streams_data();
    void streams();
    void secrets_data();
    void secrets();
};

void tst_PlayedAddress::streams_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isStream");
    QTest::newRow("web") << QStringLiteral("http://host/live") << true;
    QTest::newRow("letters") << QStringLiteral("RTSP://host/live") << true;
    QTest::newRow("multicast") << QStringLiteral("udp://@239.0.0.1:1234") << true;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("path") << QStringLiteral("/media/film.mp4") << false;
    QTest::newRow("list") << QStringLiteral("edl:///media/film.mp4") << false;
    QTest::newRow("list of its parts") << QStringLiteral("concat:http://a|http://b") << false;
    QTest::newRow("device") << QStringLiteral("av://v4l2:/dev/video0") << false;
    QTest::newRow("by way of another") << QStringLiteral("lavf://http://host/live") << false;
    QTest::newRow("no scheme") << QStringLiteral("://host") << false;
}

void tst_PlayedAddress::streams()
{
    QFETCH(QString, address);
    QFETCH(bool, isStream);
    QCOMPARE(isStreamAddress(address), isStream);
}

void tst_PlayedAddress::secrets_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("told");
    const auto row = [](const char* name, const char* words, const char* told) {
        QTest::newRow(name) << QString::fromLatin1(words) << QString::fromLatin1(told);
    };
    row("none", "loading failed", "loading failed");
    row("its own", "Failed to open http://ada:secret@host/live.",
        "Failed to open http://ada@host/live.");
    row("in quotes", "Cannot open 'rtsp://ada:secret@host/live': 401",
        "Cannot open 'rtsp://ada@host/live': 401");
    row("made of it", "mmsh: mmsh://ada:secret@host/live refused",
        "mmsh: mmsh://ada@host/live refused");
    row("sent to", "redirected to https://other/live?token=secret now",
        "redirected to https://other/live?token=*** now");
    row("two", "http://a:secret@b http://c:secret@d", "http://a@b http://c@d");
}

void tst_PlayedAddress::secrets()
{
    QFETCH(QString, words);
    QFETCH(QString, told);
    QCOMPARE(withoutSecrets(words), told);
}

TREL_TEST(tst_PlayedAddress, QCoreApplication)
#include "tst_PlayedAddress.moc"
