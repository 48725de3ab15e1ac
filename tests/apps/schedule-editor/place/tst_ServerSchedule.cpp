#include "../ChangesAnswer.h"
#include "../HostFixture.h"
#include "EditorMenus.h"
#include "SaveRescue.h"
#include "draft/DraftKeeper.h"
#include "place/AddressDialog.h"
#include "place/PlaceWords.h"
#include "support/PostgresServer.h"
#include "support/PromptAnswer.h"
#include "support/SampleSchedule.h"
#include "support/ServerRelay.h"
#include "support/TaskRecords.h"
#include "support/TestProgram.h"
#include "trelprogramschedule/desks/DeskWatch.h"
#include "trelprogramschedule/json/ScheduleJson.h"
#include "trelprogramschedule/store/StoreEngines.h"
#include "trelprogramschedule/store/StorePlace.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

using namespace trel::desktop;
using namespace trel::mediadispatch;

/// The windows of the host on a schedule that stands on a server.
class tst_ServerSchedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void isOpenedAndSaved();
    void doesNotStandStillForLong();
    void whatIsNotThereIsToldOf();
    void anAddressIsAskedFor();
    void theMenuOpensIt();
    void draftsAreOfferedAgain();
    void othersAreTold();
    void twoDesksAreMerged();

private:
    /// Of a new schedule.
    QString freshAddress()
    {
        const QString place = m_server->address(QStringLiteral("Hall %1").arg(++m_count));
        [&place] { QVERIFY(setUpStore(place)); }();
        return StorePlace(place).text();
    }

    std::unique_ptr<PostgresServer> m_server;
    int m_count = 0;
};

void tst_ServerSchedule::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_server = std::make_unique<PostgresServer>();
    QVERIFY(m_server->isRunning());
}

void tst_ServerSchedule::cleanup()
{
    if (!m_server->isRunning()) {
        QVERIFY(m_server->start());
    }
}

void tst_ServerSchedule::isOpenedAndSaved()
{
    const QString address = freshAddress();
    HostFixture fixture;
    // Only a file that is new is filled.
    QCOMPARE(fixture.window.openDatabase(address, QStringLiteral(DEMONSTRATION)), QString());
    QVERIFY(fixture.manager.getAllTask().empty());
    QCOMPARE(fixture.host.path(), address);
    QCOMPARE(fixture.window.windowTitle(),
             QString::fromUtf8("Hall 1 (127.0.0.1) – Schedule editor"));
    QVERIFY(!fixture.window.findChild<EditorMenus*>()->asRun()->isEnabled());
    fixture.showEditor();
    fixture.manager.addTask(makeTask(9, "2040.01.01", "2040.01.02"));
    QTRY_VERIFY(fixture.window.windowTitle().contains(QLatin1Char('*')));
    fixture.manager.save();
    QVERIFY(!fixture.host.hasUnsavedChanges());
    QVERIFY2(fixture.editor->windowTitle().contains(QLatin1String("Hall 1")),
             qPrintable(fixture.editor->windowTitle()));
    // A file after it has all that files have.
    QCOMPARE(fixture.window.openDatabase(fixture.database), QString());
    QVERIFY(fixture.window.findChild<EditorMenus*>()->asRun()->isEnabled());
    QCOMPARE(fixture.window.openDatabase(address), QString());
    QCOMPARE(fixture.manager.getgTaskMap().size(), std::size_t(1));
}

// A window that does not answer is closed by its user.
void tst_ServerSchedule::doesNotStandStillForLong()
{
    const ServerRelay relay(m_server->port());
    const QString address =
        freshAddress().replace(QString::number(m_server->port()), QString::number(relay.port()));
    HostFixture fixture;
    QCOMPARE(fixture.window.openDatabase(address), QString());
    // What the server may work at is three quarters of what is waited for.
    QVERIFY(relay.hasSeen("statement_timeout = 7500"));
}

void tst_ServerSchedule::whatIsNotThereIsToldOf()
{
    HostFixture fixture;
    QCOMPARE(fixture.window.openDatabase(fixture.database), QString());
    const PromptAnswer told(1);
    fixture.window.openChosen(m_server->address(QStringLiteral("nowhere")));
    QVERIFY2(told.texts().value(0).contains(QLatin1String("server-setup")),
             qPrintable(told.texts().value(0)));
    // What was open is open again.
    QCOMPARE(fixture.host.path(), fixture.database);
}

void tst_ServerSchedule::anAddressIsAskedFor()
{
    place::AddressDialog dialog(QString(), nullptr);
    auto* const field = dialog.findChild<QLineEdit*>(QStringLiteral("address"));
    auto* const fault = dialog.findChild<QLabel*>(QStringLiteral("addressFault"));
    const auto* const open = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    QVERIFY(!open->isEnabled());
    QVERIFY2(fault->text().contains(QLatin1String("?schedule=NAME")), qPrintable(fault->text()));
    field->setText(QStringLiteral("postgresql://me:secret@desk/a?schedule=b"));
    QVERIFY(!open->isEnabled());
    QVERIFY(fault->text().contains(QLatin1String("password file")));
    QCOMPARE(field->accessibleDescription(), fault->text());
    QCOMPARE(dialog.address(), QString());
    field->setText(QStringLiteral("  POSTGRES://me@desk/a?schedule=b%20c "));
    QVERIFY(open->isEnabled());
    QCOMPARE(fault->text(), QString());
    QCOMPARE(dialog.address(), QStringLiteral("postgresql://me@desk/a?schedule=b%20c"));
    QDir().mkpath(QStringLiteral(PICTURES));
    QVERIFY(dialog.grab().save(QStringLiteral(PICTURES "/address.png")));
}

