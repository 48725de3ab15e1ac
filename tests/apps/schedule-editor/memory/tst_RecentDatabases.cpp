#include "../FileDialogAnswer.h"
#include "../HostFixture.h"
#include "EditorMenus.h"
#include "memory/RecentDatabases.h"
#include "support/PromptAnswer.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>

using namespace trel::desktop;

/// The databases that were open last.
class tst_RecentDatabases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void namesThoseThatWereOpenLast();
    void leavesOutWhatIsNoPath();
    void keepsAddresses();
    void opensWhatIsChosen();
    void makesANewOne();

private:
    static QStringList shown(const QMenu& menu)
    {
        QStringList texts;
        const QList<QAction*> actions = menu.actions();
        for (const QAction* action : actions) {
            texts.append(action->text());
        }
        return texts;
    }
};

void tst_RecentDatabases::namesThoseThatWereOpenLast()
{
    const QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QMenu menu;
    RecentDatabases recent(settings, menu);
    QVERIFY(!menu.menuAction()->isEnabled());
    for (int i = 1; i <= 10; ++i) {
        recent.add(QStringLiteral("/a/%1.db").arg(i));
    }
    recent.add(QStringLiteral("/a/5.db"));
    recent.add(QStringLiteral("/R&D/6.db"));
    QVERIFY(menu.menuAction()->isEnabled());
    const QStringList expected = {QStringLiteral("/R&&D/6.db"), QStringLiteral("/a/5.db"),
                                  QStringLiteral("/a/10.db"),   QStringLiteral("/a/9.db"),
                                  QStringLiteral("/a/8.db"),    QStringLiteral("/a/7.db"),
                                  QStringLiteral("/a/6.db"),    QStringLiteral("/a/4.db")};
    QCOMPARE(shown(menu), expected);
    QMenu next;
    const RecentDatabases again(settings, next);
    QCOMPARE(shown(next), expected);
}

void tst_RecentDatabases::leavesOutWhatIsNoPath()
{
    const QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QMenu menu;
    settings.setValue(QStringLiteral("databases/recent"),
                      QStringList{QString(), QStringLiteral("relative.db"),
                                  QStringLiteral("/line\nfeed.db"), QStringLiteral("/good.db"),
                                  QStringLiteral("/good.db"),
                                  QLatin1Char('/') + QString(5000, QLatin1Char('x'))});
    const RecentDatabases recent(settings, menu);
    QCOMPARE(shown(menu), QStringList{QStringLiteral("/good.db")});
    settings.setValue(QStringLiteral("databases/recent"), QByteArray("\x01\x02"));
    QMenu other;
    const RecentDatabases none(settings, other);
    QCOMPARE(shown(other), QStringList());
}

void tst_RecentDatabases::keepsAddresses()
{
    const QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QMenu menu;
    const QString address = QStringLiteral("postgresql://me@desk/a?schedule=North%20hall");
    settings.setValue(QStringLiteral("databases/recent"),
                      QStringList{QStringLiteral("postgresql://me:secret@desk/a?schedule=b"),
                                  QStringLiteral("postgresql://desk/a"), address,
                                  QStringLiteral("/good.db")});
    RecentDatabases recent(settings, menu);
    QCOMPARE(shown(menu), (QStringList{address, QStringLiteral("/good.db")}));
    QCOMPARE(recent.last(), address);
    recent.add(QStringLiteral("/gone.db"));
    QCOMPARE(recent.last(), QString());
    recent.add(address);
    QCOMPARE(recent.last(), address);
    QVERIFY(!settings.value(QStringLiteral("databases/recent"))
                 .toStringList()
                 .join(QString())
                 .contains(QLatin1String("secret")));
}

void tst_RecentDatabases::opensWhatIsChosen()
{
    HostFixture fixture;
    QSettings settings(fixture.folder.filePath(QStringLiteral("settings.ini")),
                       QSettings::IniFormat);
    RecentDatabases recent(settings, fixture.window.recentDatabases());
    connect(&fixture.window, &EditorWindow::databaseOpened, &recent, &RecentDatabases::add);
    connect(&recent, &RecentDatabases::chosen, &fixture.window, &EditorWindow::openChosen);
    const QString other = fixture.folder.filePath(QStringLiteral("other.db"));
    QCOMPARE(fixture.window.openDatabase(other), QString());
    QCOMPARE(fixture.window.openDatabase(fixture.database), QString());
    QVERIFY(!fixture.window.openDatabase(fixture.folder.path()).isEmpty());
    QMenu& menu = fixture.window.recentDatabases();
    QCOMPARE(shown(menu), (QStringList{fixture.database, other}));
    QVERIFY(menu.menuAction()->isEnabled());
    menu.popup(QPoint());
    QTest::mouseClick(&menu, Qt::LeftButton, {},
                      menu.actionGeometry(menu.actions().last()).center());
    QCOMPARE(fixture.host.path(), other);
    QCOMPARE(menu.actions().first()->data().toString(), other);
}

void tst_RecentDatabases::makesANewOne()
{
    HostFixture fixture;
    fixture.window.openDatabase(fixture.database, QStringLiteral(DEMONSTRATION));
    QAction& make = *fixture.window.findChild<EditorMenus*>()->newDatabase();
    const QString fresh = fixture.folder.filePath(QStringLiteral("fresh.db"));
    answerFileDialog(fresh);
    make.trigger();
    QCOMPARE(fixture.host.path(), fresh);
    QCOMPARE(fixture.manager.getgTaskMap().size(), std::size_t(0));
    // What is there is not written over.
    const PromptAnswer told(1);
    answerFileDialog(fixture.database);
    make.trigger();
    QCOMPARE(fixture.host.path(), fresh);
    QVERIFY2(told.texts().first().contains(QStringLiteral("screen.db")),
             qPrintable(told.texts().first()));
}

TREL_TEST(tst_RecentDatabases, QApplication)
#include "tst_RecentDatabases.moc"
