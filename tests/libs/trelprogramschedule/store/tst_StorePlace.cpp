#include "store/StorePlace.h"
#include "support/TestProgram.h"

#include <QtTest>

using namespace trel::mediadispatch;

Q_DECLARE_METATYPE(StorePlace::Flaw)

/// Paths and addresses of stores.
class tst_StorePlace : public QObject
{
    Q_OBJECT

private slots:
    void pathsStayAsTheyAre_data();
    void pathsStayAsTheyAre();
    void addressesHaveParts();
    void whatMayBeLeftOut();
    void anAddressReadsAsItself_data();
    void anAddressReadsAsItself();
    void flaws_data();
    void flaws();
};

void tst_StorePlace::pathsStayAsTheyAre_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute") << QStringLiteral("/a/b c.db");
    QTest::newRow("relative") << QStringLiteral("b.db");
    QTest::newRow("colon") << QStringLiteral("a:b@c.db");
    QTest::newRow("other scheme") << QStringLiteral("mysql://a:b@c/d");
    QTest::newRow("begins alike") << QStringLiteral("postgresql.db");
    QTest::newRow("empty") << QString();
}

void tst_StorePlace::pathsStayAsTheyAre()
{
    QFETCH(QString, path);
    const StorePlace place(path);
    QVERIFY(!place.isOnServer());
    QCOMPARE(place.flaw(), StorePlace::Flaw::None);
    QCOMPARE(place.text(), path);
}

void tst_StorePlace::addressesHaveParts()
{
    const StorePlace place(
        QStringLiteral("postgresql://me%40home@desk.example:5433/shows?schedule=North%20hall"));
    QVERIFY(place.isOnServer());
    QCOMPARE(place.flaw(), StorePlace::Flaw::None);
    QCOMPARE(place.user(), QStringLiteral("me@home"));
    QCOMPARE(place.host(), QStringLiteral("desk.example"));
    QCOMPARE(place.port(), 5433);
    QCOMPARE(place.database(), QStringLiteral("shows"));
    QCOMPARE(place.schedule(), QStringLiteral("North hall"));
}

void tst_StorePlace::whatMayBeLeftOut()
{
    const StorePlace place(QStringLiteral("PostgreSQL://desk/shows?schedule=a"));
    QCOMPARE(place.flaw(), StorePlace::Flaw::None);
    QVERIFY(place.user().isEmpty());
    QCOMPARE(place.port(), -1);
    QCOMPARE(place.text(), QStringLiteral("postgresql://desk/shows?schedule=a"));
    QCOMPARE(StorePlace(QStringLiteral("postgres://desk/shows?schedule=a")).text(), place.text());
}

void tst_StorePlace::anAddressReadsAsItself_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"a", "North hall", "a&b=c", "50%", "a#b", "a?b", "a+b", "a/b", "it's",
                             "\"quoted\"", "\u5317\u5385", "\u00e9"}) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
}

void tst_StorePlace::anAddressReadsAsItself()
{
    QFETCH(QString, name);
    const StorePlace place(QStringLiteral("postgresql://me@desk:1/shows?schedule=") +
                           QString::fromLatin1(QUrl::toPercentEncoding(name)));
    QCOMPARE(place.flaw(), StorePlace::Flaw::None);
    QCOMPARE(place.schedule(), name);
    const StorePlace again(place.text());
    QCOMPARE(again.flaw(), StorePlace::Flaw::None);
    QCOMPARE(again.schedule(), name);
    QCOMPARE(again.text(), place.text());
}

void tst_StorePlace::flaws_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<StorePlace::Flaw>("flaw");
    const auto row = [](const char* address, StorePlace::Flaw flaw) {
        QTest::newRow(address) << QString::fromLatin1(address) << flaw;
    };
    using Flaw = StorePlace::Flaw;
    row("postgresql://me:secret@desk/shows?schedule=a", Flaw::Password);
    row("postgresql://me:@desk/shows?schedule=a", Flaw::Password);
    row("postgresql://:secret@desk/shows?schedule=a", Flaw::Password);
    row("postgresql://me:se cret@desk/shows", Flaw::Password);
    row("postgresql://desk/shows?schedule=a&password=secret", Flaw::Password);
    row("postgresql://desk/shows?sslPassword=secret&schedule=a", Flaw::Password);
    row("postgresql://me%3Asecret@desk/shows?schedule=a", Flaw::Password);
    row("postgres://me:secret@desk/shows?schedule=a", Flaw::Password);
    row("postgresql:", Flaw::Form);
    row("postgresql:/desk/shows?schedule=a", Flaw::Form);
    row("postgresql:///shows?schedule=a", Flaw::Form);
    row("postgresql://desk?schedule=a", Flaw::Form);
    row("postgresql://desk/?schedule=a", Flaw::Form);
    row("postgresql://desk/shows", Flaw::Form);
    row("postgresql://desk/shows/more?schedule=a", Flaw::Form);
    row("postgresql://desk/shows?schedule=a#b", Flaw::Form);
    row("postgresql://desk/shows?schedule=a&schedule=b", Flaw::Form);
    row("postgresql://desk/shows?schedule=a&sslmode=require", Flaw::Form);
    row("postgresql://desk:0/shows?schedule=a", Flaw::Form);
    row("postgresql://desk:65536/shows?schedule=a", Flaw::Form);
    row("postgresql://desk/sh%00ws?schedule=a", Flaw::Form);
    row("postgresql://desk/shows?schedule=", Flaw::Name);
    row("postgresql://desk/shows?schedule=a%00b", Flaw::Name);
    row("postgresql://desk/shows?schedule=a%E2%80%8Bb", Flaw::Name);
    const QByteArray longest("postgresql://desk/shows?schedule=" +
                             QByteArray(StorePlace::kLongestName, 'a'));
    row(longest.constData(), Flaw::None);
    row((longest + 'a').constData(), Flaw::Name);
}

// Nothing of a faulty address is shown, since there may be a password in it.
void tst_StorePlace::flaws()
{
    QFETCH(QString, address);
    QFETCH(StorePlace::Flaw, flaw);
    const StorePlace place(address);
    QVERIFY(place.isOnServer());
    QCOMPARE(place.flaw(), flaw);
    QCOMPARE(place.text().isEmpty(), flaw != StorePlace::Flaw::None);
}

TREL_TEST(tst_StorePlace, trel::tests::NoApplication)
#include "tst_StorePlace.moc"