void tst_ServerSchedule::theMenuOpensIt()
{
    const QString address = freshAddress();
    HostFixture fixture;
    QCOMPARE(fixture.window.openDatabase(fixture.database), QString());
    QStringList begun;
    const auto answer = [&](const QString& typed) {
        QTimer::singleShot(0, &fixture.window, [&begun, typed] {
            auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* const field = dialog->findChild<QLineEdit*>(QStringLiteral("address"));
            begun.append(field->text());
            field->setText(typed);
            dialog->findChild<QPushButton*>(QStringLiteral("addressOpen"))->click();
            // Where nothing could be pressed.
            dialog->close();
        });
        fixture.window.findChild<EditorMenus*>()->openFromServer()->trigger();
    };
    answer(QStringLiteral("postgresql://127.0.0.1/schedules"));
    QCOMPARE(fixture.host.path(), fixture.database);
    answer(address);
    QCOMPARE(fixture.host.path(), address);
    answer(QString());
    QCOMPARE(fixture.host.path(), address);
    QCOMPARE(begun, (QStringList{QStringLiteral("postgresql://"), QStringLiteral("postgresql://"),
                                 address}));
}

void tst_ServerSchedule::draftsAreOfferedAgain()
{
    const QString address = freshAddress();
    {
        HostFixture fixture;
        QCOMPARE(fixture.window.openDatabase(address), QString());
        fixture.showEditor();
        fixture.manager.addTask(makeTask(9, "2040.01.01", "2040.01.02"));
        QTRY_VERIFY(fixture.window.drafts().isUnsaved());
        QVERIFY(fixture.window.drafts().keep());
    }
    HostFixture fixture;
    QCOMPARE(fixture.window.openDatabase(address), QString());
    const DraftJournal* const journal = fixture.window.findChild<DraftJournal*>();
    const std::vector<LeftDraft> left = journal->left();
    QCOMPARE(left.size(), std::size_t(1));
    QCOMPARE(left.front().draft.tasks.count(9), std::size_t(1));
    QVERIFY(removeLeftDraft(left.front()));
}

void tst_ServerSchedule::othersAreTold()
{
    const QString address = freshAddress();
    HostFixture fixture;
    QCOMPARE(fixture.window.openDatabase(address), QString());
    fixture.window.show();
    const auto* const notice = fixture.window.findChild<QLabel*>(QStringLiteral("deskNotice"));
    DeskWatch anna(QStringLiteral("anna@studio"));
    anna.begin(address);
    anna.tellEdited({1, 3});
    // Two rounds of the window's own watch, and some more on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 30000);
    anna.tellEdited({});
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 30000);
}

void tst_ServerSchedule::twoDesksAreMerged()
{
    const QString address = freshAddress();
    HostFixture fixture;
    const SaveRescue rescue(fixture.host, fixture.window.drafts(), &fixture.window);
    QCOMPARE(fixture.window.openDatabase(address), QString());
    fixture.window.show();
    fixture.showEditor();
    const PlayTask mine = makeTask(9, "2040.01.01", "2040.01.02");
    fixture.manager.addTask(mine);
    fixture.manager.save();
    const PlayTask theirs = makeTask(5, "2041.01.01", "2041.01.02");
    const QString file = fixture.folder.filePath(QStringLiteral("theirs.json"));
    QVERIFY(!writeScheduleFile(file, {{5, theirs}, {9, mine}}));
    QProcess other;
    other.start(QStringLiteral(SCHEDULECTL),
                {QStringLiteral("import-schedule"), file, QStringLiteral("--database"), address});
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.exitCode(), 0);
    fixture.manager.addTask(makeTask(9, "2040.01.01", "2040.01.03"));
    fixture.editor->slotShowTask(9);
    const ChangesAnswer merge(2);
    fixture.editor->slotSave();
    QVERIFY2(merge.texts().value(0).contains(place::placeName(address)),
             qPrintable(merge.texts().value(0)));
    QVERIFY(!merge.texts().value(0).contains(StorePlace::scheme()));
    QVERIFY(!fixture.host.hasUnsavedChanges());
    const auto& tasks = fixture.manager.getAllTask();
    QCOMPARE(tasks.size(), std::size_t(2));
    QCOMPARE(tasks.at(9).endDate, std::string("2040.01.03"));
    QCOMPARE(tasks.at(5).endDate, theirs.endDate);
}

TREL_TEST(tst_ServerSchedule, QApplication)
#include "tst_ServerSchedule.moc"
