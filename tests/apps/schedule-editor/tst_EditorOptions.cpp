#include "EditorOptions.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QtTest>

using namespace trel::desktop;

using Next = EditorOptionsResult::Next;

class tst_EditorOptions : public QObject
{
    Q_OBJECT

private slots:
    void nothingStartsOnTheUsersOwnSchedule();
    void everyOptionIsRead();
    void aDatabaseIsOpenedAndNotImported();
    void onlyOneDatabaseIsOpened();
    void helpNamesEveryOption();
    void theVersionIsTold();
    void aServerIsAPlaceToo();
    void misuse_data();
    void misuse();

private:
    /// A file with the first bytes of a database, or with others.
    QString file(const char* name, const QByteArray& contents) const
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
                   ? path
                   : QString();
    }
    QByteArray head() const { return QByteArray("SQLite format 3\0and more", 24); }

    QTemporaryDir m_folder;

    static EditorOptionsResult read(const QStringList& arguments)
    {
        return readEditorOptions(QStringList{QStringLiteral("schedule-editor")} + arguments);
    }
};

void tst_EditorOptions::nothingStartsOnTheUsersOwnSchedule()
{
    const EditorOptionsResult result = read({});

    QCOMPARE(result.next, Next::Start);
    QVERIFY(result.options.database.isEmpty());
    QVERIFY(result.options.demonstration.isEmpty());
    QVERIFY(result.options.screenshot.isEmpty());
    QVERIFY(!result.options.edit);
    QVERIFY(result.options.imports.isEmpty());
}

void tst_EditorOptions::everyOptionIsRead()
{
    const EditorOptionsResult result =
        read({QStringLiteral("--database"), QStringLiteral("a.db"), QStringLiteral("--screenshot"),
              QStringLiteral("shot.png"), QStringLiteral("--demonstration=demo"),
              QStringLiteral("--language"), QStringLiteral("en_US"), QStringLiteral("--edit"),
              QStringLiteral("clip.mp4"), QStringLiteral("folder")});

    QCOMPARE(result.next, Next::Start);
    QCOMPARE(result.options.database, QStringLiteral("a.db"));
    QCOMPARE(result.options.screenshot, QStringLiteral("shot.png"));
    QCOMPARE(result.options.demonstration, QStringLiteral("demo"));
    QCOMPARE(result.options.language, QStringLiteral("en_US"));
    QVERIFY(result.options.edit);
    QCOMPARE(result.options.imports,
             QStringList({QStringLiteral("clip.mp4"), QStringLiteral("folder")}));
}

void tst_EditorOptions::aDatabaseIsOpenedAndNotImported()
{
    const QString database = file("a schedule", head());
    const QString text = file("not one.db", "SQLite format 3 is what this text is about.");
    const QString shortOne = file("short.db", head().left(15));

    const EditorOptionsResult result =
        read({text, database, shortOne, m_folder.path(), QStringLiteral("missing.db")});

    QCOMPARE(result.next, Next::Start);
    QCOMPARE(result.options.database, database);
    QCOMPARE(result.options.imports,
             QStringList({text, shortOne, m_folder.path(), QStringLiteral("missing.db")}));
}

void tst_EditorOptions::onlyOneDatabaseIsOpened()
{
    const QString one = file("one.db", head());
    const QString other = file("other.db", head());

    for (const QStringList& files :
         {QStringList{one, other}, QStringList{QStringLiteral("--database"), one, other}}) {
        const EditorOptionsResult result = read(files);
        QCOMPARE(result.next, Next::Misuse);
        QVERIFY2(result.text.contains(QStringLiteral("other.db")), qPrintable(result.text));
    }
}

void tst_EditorOptions::helpNamesEveryOption()
{
    const EditorOptionsResult result = read({QStringLiteral("--help")});

    QCOMPARE(result.next, Next::Done);
    for (const char* option : {"--database", "--demonstration", "--screenshot", "--edit",
                               "--language", "--help", "--version", "DATABASE", "MEDIA"}) {
        QVERIFY2(result.text.contains(QLatin1String(option)), option);
    }
}

void tst_EditorOptions::theVersionIsTold()
{
    const EditorOptionsResult result = read({QStringLiteral("--version")});

    QCOMPARE(result.next, Next::Version);
}

void tst_EditorOptions::aServerIsAPlaceToo()
{
    const QString address = QStringLiteral("postgresql://me@desk:7/a?schedule=North%20hall");
    QCOMPARE(read({QStringLiteral("--database"), address}).options.database, address);
    // In its usual form, and never taken for media.
    const EditorOptionsResult result =
        read({QStringLiteral("POSTGRES://me@desk:7/a?schedule=North%20hall")});
    QCOMPARE(result.options.database, address);
    QVERIFY(result.options.imports.isEmpty());
}

void tst_EditorOptions::misuse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--frob")} << QStringLiteral("frob");
    QTest::newRow("missing value")
        << QStringList{QStringLiteral("--database")} << QStringLiteral("database");
    QTest::newRow("no address") << QStringList{QStringLiteral("--database"),
                                               QStringLiteral("postgresql://desk/a")}
                                << QStringLiteral("has the form postgresql://");
    QTest::newRow("a password") << QStringList{QStringLiteral(
                                       "postgresql://me:secret@desk/a?schedule=b")}
                                << QStringLiteral("passwords belong in a password file");
    QTest::newRow("a password in a second one")
        << QStringList{QStringLiteral("--database"), QStringLiteral("a.db"),
                       QStringLiteral("postgresql://me:secret@desk/a?schedule=b")}
        << QStringLiteral("Only one schedule");
}

void tst_EditorOptions::misuse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const EditorOptionsResult result = read(arguments);

    QCOMPARE(result.next, Next::Misuse);
    QVERIFY2(result.text.contains(named), qPrintable(result.text));
    QVERIFY(!result.text.contains(QStringLiteral("secret")));
}

TREL_TEST(tst_EditorOptions, QCoreApplication)
#include "tst_EditorOptions.moc"
