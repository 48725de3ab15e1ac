#include "catalogue/MediaDrop.h"

#include "HostFixture.h"
#include "catalogue/DroppedMedia.h"
#include "catalogue/MediaFilters.h"
#include "catalogue/ProgramDrag.h"
#include "support/TestProgram.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>

using namespace trel::desktop;
using namespace trel::mediadispatch;

/// What is said while something is dragged over the windows, and what is offered for import.
class tst_MediaDrop : public QObject
{
    Q_OBJECT

private slots:
    void whatIsTakenIsSaid_data();
    void whatIsTakenIsSaid();
    void theWordsGoWithTheDrag();
    void programsOfTheCatalogueAreNotImported();
    void filtersNameTheKinds();

private:
    /// Whether it could be dropped there.
    static bool enter(QWidget& window, const QMimeData& data)
    {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(&window, &event);
        if (!event.isAccepted()) {
            return false;
        }
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        return move.isAccepted();
    }
    static QLabel* words(const QWidget& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("dropWords"));
    }
};

void tst_MediaDrop::whatIsTakenIsSaid_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("isTaken");
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/srv/a.mp4"));
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/srv/gone/"));
    const QUrl feed(QStringLiteral("rtsp://user:secret@camera/1"));
    const QUrl letter(QStringLiteral("mailto:ada@example.org"));
    const auto row = [](const char* name, const QList<QUrl>& urls, const char* told, bool isTaken) {
        QTest::newRow(name) << urls << QString::fromUtf8(told) << isTaken;
    };
    row("a file", {file}, "Import 1 file or folder", true);
    row("files", {file, folder}, "Import 2 files or folders", true);
    row("an address", {feed}, "Import 1 address", true);
    row("both", {file, feed, folder}, "Import 2 files or folders and 1 address", true);
    row("some", {file, letter}, "Import 1 file or folder; 1 cannot be imported", true);
    row("none", {letter}, "None of this can be imported.", false);
}

void tst_MediaDrop::whatIsTakenIsSaid()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, told);
    QFETCH(bool, isTaken);
    HostFixture fixture;
    fixture.window.show();
    QMimeData data;
    data.setUrls(urls);
    for (QWidget* window :
         {static_cast<QWidget*>(&fixture.window), static_cast<QWidget*>(fixture.editor.get())}) {
        QCOMPARE(enter(*window, data), isTaken);
        QVERIFY(words(*window) != nullptr);
        QCOMPARE(words(*window)->text(), told);
        QVERIFY(window->rect().contains(words(*window)->geometry()));
    }
}

void tst_MediaDrop::theWordsGoWithTheDrag()
{
    HostFixture fixture;
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("mailto:ada@example.org"))});
    QVERIFY(!enter(fixture.window, data));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&fixture.window, &leave);
    QVERIFY(words(fixture.window) == nullptr);
    QVERIFY(!enter(fixture.window, data));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(&fixture.window, &drop);
    QVERIFY(words(fixture.window) == nullptr);
    QVERIFY(!drop.isAccepted());
}

void tst_MediaDrop::programsOfTheCatalogueAreNotImported()
{
    HostFixture fixture;
    const std::unique_ptr<QMimeData> data(programdrag::make({1, 2}));
    QVERIFY(!enter(fixture.window, *data));
    QVERIFY(words(fixture.window) == nullptr);
}

void tst_MediaDrop::filtersNameTheKinds()
{
    const QStringList filters = mediaFilters().split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 5);
    QVERIFY(filters[0].startsWith(QLatin1String("All media (")));
    for (const char* pattern : {"*.mp4", "*.MP4", "*.png", "*.ogg"}) {
        QVERIFY2(filters[0].contains(QLatin1String(pattern)), pattern);
    }
    QVERIFY(filters[1].startsWith(QLatin1String("Films (")));
    QVERIFY(filters[1].contains(QLatin1String("*.mp4")));
    QVERIFY(!filters[1].contains(QLatin1String("*.png")));
    QVERIFY(filters[2].contains(QLatin1String("*.png")));
    QVERIFY(filters[3].contains(QLatin1String("*.ogg")));
    QCOMPARE(filters[4], QStringLiteral("All files (*)"));
}

TREL_TEST(tst_MediaDrop, QApplication)
#include "tst_MediaDrop.moc"
