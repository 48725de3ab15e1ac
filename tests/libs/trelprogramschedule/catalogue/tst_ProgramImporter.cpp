#include "catalogue/ProgramImporter.h"
#include "faults/FaultWords.h"
#include "support/MediaFiles.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <sys/stat.h>

using namespace trel::mediadispatch;

namespace {

QString kindName(ProgramKind kind)
{
    switch (kind) {
    case ProgramKind::Video:
        return QStringLiteral("video");
    case ProgramKind::Audio:
        return QStringLiteral("audio");
    case ProgramKind::Image:
        return QStringLiteral("image");
    case ProgramKind::Live:
        return QStringLiteral("live");
    case ProgramKind::Other:
        break;
    }
    return QStringLiteral("other");
}

QStringList names(const ImportScan& scan)
{
    QStringList list;
    for (const MediaSource& source : scan.sources) {
        list.append(source.name);
    }
    return list;
}

/// The files that were refused, by name, each with the first words of the reason.
QStringList refusals(const ImportScan& scan)
{
    QStringList list;
    for (const ImportRefusal& refusal : scan.refusals) {
        list.append(QFileInfo(refusal.path).fileName() + QStringLiteral(": ") +
                    englishSentence(refusal.fault));
    }
    return list;
}

/// Three files and two folders, one of which is empty.
void makeTree(const QString& path)
{
    const QDir dir(path);
    QVERIFY(dir.mkpath(QStringLiteral("a")));
    QVERIFY(dir.mkpath(QStringLiteral("c")));
    for (const char* name : {"a.wav", "b.wav", "a/x.wav"}) {
        QVERIFY(media::makeWav(dir.filePath(QLatin1String(name)), 100));
    }
}

} // namespace

/// Files, folders and addresses on their way into the catalogue.
class tst_ProgramImporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void kindAndLength_data();
    void kindAndLength();
    void names_data();
    void names();
    void foldersGoDeepAndByName();
    void linksThatLeadBackUp();
    void samePathTwice();
    void refusedFiles_data();
    void refusedFiles();
    void brokenMediaInAFolderIsNamed();
    void pipesAreNotWaitedFor();
    void liveAddresses_data();
    void liveAddresses();
    void refusedAddresses_data();
    void refusedAddresses();
    void relativePathsAndFileAddresses();
    void progressAndCancel();
    void contentsComeWithTheSources();
    void cancelledWhileContentIsRead();
    void searchTellsEveryEntry();
    void searchIsCancelledAtAnyEntry();
    void runsOnOtherThreads();

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

void tst_ProgramImporter::kindAndLength_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("length");
    const auto row = [this](const QString& name, bool made, const QString& kind, double length) {
        QVERIFY2(made, qPrintable(name));
        QTest::newRow(qPrintable(name)) << path(name) << kind << length;
    };
    const auto audio = QStringLiteral("audio");
    const auto video = QStringLiteral("video");
    const auto image = QStringLiteral("image");
    row(QStringLiteral("second.wav"), media::makeWav(path(QStringLiteral("second.wav")), 1000),
        audio, 1000.0);
    row(QStringLiteral("odd.wav"), media::makeWav(path(QStringLiteral("odd.wav")), 12345), audio,
        12345.0);
    row(QStringLiteral("film.avi"), media::makeVideo(path(QStringLiteral("film.avi")), 50, 25),
        video, 2000.0);
    row(QStringLiteral("film.mov"), media::makeVideo(path(QStringLiteral("film.mov")), 15, 10),
        video, 1500.0);
    row(QStringLiteral("song.mp3"), media::makeMp3(path(QStringLiteral("song.mp3")), 100), audio,
        media::mp3Length(100));
    row(QStringLiteral("cover.mp3"), media::makeMp3(path(QStringLiteral("cover.mp3")), 80, true),
        audio, media::mp3Length(80));
    row(QStringLiteral("still.png"), media::makeImage(path(QStringLiteral("still.png"))), image,
        0.0);
    row(QStringLiteral("still.jpg"), media::makeImage(path(QStringLiteral("still.jpg"))), image,
        0.0);
    // Larger than what is looked at first, and than all that is looked at.
    row(QStringLiteral("photograph.jpg"),
        media::makePhotograph(path(QStringLiteral("photograph.jpg")), 320), image, 0.0);
    row(QStringLiteral("large.jpg"), media::makePhotograph(path(QStringLiteral("large.jpg")), 1600),
        image, 0.0);
    row(QStringLiteral("still.bmp"), media::makeImage(path(QStringLiteral("still.bmp"))), image,
        0.0);
    row(QStringLiteral("take%02d.png"), media::makeImage(path(QStringLiteral("take%02d.png"))),
        image, 0.0);
    // What a file is stands in it, not in its name.
    QVERIFY(QFile::copy(path(QStringLiteral("film.avi")), path(QStringLiteral("film"))));
    row(QStringLiteral("film"), true, video, 2000.0);
    QVERIFY(QFile::copy(path(QStringLiteral("second.wav")), path(QStringLiteral("second.mp4"))));
    row(QStringLiteral("second.mp4"), true, audio, 1000.0);
}

