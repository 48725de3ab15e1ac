#include "catalogue/CatalogueKeys.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/ProgramWords.h"
#include "catalogue/SearchText.h"
#include "support/TestProgram.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace trel::desktop;
using namespace trel::mediadispatch;

namespace {

ProgramIten program(int index, const char* name, const char* path,
                    ProgramKind kind = ProgramKind::Video, double ms = 1000.0)
{
    ProgramIten program;
    program.progIndex = index;
    program.progName = name;
    program.mediaPath = path;
    program.kind = kind;
    program.durationMs = ms;
    return program;
}

follow::SharedCatalogue catalogueOf(const std::vector<ProgramIten>& programs)
{
    auto catalogue = std::make_shared<std::map<int, ProgramIten>>();
    for (const ProgramIten& program : programs) {
        (*catalogue)[program.progIndex] = program;
    }
    return catalogue;
}

RowFacts factsOf(const follow::SharedCatalogue& catalogue, const char* locale = "en_US")
{
    RowFacts facts;
    facts.keys = std::make_shared<CatalogueKeys>(catalogue, QLocale(QLatin1String(locale)));
    facts.kindRanks = {4, 0, 1, 2, 3}; // Audio, Image, Live, Other, Video
    return facts;
}

std::vector<int> indexesOf(const ProgramRows& rows)
{
    std::vector<int> indexes;
    for (const ProgramIten* program : rows) {
        indexes.push_back(program->progIndex);
    }
    return indexes;
}

const std::vector<ProgramIten>& samples()
{
    static const std::vector<ProgramIten> programs = {
        program(1, "News 10", "/srv/b/x.mp4", ProgramKind::Video, 5000.0),
        program(2, "news 2", "/srv/a/y.mp4", ProgramKind::Video, 60000.0),
        program(3, "Zebra", "/srv/a/z.png", ProgramKind::Image, 0.0),
        program(4, "Äpfel", "rtsp://user:secret@camera/1", ProgramKind::Live, 0.0),
        program(5, "Apfel", "/srv/c/tune.mp3", ProgramKind::Audio, 5000.0),
        program(6, "zebra", "/srv/a/w.mp4", ProgramKind::Video, -1.0),
    };
    return programs;
}

} // namespace

/// Which programs are found, and in which order.
class tst_CatalogueRows : public QObject
{
    Q_OBJECT

private slots:
    void withoutAWishAllStandByTheirIndexes();
    void sorts_data();
    void sorts();
    void formerOrdersDecideBetweenEquals();
    void theLanguageDecides();
    void filters_data();
    void filters();
    void agreesWithALiteralSearch();
};

void tst_CatalogueRows::withoutAWishAllStandByTheirIndexes()
{
    QCOMPARE(indexesOf(rowsOf(catalogueOf(samples()), {}, {})),
             (std::vector<int>{1, 2, 3, 4, 5, 6}));
    QVERIFY(rowsOf(catalogueOf({}), {}, {}).empty());
}

void tst_CatalogueRows::sorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<std::vector<int>>("indexes");
    const auto row = [](const char* name, ProgramColumn column, Qt::SortOrder order,
                        const std::vector<int>& indexes) {
        QTest::newRow(name) << static_cast<int>(column) << static_cast<int>(order) << indexes;
    };
    // Numbers in names count by their value, and what differs in case alone is equal.
    row("name", ProgramColumn::Name, Qt::AscendingOrder, {5, 4, 2, 1, 3, 6});
    row("name, from the end", ProgramColumn::Name, Qt::DescendingOrder, {3, 6, 1, 2, 4, 5});
    row("folder", ProgramColumn::Folder, Qt::AscendingOrder, {2, 3, 6, 1, 5, 4});
    row("kind", ProgramColumn::Kind, Qt::AscendingOrder, {5, 3, 4, 1, 2, 6});
    row("length", ProgramColumn::Length, Qt::AscendingOrder, {3, 4, 6, 1, 5, 2});
    row("length, from the end", ProgramColumn::Length, Qt::DescendingOrder, {2, 1, 5, 3, 4, 6});
    row("index, from the end", ProgramColumn::Index, Qt::DescendingOrder, {6, 5, 4, 3, 2, 1});
}

void tst_CatalogueRows::sorts()
{
    QFETCH(int, column);
    QFETCH(int, order);
    const follow::SharedCatalogue catalogue = catalogueOf(samples());
    CatalogueWish wish;
    wish.sortBy(static_cast<ProgramColumn>(column), static_cast<Qt::SortOrder>(order));
    QTEST(indexesOf(rowsOf(catalogue, wish, factsOf(catalogue))), "indexes");
}

