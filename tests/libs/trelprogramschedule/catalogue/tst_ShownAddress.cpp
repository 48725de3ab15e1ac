#include "catalogue/ShownAddress.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QtTest>

using namespace trel::mediadispatch;

/// What people see of an address.
class tst_ShownAddress : public QObject
{
    Q_OBJECT

private slots:
    void thePasswordIsLeftOut_data();
    void thePasswordIsLeftOut();
    void secretsInParametersAreHidden_data();
    void secretsInParametersAreHidden();
    void everythingElseStays_data();
    void everythingElseStays();
};

void tst_ShownAddress::thePasswordIsLeftOut_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* name, const char* address, const char* shown) {
        QTest::newRow(name) << QString::fromUtf8(address) << QString::fromUtf8(shown);
    };
    row("plain", "rtsp://user:secret@camera/1", "rtsp://user@camera/1");
    row("port", "rtsp://user:secret@camera:554/1", "rtsp://user@camera:554/1");
    row("no path", "rtsp://user:secret@camera", "rtsp://user@camera");
    row("no user", "rtsp://:secret@camera/1", "rtsp://@camera/1");
    row("no password behind its colon", "rtsp://user:@camera/1", "rtsp://user@camera/1");
    row("capitals", "RTSP://User:Secret@Camera/1", "RTSP://User@Camera/1");
    row("kind that is not played", "ftp://user:secret@host/a", "ftp://user@host/a");
    row("kind with a sign in it", "x-my+rtsp://user:secret@host/a", "x-my+rtsp://user@host/a");
    row("escaped", "rtsp://user:s%40%2Fx@camera/%20a", "rtsp://user@camera/%20a");
    row("letters", "rtsp://用户:密码@摄像机/节目", "rtsp://用户@摄像机/节目");
    row("colons in it", "rtsp://user:a:b@camera/1", "rtsp://user@camera/1");
    row("at sign in it", "rtsp://user:a@b@camera/1", "rtsp://user@camera/1");
    row("at sign in the path", "rtsp://user:a@camera/b@1:c", "rtsp://user@camera/b@1:c");
    row("slash in it", "rtsp://user:a/b@camera/1", "rtsp://user@camera/1");
    row("question mark in it", "rtsp://user:a?b@camera/1", "rtsp://user@camera/1");
    row("question mark in it, before a secret", "rtsp://user:a?b@camera/1&token=s3cr",
        "rtsp://user@camera/1&token=***");
    row("number sign in it", "rtsp://user:#1@camera/1", "rtsp://user@camera/1");
    row("number sign behind figures", "rtsp://user:12#3@camera/1", "rtsp://user@camera/1");
    row("figures", "rtsp://user:1234@camera/1", "rtsp://user@camera/1");
    row("blank in it", "rtsp://user:a b@camera/1", "rtsp://user@camera/1");
    row("address in figures", "rtsp://user:secret@[fe80::1]:554/1", "rtsp://user@[fe80::1]:554/1");
    row("query", "srt://user:secret@host:9000?mode=caller", "srt://user@host:9000?mode=caller");
}

void tst_ShownAddress::thePasswordIsLeftOut()
{
    QFETCH(QString, address);
    QTEST(shownAddress(address), "shown");
}

void tst_ShownAddress::secretsInParametersAreHidden_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* address, const char* shown) {
        QTest::newRow(address) << QString::fromUtf8(address) << QString::fromUtf8(shown);
    };
    row("srt://h:9000?passphrase=s3cr&mode=caller", "srt://h:9000?passphrase=***&mode=caller");
    row("srt://h:9000?mode=caller&PassPhrase=s3cr", "srt://h:9000?mode=caller&PassPhrase=***");
    row("srt://h?p%61ss%70hrase=s3cr", "srt://h?p%61ss%70hrase=***");
    row("srt://h?p%2561ssphrase=s3cr", "srt://h?p%2561ssphrase=***");
    row("srt://h?pass_phrase=s3cr", "srt://h?pass_phrase=***");
    for (const char* name :
         {"pwd", "password", "token", "access_token", "key", "api-key", "secret", "sig",
          "signature", "X-Amz-Signature", "auth", "AUTHORIZATION", "hdnts_hmac", "credential"}) {
        const QByteArray begin = QByteArray("http://h/live?a=1&") + name + '=';
        row((begin + "s3cr").constData(), (begin + "***").constData());
    }
    row("rtmp://user:s3cr@h/app?key=s3cr", "rtmp://user@h/app?key=***");
    row("rtsp://h/a;token=s3cr?b=c", "rtsp://h/a;token=***");
    row("http://h/a#token=s3cr", "http://h/a#token=***");
    row("http://h/a?b=c;key=s3cr;d=e", "http://h/a?b=c;key=***;d=e");
    row("http://h?key=a=b=s3cr", "http://h?key=***");
    row("srt://h?streamid=#!::u=me,key=s3cr", "srt://h?streamid=***");
    row("srt://h?streamid=%23!::u=me%2Ckey%3Ds3cr", "srt://h?streamid=***");
    row("http://h?from=rtsp%3A%2F%2Fme%3As3cr%40camera", "http://h?from=***");
    row("any+kind://h?pwd=s3cr", "any+kind://h?pwd=***");
}

void tst_ShownAddress::secretsInParametersAreHidden()
{
    QFETCH(QString, address);
    QTEST(shownAddress(address), "shown");
    QVERIFY(!shownAddress(address).contains(QLatin1String("s3cr")));
    QCOMPARE(shownAddress(shownAddress(address)), shownAddress(address));
}

void tst_ShownAddress::everythingElseStays_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"",
                             "rtsp://",
                             "rtsp://camera",
                             "rtsp://camera/1",
                             "rtsp://user@camera/1",
                             "rtsp://user@camera:554/a:b",
                             "rtsp://camera:554/live@1",
                             "rtsp://camera:554",
                             "rtsp://camera:port/1",
                             "rtsp://camera/a:b@c",
                             "rtsp://[fe80::1]/a@b",
                             "udp://@239.0.0.1:1234",
                             "srt://host:9000?streamid=a@b",
                             "http://host/%20?a=b:c@d",
                             "rtsp:///a:b@c",
                             "/media/films/one.mp4",
                             "/media/a:b@c.mp4",
                             "/media/rtsp://user:word@x",
                             "a:b@c",
                             "C:/films/a@b.mp4",
                             "srt://host:9000?mode=caller&latency=200",
                             "srt://host?passphrase=",
                             "http://host/token/1",
                             "/media/a?token=b.mp4",
                             "http://host?tok=en"}) {
        QTest::newRow(*text == '\0' ? "nothing" : text) << QString::fromUtf8(text);
    }
}

void tst_ShownAddress::everythingElseStays()
{
    QFETCH(QString, text);
    QCOMPARE(shownAddress(text), text);
}

TREL_TEST(tst_ShownAddress, QCoreApplication)
#include "tst_ShownAddress.moc"