void tst_ProgramImporter::kindAndLength()
{
    QFETCH(QString, file);
    QFETCH(double, length);
    const ImportScan scan = scanMedia({file});
    QCOMPARE(refusals(scan), QStringList());
    QCOMPARE(scan.sources.size(), std::size_t(1));
    QTEST(kindName(scan.sources[0].kind), "kind");
    QVERIFY2(qAbs(scan.sources[0].durationMs - length) < 0.05,
             qPrintable(QString::number(scan.sources[0].durationMs)));
    QCOMPARE(scan.sources[0].path, file);
}

void tst_ProgramImporter::names_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("one.wav") << QStringLiteral("one");
    QTest::newRow("dots") << QStringLiteral("one.two.three.wav") << QStringLiteral("one.two.three");
    QTest::newRow("CJK") << QStringLiteral("新闻 节目①.wav") << QStringLiteral("新闻 节目①");
    QTest::newRow("colon") << QStringLiteral("http:one.wav") << QStringLiteral("http:one");
    QTest::newRow("pipe") << QStringLiteral("a|b.wav") << QStringLiteral("a|b");
    QTest::newRow("capitals") << QStringLiteral("LOUD.WAV") << QStringLiteral("LOUD");
    QTest::newRow("suffix only") << QStringLiteral(".wav") << QStringLiteral(".wav");
    QTest::newRow("percent") << QStringLiteral("50%25.wav") << QStringLiteral("50%25");
}

void tst_ProgramImporter::names()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    const QTemporaryDir folder;
    QVERIFY(media::makeWav(folder.filePath(file), 100));
    QCOMPARE(::names(scanMedia({folder.filePath(file)})), QStringList{name});
}

void tst_ProgramImporter::foldersGoDeepAndByName()
{
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(dir.mkpath(QStringLiteral("b/deep/deeper")));
    QVERIFY(dir.mkpath(QStringLiteral("empty")));
    for (const char* name :
         {"c.wav", "a.wav", "B.wav", "b/deep/deeper/x.wav", "b/z.wav", "b/Y.wav", "d.wav"}) {
        QVERIFY(media::makeWav(dir.filePath(QLatin1String(name)), 100));
    }
    QVERIFY(media::makeText(dir.filePath(QStringLiteral("readme.txt"))));
    QVERIFY(media::makeText(dir.filePath(QStringLiteral("readme"))));
    QVERIFY(media::makeText(dir.filePath(QStringLiteral("c.srt"))));
    QVERIFY(media::makeImage(dir.filePath(QStringLiteral("b/poster.png"))));
    const ImportScan scan = scanMedia({folder.path()});
    QCOMPARE(refusals(scan), QStringList());
    QCOMPARE(::names(scan).join(QLatin1Char(' ')), QStringLiteral("a x poster Y z B c d"));
    QVERIFY(!scan.cancelled);
    for (const MediaSource& source : scan.sources) {
        QVERIFY(QFileInfo(source.path).isAbsolute());
        QVERIFY(QFileInfo::exists(source.path));
    }
}

