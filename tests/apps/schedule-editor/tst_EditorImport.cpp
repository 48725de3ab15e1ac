#include "HostFixture.h"
#include "catalogue/ImportJob.h"
#include "support/PromptAnswer.h"
#include "support/TestProgram.h"
#include "trelprogramschedule/catalogue/StoredContents.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <array>

#include <fcntl.h>
#include <sys/stat.h>

using namespace trel::desktop;
using namespace trel::mediadispatch;

/// Importing media in the desktop host: by call, by dropping, with refusals and with a cancel.
class tst_EditorImport : public QObject
{
    Q_OBJECT

private slots:
    void aFolderBecomesPrograms();
    void importingAgainUpdates();
    void contentIsReadOnce();
    void dropping_data();
    void dropping();
    void aDragWithoutFilesIsNotTaken();
    void whatCannotBeTakenIsToldInAPrompt();
    void whatCannotBeTakenIsToldAfterAnotherPrompt();
    void theProgressIsGoneWhenThePromptComes();
    void theProgressDoesNotComeBackOverThePrompt();
    void passwordsOfAddressesAreNotShown_data();
    void passwordsOfAddressesAreNotShown();
    void cancellingTakesNothingIn();
    void aSecondImportWaitsItsTurn();
    void theJobLooksAtFilesOnAnotherThread();
    void aJobThatGoesWhileItRunsEnds();

private:
    static void waitForImport(EditorWindow& window, const std::function<void()>& begin)
    {
        QSignalSpy ended(&window, &EditorWindow::importEnded);
        QVERIFY(ended.isValid());
        begin();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    }
};

void tst_EditorImport::aFolderBecomesPrograms()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    const QString media = fixture.copyMedia(QStringLiteral("media"));
    const PromptAnswer nothing;

    waitForImport(fixture.window, [&] { fixture.window.importMedia({media}); });

    QCOMPARE(fixture.manager.getPrograms().size(), std::size_t(8));
    QCOMPARE(fixture.window.statusBar()->currentMessage(),
             QStringLiteral("Imported: 8 new, 0 updated."));
    QVERIFY(fixture.window.findChild<QProgressDialog*>() == nullptr ||
            !fixture.window.findChild<QProgressDialog*>()->isVisible());
}

void tst_EditorImport::importingAgainUpdates()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    const QString media = fixture.copyMedia(QStringLiteral("media"));
    waitForImport(fixture.window, [&] { fixture.window.importMedia({media}); });
    waitForImport(fixture.window, [&] { fixture.window.importMedia({media}); });

    QCOMPARE(fixture.window.statusBar()->currentMessage(),
             QStringLiteral("Imported: 0 new, 8 updated."));
}

// A file with size and time of change of before has the hash of before: nobody has read it.
void tst_EditorImport::contentIsReadOnce()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    const QString file =
        fixture.copyMedia(QStringLiteral("media")) + QStringLiteral("/Opening.mp4");
    const auto import = [&] {
        waitForImport(fixture.window, [&] { fixture.window.importMedia({file}); });
        return storedFileContents()[file];
    };
    const ProgramContent first = import();
    QVERIFY(first.isKnown());
    QCOMPARE(first.size, QFileInfo(file).size());

    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    QFile changed(file);
    QVERIFY(changed.open(QIODevice::ReadWrite) && changed.seek(first.size - 1));
    QVERIFY(changed.putChar('x'));
    changed.close();
    const std::array<timespec, 2> times = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times.data(), 0), 0);
    QCOMPARE(import().sha256, first.sha256);

    const std::array<timespec, 2> later = {before.st_atim, {before.st_mtim.tv_sec + 1, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later.data(), 0), 0);
    const ProgramContent last = import();
    QVERIFY(last.isKnown());
    QVERIFY(last.sha256 != first.sha256);
}

void tst_EditorImport::dropping_data()
{
    QTest::addColumn<bool>("onEditor");

    QTest::newRow("on the window") << false;
    QTest::newRow("on the editor") << true;
}

