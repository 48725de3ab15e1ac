#include "catalogue/ProgramTableModel.h"
#include "service/scheduleManage.h"
#include "support/TestProgram.h"
#include "trelprogramschedule/ScheduleHost.h"
#include "trelprogramschedule/catalogue/ProgramImporter.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace trel::desktop;
using namespace trel::mediadispatch;

class tst_ProgramTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsOneLineAProgram();
    void followsTheModelRules();
    void aFileThatHasGoneIsMarked();
    void aPasswordIsNotShown();

private:
    /// Shows the catalogue as it stands.
    void reload(ProgramTableModel& model) const;
    static QString row(const ProgramTableModel& model, int row);

    std::unique_ptr<QTemporaryDir> m_folder;
    ScheduleHost& m_host = ScheduleHost::instance();
};

QString tst_ProgramTableModel::row(const ProgramTableModel& model, int row)
{
    QStringList cells;
    for (const int column : {ProgramTableModel::IndexColumn, ProgramTableModel::NameColumn,
                             ProgramTableModel::KindColumn, ProgramTableModel::LengthColumn}) {
        cells.append(model.index(row, column).data().toString());
    }
    return cells.join(QLatin1Char('|'));
}

void tst_ProgramTableModel::reload(ProgramTableModel& model) const
{
    const follow::SharedCatalogue catalogue = m_host.catalogue();
    model.show(catalogue, rowsOf(catalogue, {}, {}));
}

void tst_ProgramTableModel::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_host.open(m_folder->filePath(QStringLiteral("new.db"))));
    const auto source = [this](const char* name, double ms, ProgramKind kind) {
        const QString path = m_folder->filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("no file");
        }
        return MediaSource{QLatin1String(name), path, ms, kind};
    };
    QVERIFY(m_host
                .addPrograms({source("film", 3661000.0, ProgramKind::Video),
                              source("tune", 1999.0, ProgramKind::Audio),
                              source("card", 0.0, ProgramKind::Image),
                              {QStringLiteral("feed"), QStringLiteral("rtsp://feed"), 0.0,
                               ProgramKind::Live}})
                .store);
}

void tst_ProgramTableModel::cleanup()
{
    m_host.close();
}

void tst_ProgramTableModel::showsOneLineAProgram()
{
    ProgramTableModel model;
    reload(model);

    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(row(model, 0), QStringLiteral("1|film|Video|01:01:01"));
    QCOMPARE(row(model, 1), QStringLiteral("2|tune|Audio|00:00:01"));
    QCOMPARE(row(model, 2), QStringLiteral("3|card|Image|"));
    QCOMPARE(row(model, 3), QStringLiteral("4|feed|Live|"));
    QCOMPARE(model.index(3, ProgramTableModel::FolderColumn).data().toString(),
             QStringLiteral("rtsp://feed"));
}

void tst_ProgramTableModel::followsTheModelRules()
{
    ProgramTableModel model;
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QVERIFY(resets.isValid());

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(changes.isValid());

    reload(model);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changes.count(), 0);
    reload(model);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changes.count(), 1);
    QVERIFY(m_host.removeProgram(2));
    reload(model);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(row(model, 1), QStringLiteral("3|card|Image|"));
    m_host.close();
    reload(model);
    reload(model);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(changes.count(), 1);
}

void tst_ProgramTableModel::aFileThatHasGoneIsMarked()
{
    ProgramTableModel model;
    reload(model);
    QItemSelectionModel selection(&model);
    selection.select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("film"))));
    QVERIFY(m_host.reload());
    reload(model);

    QVERIFY(selection.isRowSelected(2, {}));
    QVERIFY(model.index(0, 0).data(ProgramTableModel::MissingRole).toBool());
    QVERIFY(!model.index(1, 0).data(ProgramTableModel::MissingRole).toBool());
    QVERIFY(
        model.index(0, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("not found")));
}

void tst_ProgramTableModel::aPasswordIsNotShown()
{
    const QString address = QStringLiteral("rtsp://user:secret@camera/1");
    const QString shown = QStringLiteral("rtsp://user@camera/1");
    // One that plays, and one that the service takes for a file, which is not there.
    QVERIFY(m_host
                .addPrograms({{QStringLiteral("camera"), address, 0.0, ProgramKind::Live},
                              {QStringLiteral("relic"), address + QLatin1Char('2'), 0.0,
                               ProgramKind::Other}})
                .store);
    ProgramTableModel model;
    reload(model);

    QCOMPARE(model.rowCount(), 6);
    const auto told = [&model](int row, int role) {
        return model.index(row, ProgramTableModel::FolderColumn).data(role).toString();
    };
    QCOMPARE(told(4, Qt::DisplayRole), shown);
    QCOMPARE(told(4, Qt::ToolTipRole), shown);
    QCOMPARE(told(5, Qt::DisplayRole), shown + QLatin1Char('2'));
    QCOMPARE(told(5, Qt::ToolTipRole),
             QStringLiteral("File not found: ") + shown + QLatin1Char('2'));
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QMap<int, QVariant> cell = model.itemData(model.index(row, column));
            for (const QVariant& value : cell) {
                QVERIFY2(!value.toString().contains(QStringLiteral("secret")),
                         qPrintable(value.toString()));
            }
        }
    }
    // What plays the program needs the whole of it.
    QCOMPARE(scheduleManage::getInstance().getPrograms().at(5).mediaPath, address.toStdString());
}

TREL_TEST(tst_ProgramTableModel, QApplication)
#include "tst_ProgramTableModel.moc"
