#include "support/TestProgram.h"
#include "system/LoadNotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using trel::player::LoadNotes;

/// What a player leaves to the next one.
class tst_LoadNotes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nothingAfterAnEndInOrder();
    void whatWasLoadedAtASuddenEnd();
    void countsSuddenEndsInARow();
    void eachScreenForItself();
    void doesWithoutAPlace();
    void tellsInPlainText();

private:
    using End = std::optional<LoadNotes::SuddenEnd>;

    /// A player that loads this and ends in the middle.
    void endSuddenly(const QStringList& media, const QString& screen = QStringLiteral("lobby"));
    End formerEnd(const QString& screen = QStringLiteral("lobby")) const
    {
        return LoadNotes(m_store, screen).formerEnd();
    }

    const QString m_store = QStringLiteral("/srv/a.db");
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_LoadNotes::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
}

void tst_LoadNotes::endSuddenly(const QStringList& media, const QString& screen)
{
    const pid_t child = ::fork();
    if (child == 0) {
        LoadNotes notes(m_store, screen);
        for (int deck = 0; deck < media.size(); ++deck) {
            notes.note(deck, media.at(deck));
        }
        ::_exit(9);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 9);
}

void tst_LoadNotes::nothingAfterAnEndInOrder()
{
    QVERIFY(!formerEnd());
    {
        LoadNotes notes(m_store, QStringLiteral("lobby"));
        notes.note(0, QStringLiteral("/a.mp4"));
    }
    QVERIFY(!formerEnd());
    QVERIFY(QDir(m_folder->path()).isEmpty());
}

void tst_LoadNotes::whatWasLoadedAtASuddenEnd()
{
    endSuddenly({QStringLiteral("/a.mp4"), QStringLiteral("/天气.mp4")});
    const End end = formerEnd();
    QVERIFY(end);
    QCOMPARE(end->loaded, QStringList({QStringLiteral("/a.mp4"), QStringLiteral("/天气.mp4")}));
    QCOMPARE(end->times, 1);
    // That one has ended in order.
    QVERIFY(!formerEnd());
    const QString longer = QLatin1Char('/') + QString(5000, QLatin1Char('x'));
    endSuddenly({{}, longer});
    const QStringList loaded = formerEnd()->loaded;
    QCOMPARE(loaded.size(), 1);
    QVERIFY(longer.startsWith(loaded.first()) && loaded.first().size() > 500);
}

void tst_LoadNotes::countsSuddenEndsInARow()
{
    for (int turn = 0; turn < 3; ++turn) {
        endSuddenly({QStringLiteral("/a.mp4")});
    }
    QCOMPARE(formerEnd()->times, 3);
    endSuddenly({QStringLiteral("/a.mp4")});
    QCOMPARE(formerEnd()->times, 1);
}

void tst_LoadNotes::eachScreenForItself()
{
    endSuddenly({QStringLiteral("/a.mp4")});
    QVERIFY(!formerEnd(QStringLiteral("bar")));
    QVERIFY(formerEnd());
}

void tst_LoadNotes::doesWithoutAPlace()
{
    m_folder->remove();
    LoadNotes notes(m_store, QStringLiteral("lobby"));
    QVERIFY(!notes.formerEnd());
    notes.note(0, QStringLiteral("/a.mp4"));
}

void tst_LoadNotes::tellsInPlainText()
{
    LoadNotes::SuddenEnd end;
    QCOMPARE(LoadNotes::words(end), QStringLiteral("the player before this one ended without "
                                                   "notice; it had loaded nothing"));
    end.loaded = QStringList{QStringLiteral("/a\x1b.mp4"), QStringLiteral("/b.mp4")};
    end.times = 4;
    const QString words = LoadNotes::words(end);
    QVERIFY2(words.contains(QStringLiteral("4 times in a row")), qPrintable(words));
    QVERIFY2(words.endsWith(QStringLiteral(" and \"/b.mp4\"")), qPrintable(words));
    QVERIFY(!words.contains(QChar(0x1b)));
    endSuddenly({QStringLiteral("rtsp://somebody:secret-word@host/live")});
    QVERIFY(!formerEnd()->loaded.first().contains(QStringLiteral("secret-word")));
}

TREL_TEST(tst_LoadNotes, QCoreApplication)
#include "tst_LoadNotes.moc"