void tst_EditorImport::dropping()
{
    QFETCH(bool, onEditor);
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    QWidget* target = onEditor ? static_cast<QWidget*>(fixture.editor.get()) : &fixture.window;
    const QString media = fixture.copyMedia(QStringLiteral("media"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(media + QStringLiteral("/Opening.mp4")),
                  QUrl::fromLocalFile(media + QStringLiteral("/Lunch menu.png"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);

    waitForImport(fixture.window, [&] {
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QCoreApplication::sendEvent(target, &drop);
    });

    const std::map<int, ProgramIten> programs = fixture.manager.getPrograms();
    QCOMPARE(programs.size(), std::size_t(2));
    QCOMPARE(programs.at(1).progName, std::string("Opening"));
    QCOMPARE(programs.at(1).durationMs, 12000.0);
    QVERIFY(programs.at(2).kind == ProgramKind::Image);
}

void tst_EditorImport::aDragWithoutFilesIsNotTaken()
{
    HostFixture fixture;
    QMimeData data;
    data.setText(QStringLiteral("some words"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();

    QCoreApplication::sendEvent(&fixture.window, &enter);

    QVERIFY(!enter.isAccepted());
}

void tst_EditorImport::whatCannotBeTakenIsToldInAPrompt()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    const QString media = fixture.copyMedia(QStringLiteral("media"));
    PromptAnswer answer(1);

    waitForImport(fixture.window, [&] {
        fixture.window.importMedia(
            {media + QStringLiteral("/Opening.mp4"), media + QStringLiteral("/nothing.mp4")});
    });

    QCOMPARE(fixture.manager.getPrograms().size(), std::size_t(1));
    QCOMPARE(answer.count(), 1);
    QVERIFY2(answer.texts().at(0).contains(QStringLiteral("nothing.mp4")),
             qPrintable(answer.texts().at(0)));
}

void tst_EditorImport::whatCannotBeTakenIsToldAfterAnotherPrompt()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    fixture.window.show();
    QSignalSpy ended(&fixture.window, &EditorWindow::importEnded);
    QStringList told;
    QTimer reader;
    reader.callOnTimeout([&] {
        auto* const prompt = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The first prompt stands until the import is through.
        if (prompt && !ended.isEmpty()) {
            told.append(prompt->findChild<QLabel*>(QStringLiteral("dialogTipLabel"))->text());
            prompt->reject();
        }
    });
    reader.start(1);
    QTimer::singleShot(0, &fixture.window, [&] {
        fixture.window.importMedia({fixture.folder.filePath(QStringLiteral("gone.mp4"))});
    });
    fixture.window.tell(QStringLiteral("First"));
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(told.first(), QStringLiteral("First"));
    QVERIFY(told.last().contains(QStringLiteral("gone.mp4")));
}

void tst_EditorImport::theProgressIsGoneWhenThePromptComes()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    bool isSeen = false;
    bool isAlone = false;
    waitForImport(fixture.window, [&] {
        fixture.window.importMedia({fixture.folder.filePath(QStringLiteral("nothing.mp4"))});
        const QPointer<QWidget> progress =
            fixture.window.findChild<QWidget*>(QStringLiteral("importProgress"));
        progress->show();
        auto* look = new QTimer(&fixture.window);
        connect(look, &QTimer::timeout, look, [&isSeen, &isAlone, look, progress] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != progress) {
                isSeen = true;
                isAlone = progress.isNull() || !progress->isVisible();
                look->stop();
                modal->close();
            }
        });
        look->start(1);
    });
    QTRY_VERIFY(isSeen);
    QVERIFY(isAlone);
}

/// The toolkit shows the progress of what takes long by a timer, and so it might while the prompt
/// stands.
void tst_EditorImport::theProgressDoesNotComeBackOverThePrompt()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    fixture.window.show();
    bool hasRung = false;
    bool isBack = false;
    waitForImport(fixture.window, [&] {
        fixture.window.importMedia({fixture.folder.filePath(QStringLiteral("nothing.mp4"))});
        const QPointer<QProgressDialog> progress = fixture.window.findChild<QProgressDialog*>();
        auto* const timer = progress->findChild<QTimer*>();
        QVERIFY(timer != nullptr);
        auto* look = new QTimer(&fixture.window);
        connect(look, &QTimer::timeout, look, [&hasRung, &isBack, look, progress, timer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == progress || hasRung) {
                return;
            }
            look->stop();
            timer->setInterval(0);
            timer->start();
            QTRY_VERIFY(!timer->isActive());
            hasRung = true;
            isBack = progress->isVisible();
            modal->close();
        });
        look->start(1);
    });
    QTRY_VERIFY(hasRung);
    QVERIFY(!isBack);
}