void tst_ProgramImporter::linksThatLeadBackUp()
{
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(dir.mkpath(QStringLiteral("inner")));
    QVERIFY(media::makeWav(dir.filePath(QStringLiteral("inner/one.wav")), 100));
    QVERIFY(QFile::link(folder.path(), dir.filePath(QStringLiteral("inner/up"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("inner")), dir.filePath(QStringLiteral("in"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")),
                        dir.filePath(QStringLiteral("loose.wav"))));
    const ImportScan scan = scanMedia({folder.path()});
    QCOMPARE(::names(scan), QStringList{QStringLiteral("one")});
}

void tst_ProgramImporter::samePathTwice()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("one.wav"));
    QVERIFY(media::makeWav(file, 100));
    const ImportScan scan =
        scanMedia({file, folder.path(), folder.path() + QStringLiteral("/./one.wav")});
    QCOMPARE(scan.sources.size(), std::size_t(1));
}

void tst_ProgramImporter::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QVERIFY(media::makeText(path(QStringLiteral("text.txt"))));
    QVERIFY(media::makeText(path(QStringLiteral("text.mp4"))));
    QVERIFY(media::makeText(path(QStringLiteral("text.png"))));
    QVERIFY(media::makeText(path(QStringLiteral("text.mp3"))));
    QFile empty(path(QStringLiteral("empty.wav")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    QVERIFY(media::makeWav(path(QStringLiteral("silent.wav")), 0));
    QVERIFY(media::makeVideo(path(QStringLiteral("cut.mov")), 50, 25));
    QVERIFY(QFile::resize(path(QStringLiteral("cut.mov")), 20000));
    QTest::newRow("missing") << QStringLiteral("no.wav")
                             << QStringLiteral("There is no such file.");
    QTest::newRow("empty") << QStringLiteral("empty.wav") << QStringLiteral("It is empty.");
    QTest::newRow("text") << QStringLiteral("text.txt")
                          << QStringLiteral("It is not a media file, or it is damaged.");
    QTest::newRow("text as film") << QStringLiteral("text.mp4")
                                  << QStringLiteral("It is not a media file, or it is damaged.");
    QTest::newRow("cut short") << QStringLiteral("cut.mov")
                               << QStringLiteral("It is not a media file, or it is damaged.");
    QTest::newRow("text as picture") << QStringLiteral("text.png")
                                     << QStringLiteral("It is not a media file, or it is damaged.");
    QTest::newRow("text as sound") << QStringLiteral("text.mp3") << QString();
    QTest::newRow("no length") << QStringLiteral("silent.wav")
                               << QStringLiteral("Its length cannot be read.");
}

void tst_ProgramImporter::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const ImportScan scan = scanMedia({path(name)});
    QVERIFY(scan.sources.empty());
    QCOMPARE(scan.refusals.size(), std::size_t(1));
    QCOMPARE(scan.refusals[0].path, path(name));
    if (!reason.isEmpty()) {
        QCOMPARE(englishSentence(scan.refusals[0].fault), reason);
    }
    QVERIFY(englishSentence(scan.refusals[0].fault).endsWith(QLatin1Char('.')));
}

void tst_ProgramImporter::brokenMediaInAFolderIsNamed()
{
    const QTemporaryDir folder;
    QVERIFY(media::makeText(folder.filePath(QStringLiteral("broken.MP4"))));
    QVERIFY(media::makeText(folder.filePath(QStringLiteral("notes.txt"))));
    QVERIFY(media::makeWav(folder.filePath(QStringLiteral("one.wav")), 100));
    const ImportScan scan = scanMedia({folder.path()});
    QCOMPARE(::names(scan), QStringList{QStringLiteral("one")});
    QCOMPARE(refusals(scan),
             QStringList{QStringLiteral("broken.MP4: It is not a media file, or it is damaged.")});
}

void tst_ProgramImporter::pipesAreNotWaitedFor()
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(refusals(scanMedia({pipe})),
             QStringList{QStringLiteral("pipe.wav: It is not a file.")});
}