void tst_CatalogueRows::formerOrdersDecideBetweenEquals()
{
    const follow::SharedCatalogue catalogue = catalogueOf(samples());
    CatalogueWish wish;
    wish.sortBy(ProgramColumn::Index, Qt::DescendingOrder);
    wish.sortBy(ProgramColumn::Name, Qt::AscendingOrder);
    wish.sortBy(ProgramColumn::Kind, Qt::AscendingOrder);
    QCOMPARE(indexesOf(rowsOf(catalogue, wish, factsOf(catalogue))),
             (std::vector<int>{5, 3, 4, 2, 1, 6}));
    wish.sortBy(ProgramColumn::Name, Qt::AscendingOrder);
    QCOMPARE(wish.sorts.size(), std::size_t(3));
    QCOMPARE(indexesOf(rowsOf(catalogue, wish, factsOf(catalogue))),
             (std::vector<int>{5, 4, 2, 1, 3, 6}));
}

void tst_CatalogueRows::theLanguageDecides()
{
    const follow::SharedCatalogue catalogue =
        catalogueOf({program(1, "Zeta", "/a"), program(2, "Ärger", "/a")});
    CatalogueWish wish;
    wish.sortBy(ProgramColumn::Name, Qt::AscendingOrder);
    QCOMPARE(indexesOf(rowsOf(catalogue, wish, factsOf(catalogue, "de_DE"))),
             (std::vector<int>{2, 1}));
    QCOMPARE(indexesOf(rowsOf(catalogue, wish, factsOf(catalogue, "sv_SE"))),
             (std::vector<int>{1, 2}));
}

void tst_CatalogueRows::filters_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("isOnlyMissing");
    QTest::addColumn<bool>("isOnlyUnused");
    QTest::addColumn<std::vector<int>>("indexes");
    const int every = -1;
    const int video = static_cast<int>(ProgramKind::Video);
    QTest::newRow("name") << "apfel" << every << false << false << std::vector<int>{4, 5};
    QTest::newRow("folder") << "srv/a" << every << false << false << std::vector<int>{2, 3, 6};
    QTest::newRow("both") << "zebra /a" << every << false << false << std::vector<int>{3, 6};
    QTest::newRow("a file's own name") << "tune" << every << false << false << std::vector<int>{};
    QTest::newRow("a password") << "secret" << every << false << false << std::vector<int>{};
    QTest::newRow("an address") << "camera" << every << false << false << std::vector<int>{4};
    QTest::newRow("kind") << "" << video << false << false << std::vector<int>{1, 2, 6};
    QTest::newRow("missing") << "" << every << true << false << std::vector<int>{2, 5};
    QTest::newRow("unused") << "" << every << false << true << std::vector<int>{1, 2, 4, 6};
    QTest::newRow("all at once") << "news" << video << true << true << std::vector<int>{2};
}

void tst_CatalogueRows::filters()
{
    QFETCH(QString, search);
    QFETCH(int, kind);
    QFETCH(bool, isOnlyMissing);
    QFETCH(bool, isOnlyUnused);
    std::vector<ProgramIten> programs = samples();
    programs[1].isNull = true;
    programs[4].isNull = true;
    const follow::SharedCatalogue catalogue = catalogueOf(programs);
    CatalogueWish wish;
    wish.search = search;
    wish.isOnlyMissing = isOnlyMissing;
    wish.isOnlyUnused = isOnlyUnused;
    if (kind >= 0) {
        wish.kind = static_cast<ProgramKind>(kind);
    }
    RowFacts facts = factsOf(catalogue);
    facts.used = {3, 5, 77};
    QTEST(indexesOf(rowsOf(catalogue, wish, facts)), "indexes");
}

void tst_CatalogueRows::agreesWithALiteralSearch()
{
    QRandomGenerator random(20);
    const QString letters = QStringLiteral("aäAbB1 2ß");
    const auto text = [&](int most) {
        QString text;
        for (int i = random.bounded(1, most + 1); i > 0; --i) {
            text.append(letters.at(random.bounded(letters.size())));
        }
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<ProgramIten> programs;
        for (int index = 1; index <= 12; ++index) {
            programs.push_back(program(
                index, text(6).toUtf8().constData(),
                (QStringLiteral("/") + text(3) + QStringLiteral("/f")).toUtf8().constData()));
        }
        const follow::SharedCatalogue catalogue = catalogueOf(programs);
        CatalogueWish wish;
        wish.search = text(3);
        std::vector<int> expected;
        for (const ProgramIten& program : programs) {
            const QString all = foldedText(programwords::name(program) + QLatin1Char('\n') +
                                           programwords::folder(program));
            const QStringList words =
                foldedText(wish.search).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (std::all_of(words.begin(), words.end(),
                            [&all](const QString& word) { return all.contains(word); })) {
                expected.push_back(program.progIndex);
            }
        }
        QCOMPARE(indexesOf(rowsOf(catalogue, wish, factsOf(catalogue))), expected);
    }
}

TREL_TEST(tst_CatalogueRows, QCoreApplication)
#include "tst_CatalogueRows.moc"