void tst_EditorImport::passwordsOfAddressesAreNotShown_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("prompts");

    QTest::newRow("taken") << "rtsp://user:secret@camera"
                           << "user@camera"
                           << "rtsp://user@camera" << QStringList();
    QTest::newRow("refused") << "tape://user:secret@host"
                             << "user@host" << QString()
                             << QStringList{QStringLiteral(
                                    "Some files could not be imported:\n"
                                    "tape://user@host: Addresses of this kind cannot be played.")};
    // The last part of an address says nothing; of a very long one its beginning is told.
    QTest::newRow("refused, with a path")
        << "tape://studio/4"
        << "4" << QString()
        << QStringList{QStringLiteral("Some files could not be imported:\n"
                                      "tape://studio/4: Addresses of this kind cannot be "
                                      "played.")};
    const QString path(2000, QLatin1Char('x'));
    QTest::newRow("refused, very long")
        << QString(QStringLiteral("tape://studio/") + path) << path << QString()
        << QStringList{QStringLiteral("Some files could not be imported:\ntape://studio/") +
                       path.left(186) +
                       QStringLiteral("…: Addresses of this kind cannot be played.")};
}

void tst_EditorImport::passwordsOfAddressesAreNotShown()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QStringList, prompts);
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    PromptAnswer answer;
    if (!prompts.isEmpty()) {
        answer.expect(1);
    }
    QString progress;
    connect(&fixture.window, &EditorWindow::importEnded, this,
            [&] { progress = fixture.window.findChild<QProgressDialog*>()->labelText(); });

    waitForImport(fixture.window, [&] { fixture.window.importMedia({address}); });

    QTEST(progress, "progress");
    QCOMPARE(answer.texts(), prompts);
    const std::map<int, ProgramIten> programs = fixture.manager.getPrograms();
    QCOMPARE(programs.size(), std::size_t(name.isEmpty() ? 0 : 1));
    if (!name.isEmpty()) {
        QCOMPARE(QString::fromStdString(programs.at(1).progName), name);
        QCOMPARE(QString::fromStdString(programs.at(1).mediaPath), address);
    }
}

void tst_EditorImport::cancellingTakesNothingIn()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    QStringList folders;
    for (int i = 0; i < 40; ++i) {
        folders.append(fixture.copyMedia(QStringLiteral("media%1").arg(i)));
    }

    waitForImport(fixture.window, [&] {
        fixture.window.importMedia(folders);
        auto* progress =
            fixture.window.findChild<QProgressDialog*>(QStringLiteral("importProgress"));
        QVERIFY(progress != nullptr);
        progress->findChild<QPushButton*>()->click();
    });

    QVERIFY(fixture.manager.getPrograms().empty());
    QVERIFY(fixture.window.statusBar()->currentMessage().contains(QStringLiteral("canceled")));
}

void tst_EditorImport::aSecondImportWaitsItsTurn()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database);
    const QString media = fixture.copyMedia(QStringLiteral("media"));

    waitForImport(fixture.window, [&] {
        fixture.window.importMedia({media + QStringLiteral("/Opening.mp4")});
        fixture.window.importMedia({media + QStringLiteral("/Weather.mp4")});
    });

    QCOMPARE(fixture.manager.getPrograms().size(), std::size_t(1));
}

void tst_EditorImport::theJobLooksAtFilesOnAnotherThread()
{
    HostFixture fixture;
    const QString media = fixture.copyMedia(QStringLiteral("media"));
    ImportJob job({media});
    QThread* looking = nullptr;
    connect(
        &job, &ImportJob::progressed, &job, [&looking] { looking = QThread::currentThread(); },
        Qt::DirectConnection);
    QSignalSpy finished(&job, &ImportJob::finished);
    QVERIFY(finished.isValid());

    job.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);

    QVERIFY(looking != nullptr && looking != QThread::currentThread());
    QCOMPARE(job.scan().sources.size(), std::size_t(8));
}

void tst_EditorImport::aJobThatGoesWhileItRunsEnds()
{
    HostFixture fixture;
    QStringList folders;
    for (int i = 0; i < 20; ++i) {
        folders.append(fixture.copyMedia(QStringLiteral("media%1").arg(i)));
    }
    int looked = 0;
    {
        ImportJob job(folders);
        connect(
            &job, &ImportJob::progressed, &job, [&looked] { ++looked; }, Qt::DirectConnection);
        job.start();
    }
    QVERIFY(looked < 160);
}

TREL_TEST(tst_EditorImport, QApplication)
#include "tst_EditorImport.moc"