void tst_ProgramImporter::liveAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    for (const char* address :
         {"rtsp://camera/1", "rtmp://host/app/stream", "udp://@239.0.0.1:1234", "rtp://239.0.0.1:5",
          "srt://host:9000?mode=caller", "http://host/live/index.m3u8", "https://host:8000/stream",
          "RTSP://camera/节目", "https://host/a.mpd?size=%20x"}) {
        QTest::newRow(address) << QString::fromUtf8(address) << QString::fromUtf8(address);
    }
    QTest::newRow("password") << QStringLiteral("rtsp://user:secret@camera/1")
                              << QStringLiteral("rtsp://user@camera/1");
    QTest::newRow("token") << QStringLiteral("https://host/a.mpd?token=%20x")
                           << QStringLiteral("https://host/a.mpd?token=***");
}

void tst_ProgramImporter::liveAddresses()
{
    QFETCH(QString, address);
    const ImportScan scan = scanMedia({address});
    QCOMPARE(refusals(scan), QStringList());
    QCOMPARE(scan.sources.size(), std::size_t(1));
    QTEST(scan.sources[0].name, "name");
    QCOMPARE(scan.sources[0].path, address);
    QCOMPARE(kindName(scan.sources[0].kind), QStringLiteral("live"));
    QCOMPARE(scan.sources[0].durationMs, 0.0);
}

void tst_ProgramImporter::refusedAddresses_data()
{
    QTest::addColumn<QString>("address");
    for (const char* address : {"http://host/film.mp4", "https://host/a/picture.PNG?x=1",
                                "mailto://somebody", "rtsp://", "ftp://host/film.mp4"}) {
        QTest::newRow(address) << QString::fromUtf8(address);
    }
}

void tst_ProgramImporter::refusedAddresses()
{
    QFETCH(QString, address);
    const ImportScan scan = scanMedia({address});
    QVERIFY(scan.sources.empty());
    QCOMPARE(scan.refusals.size(), std::size_t(1));
    QCOMPARE(scan.refusals[0].path, address);
    QVERIFY(scan.refusals[0].fault);
}

void tst_ProgramImporter::relativePathsAndFileAddresses()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("a b.wav"));
    QVERIFY(media::makeWav(file, 100));
    QCOMPARE(scanMedia({QDir::current().relativeFilePath(file)}).sources.at(0).path, file);
    const QString address = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
    QCOMPARE(scanMedia({address}).sources.at(0).path, file);
    const ImportScan nothing = scanMedia({QString()});
    QVERIFY(nothing.sources.empty());
}

void tst_ProgramImporter::progressAndCancel()
{
    const QTemporaryDir folder;
    for (int number = 0; number < 4; ++number) {
        QVERIFY(media::makeWav(folder.filePath(QStringLiteral("%1.wav").arg(number)), 100));
    }
    QStringList calls;
    const auto report = [&calls](int stopAt) {
        return [&calls, stopAt](int done, int total, const QString& path) {
            calls.append(
                QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(QFileInfo(path).fileName()));
            return done != stopAt;
        };
    };
    QVERIFY(!scanMedia({folder.path()}, report(-1)).cancelled);
    QCOMPARE(calls.join(QLatin1Char(';')),
             QStringLiteral("0/4 0.wav;1/4 1.wav;2/4 2.wav;3/4 3.wav"));
    calls.clear();
    const ImportScan stopped = scanMedia({folder.path()}, report(2));
    QVERIFY(stopped.cancelled);
    QCOMPARE(stopped.sources.size(), std::size_t(2));
    QCOMPARE(calls.size(), 3);
}

void tst_ProgramImporter::contentsComeWithTheSources()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("one.wav"));
    QVERIFY(media::makeWav(file, 100));
    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QByteArray hash =
        QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256).toHex();
    const QStringList paths = {file, QStringLiteral("rtsp://camera/1")};
    const ImportScan scan = scanMedia(paths);
    QCOMPARE(scan.sources.size(), std::size_t(2));
    QCOMPARE(scan.sources[0].content.size, QFileInfo(file).size());
    QCOMPARE(scan.sources[0].content.sha256, hash);
    QVERIFY(!scan.sources[1].content.isKnown());

    // What is known of another path does not count.
    ProgramContent known = scan.sources[0].content;
    known.sha256 = QByteArray(64, 'a');
    QCOMPARE(scanMedia(paths, {}, {}, {}, {{file, known}}).sources[0].content.sha256, known.sha256);
    QCOMPARE(
        scanMedia(paths, {}, {}, {}, {{file + QLatin1Char('x'), known}}).sources[0].content.sha256,
        hash);
}

void tst_ProgramImporter::cancelledWhileContentIsRead()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("one.wav"));
    QVERIFY(media::makeWav(file, 100));
    constexpr int parts = 4;
    QFile large(file);
    QVERIFY(large.open(QIODevice::Append));
    QCOMPARE(large.write(QByteArray(parts * 1024 * 1024, 'a')), qint64(parts) * 1024 * 1024);
    large.close();
    // How often is asked before the bytes are read is a matter of time.
    int asked = 0;
    bool wasCancelled = true;
    for (int last = 1; wasCancelled; ++last) {
        asked = 0;
        wasCancelled = scanMedia({file}, {}, {}, [&] { return ++asked >= last; }).cancelled;
        QCOMPARE(wasCancelled, asked >= last);
    }
    QVERIFY2(asked > parts, qPrintable(QString::number(asked)));
}

void tst_ProgramImporter::searchTellsEveryEntry()
{
    const QTemporaryDir folder;
    makeTree(folder.path());
    QStringList found;
    bool hasReading = false;
    const auto progress = [&hasReading](int, int, const QString&) { return hasReading = true; };
    const auto search = [&](int count) {
        found.append(QString::number(count));
        return !hasReading;
    };
    const QString file = folder.filePath(QStringLiteral("b.wav"));

    const ImportScan scan = scanMedia(
        {file, folder.path(), QStringLiteral("rtsp://camera/1"), folder.path()}, progress, search);

    QCOMPARE(::names(scan).join(QLatin1Char(' ')), QStringLiteral("b x a rtsp://camera/1"));
    QVERIFY(hasReading);
    QCOMPARE(found.first(), QStringLiteral("0"));
    QCOMPARE(found.last(), QStringLiteral("4"));
    // The four that are named, five entries, and both folders before their own entries.
    QCOMPARE(found.size(), 4 + 5 + 2);
}

void tst_ProgramImporter::searchIsCancelledAtAnyEntry()
{
    const QTemporaryDir folder;
    makeTree(folder.path());
    const QStringList paths = {folder.path(), QStringLiteral("rtsp://camera/1")};
    int all = 0;
    scanMedia(paths, {}, [&all](int) { return ++all > 0; });
    QCOMPARE(all, 2 + 5 + 2);

    for (int last = 1; last <= all; ++last) {
        int calls = 0;
        bool hasReading = false;
        const ImportScan scan = scanMedia(
            paths, [&hasReading](int, int, const QString&) { return hasReading = true; },
            [&calls, last](int) { return ++calls < last; });
        QVERIFY(scan.cancelled);
        QVERIFY(scan.sources.empty());
        QVERIFY(scan.refusals.empty());
        QVERIFY(!hasReading);
        QCOMPARE(calls, last);
    }
}

void tst_ProgramImporter::runsOnOtherThreads()
{
    const QTemporaryDir folder;
    for (int number = 0; number < 20; ++number) {
        QVERIFY(media::makeWav(folder.filePath(QStringLiteral("%1.wav").arg(number)), 100));
    }
    std::vector<ImportScan> scans(3);
    std::vector<std::thread> threads;
    threads.reserve(scans.size());
    for (ImportScan& scan : scans) {
        threads.emplace_back([&scan, &folder] { scan = scanMedia({folder.path()}); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const ImportScan& scan : scans) {
        QCOMPARE(scan.sources.size(), std::size_t(20));
    }
}

TREL_TEST(tst_ProgramImporter, QCoreApplication)
#include "tst_ProgramImporter.moc"
