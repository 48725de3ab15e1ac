#include "support/TestProgram.h"
#include "json/ProgramMatch.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace trel::mediadispatch;

namespace {

using Programs = std::map<int, ProgramIten>;

const std::string kPath = "/media/";

/// A catalogue that is put together one program at a time.
struct Catalogue
{
    Programs programs;
    ProgramContents contents;

    /// A film at /media/NAME; with a digit, its file is known and its hash is made of that.
    ProgramIten& add(int index, const std::string& name, char digit = 0, double lengthMs = 1000.0)
    {
        ProgramIten& program = programs[index];
        program.progIndex = index;
        program.progName = name;
        program.mediaPath = kPath + name;
        program.durationMs = lengthMs;
        program.kind = ProgramKind::Video;
        if (digit != 0) {
            contents[index] = {5, 7, QByteArray(64, digit)};
        }
        return program;
    }
};

NamedProgram named(int index, const std::string& name, char digit = 0, qint64 lengthMs = 1000)
{
    NamedProgram program;
    program.progIndex = index;
    program.name = name;
    program.path = kPath + name;
    program.kind = ProgramKind::Video;
    program.lengthMs = lengthMs;
    if (digit != 0) {
        program.size = 5;
        program.sha256 = std::string(64, digit);
    }
    return program;
}

/// Such as "content 3", "path 3 other", "name 3 gone" or "none".
QString text(const ProgramMatch& match)
{
    static const QStringList traits = {QStringLiteral("content"), QStringLiteral("path"),
                                       QStringLiteral("name"), QStringLiteral("none")};
    QString line = traits.at(static_cast<int>(match.trait));
    if (match.progIndex >= 0) {
        line += QStringLiteral(" %1").arg(match.progIndex);
    }
    line += QLatin1String(match.isOtherContent ? " other" : "");
    return line + QLatin1String(match.isGone ? " gone" : "");
}

QString found(const NamedProgram& program, const Catalogue& catalogue)
{
    const ProgramMatches matches = matchPrograms({program}, catalogue.programs, catalogue.contents);
    return matches.size() == 1 && matches.count(program.progIndex) == 1
               ? text(matches.at(program.progIndex))
               : QStringLiteral("lost");
}

/// The rule as it is written down, with a look at every program for every step.
ProgramMatch literalMatch(const NamedProgram& sought, const Catalogue& catalogue)
{
    const auto hashOf = [&catalogue](int index) {
        const auto content = catalogue.contents.find(index);
        return content == catalogue.contents.end() ? std::string()
                                                   : content->second.sha256.toStdString();
    };
    const auto matchOf = [&](ProgramTrait trait, int index) {
        ProgramMatch match;
        match.trait = trait;
        match.progIndex = index;
        match.isGone = catalogue.programs.at(index).isNull;
        match.isOtherContent =
            !sought.sha256.empty() && !hashOf(index).empty() && hashOf(index) != sought.sha256;
        return match;
    };
    // Programs of the same content, from those that are still there at the same path and with the
    // same name to those that share nothing else.
    for (int rank = 0; rank < 8; ++rank) {
        for (const auto& [index, program] : catalogue.programs) {
            const int itsRank = (program.isNull ? 4 : 0) +
                                (program.mediaPath == sought.path ? 0 : 2) +
                                (program.progName == sought.name ? 0 : 1);
            if (itsRank == rank && !sought.sha256.empty() && hashOf(index) == sought.sha256) {
                return matchOf(ProgramTrait::Content, index);
            }
        }
    }
    for (const auto& [index, program] : catalogue.programs) {
        if (program.mediaPath == sought.path) {
            return matchOf(ProgramTrait::Path, index);
        }
    }
    std::vector<int> same;
    for (const auto& [index, program] : catalogue.programs) {
        const bool isSame = sought.lengthMs > 0 && sought.kind != ProgramKind::Image &&
                            program.progName == sought.name && program.kind == sought.kind &&
                            std::llround(program.durationMs) == sought.lengthMs;
        if (isSame) {
            same.push_back(index);
        }
    }
    return same.size() == 1 ? matchOf(ProgramTrait::Name, same.front()) : ProgramMatch();
}

/// The entries of all plans, such as "3 News" and "65536 Weather invalid".
QStringList entries(const std::map<int, PlayTask>& tasks)
{
    QStringList lines;
    for (const auto& [id, task] : tasks) {
        for (const PlayPlan& plan : task.plans) {
            for (const struProgInfo& entry : plan.programs) {
                lines.append(QStringLiteral("%1 %2%3").arg(
                    QString::number(entry.progIndex), QString::fromStdString(entry.progName),
                    QLatin1String(entry.isInvalid ? " invalid" : "")));
            }
        }
    }
    return lines;
}

std::map<int, PlayTask> tasksWith(const std::vector<struProgInfo>& programs)
{
    PlayTask task;
    task.id = 1;
    task.plans.emplace_back().programs = programs;
    return {{1, task}};
}

} // namespace

/// Which program of a catalogue stands for one of another.
class tst_ProgramMatch : public QObject
{
    Q_OBJECT

private slots:
    void theNumberIsNotLookedAt();
    void contentComesFirst();
    void manyOfOneContent();
    void pathComesNext();
    void nameTakesKindAndLength();
    void manyOfOneName();
    void addressesAreComparedWithoutTheirSecrets();
    void asTheLiteralRule();
    void programsAreNamed();
    void programsInEntriesThatPlay();
    void entriesGetTheirNewNumbers();
};

void tst_ProgramMatch::theNumberIsNotLookedAt()
{
    Catalogue catalogue;
    catalogue.add(7, "News", 'a');
    QCOMPARE(found(named(7, "Weather", 'b', 2000), catalogue), QStringLiteral("none"));
    QCOMPARE(found(named(7, "Weather"), Catalogue()), QStringLiteral("none"));
    QVERIFY(matchPrograms({}, catalogue.programs, catalogue.contents).empty());
}

void tst_ProgramMatch::contentComesFirst()
{
    Catalogue catalogue;
    catalogue.add(1, "News", 'b');
    catalogue.add(2, "renamed", 'a', 5.0);
    QCOMPARE(found(named(9, "News", 'a'), catalogue), QStringLiteral("content 2"));
    catalogue.programs[2].isNull = true;
    QCOMPARE(found(named(9, "News", 'a'), catalogue), QStringLiteral("content 2 gone"));
}

void tst_ProgramMatch::manyOfOneContent()
{
    Catalogue catalogue;
    catalogue.add(1, "a", 'a').isNull = true;
    catalogue.add(2, "b", 'a');
    catalogue.add(3, "c", 'a');
    QCOMPARE(found(named(9, "x", 'a'), catalogue), QStringLiteral("content 2"));
    QCOMPARE(found(named(9, "c", 'a'), catalogue), QStringLiteral("content 3"));
    QCOMPARE(found(named(9, "a", 'a'), catalogue), QStringLiteral("content 2"));
    catalogue.add(4, "d", 'a').progName = "x";
    QCOMPARE(found(named(9, "x", 'a'), catalogue), QStringLiteral("content 4"));
    QCOMPARE(found(named(9, "c", 'a'), catalogue), QStringLiteral("content 3"));
}

void tst_ProgramMatch::pathComesNext()
{
    Catalogue catalogue;
    catalogue.add(1, "News", 'b');
    catalogue.add(2, "Weather").mediaPath = "/elsewhere/Weather";
    catalogue.add(3, "other name").mediaPath = kPath + "Weather";
    QCOMPARE(found(named(9, "News", 'a'), catalogue), QStringLiteral("path 1 other"));
    QCOMPARE(found(named(9, "News"), catalogue), QStringLiteral("path 1"));
    QCOMPARE(found(named(9, "Weather", 'a'), catalogue), QStringLiteral("path 3"));
    // Nothing is at no path.
    catalogue.programs[3].mediaPath.clear();
    NamedProgram nowhere = named(9, "x", 'a');
    nowhere.path.clear();
    QCOMPARE(found(nowhere, catalogue), QStringLiteral("none"));
}

void tst_ProgramMatch::nameTakesKindAndLength()
{
    Catalogue catalogue;
    ProgramIten& program = catalogue.add(1, "News", 0, 1000.4);
    program.mediaPath = "/elsewhere";
    QCOMPARE(found(named(9, "News"), catalogue), QStringLiteral("name 1"));
    QCOMPARE(found(named(9, "News", 0, 1001), catalogue), QStringLiteral("none"));
    QCOMPARE(found(named(9, "news"), catalogue), QStringLiteral("none"));
    program.kind = ProgramKind::Audio;
    QCOMPARE(found(named(9, "News"), catalogue), QStringLiteral("none"));
    program.kind = ProgramKind::Video;
    for (const double unknown : {0.0, -1.0, qQNaN(), qInf()}) {
        program.durationMs = unknown;
        QCOMPARE(found(named(9, "News", 0, 0), catalogue), QStringLiteral("none"));
        QCOMPARE(found(named(9, "News", 0, -1), catalogue), QStringLiteral("none"));
    }
    // What has no length of its own is not told apart by one.
    program.durationMs = 1000.0;
    NamedProgram image = named(9, "News");
    for (const ProgramKind kind : {ProgramKind::Image, ProgramKind::Live}) {
        program.kind = kind;
        image.kind = kind;
        QCOMPARE(found(image, catalogue), QStringLiteral("none"));
    }
}

void tst_ProgramMatch::manyOfOneName()
{
    Catalogue catalogue;
    catalogue.add(1, "News").mediaPath = "/1";
    catalogue.add(2, "News").mediaPath = "/2";
    QCOMPARE(found(named(9, "News"), catalogue), QStringLiteral("none"));
    catalogue.programs[2].durationMs = 2000;
    QCOMPARE(found(named(9, "News"), catalogue), QStringLiteral("name 1"));
}

void tst_ProgramMatch::addressesAreComparedWithoutTheirSecrets()
{
    Catalogue catalogue;
    catalogue.add(1, "camera").mediaPath = "rtsp://me:word@host/a";
    catalogue.programs[1].kind = ProgramKind::Live;
    const NamedProgram taken = namedPrograms({1}, catalogue.programs, catalogue.contents).front();
    QVERIFY(taken.path.find("word") == std::string::npos);
    catalogue.programs[1].mediaPath = "rtsp://me:other@host/a";
    QCOMPARE(found(taken, catalogue), QStringLiteral("path 1"));
    NamedProgram whole = taken;
    whole.path = "rtsp://me:third@host/a";
    QCOMPARE(found(whole, catalogue), QStringLiteral("path 1"));
    // Which of two is meant nobody can tell.
    catalogue.add(2, "camera").mediaPath = "rtsp://me:word@host/a";
    QCOMPARE(found(taken, catalogue), QStringLiteral("none"));
}

void tst_ProgramMatch::asTheLiteralRule()
{
    std::mt19937 random(23);
    const auto below = [&random](int most) {
        return std::uniform_int_distribution<int>(0, most - 1)(random);
    };
    const auto name = [&below] { return std::string(1, "abc"[below(3)]); };
    const auto digit = [&below] { return "\0\0abc"[below(5)]; };
    for (int round = 0; round < 3000; ++round) {
        Catalogue catalogue;
        const int count = below(7);
        for (int index = 1; index <= count; ++index) {
            ProgramIten& program = catalogue.add(index, name(), digit(), 1000.0 * below(3));
            // No path is that of two programs.
            program.mediaPath = kPath + (below(2) == 0 ? program.progName : std::string("x"));
            const auto isThere = [&](const auto& one) {
                return one.first != index && one.second.mediaPath == program.mediaPath;
            };
            if (std::any_of(catalogue.programs.begin(), catalogue.programs.end(), isThere)) {
                program.mediaPath += std::to_string(index);
            }
            program.kind = below(4) == 0 ? ProgramKind::Image : ProgramKind::Video;
            program.isNull = below(4) == 0;
        }
        NamedProgram sought = named(below(9), name(), digit(), 1000 * below(3));
        sought.kind = below(4) == 0 ? ProgramKind::Image : ProgramKind::Video;
        QCOMPARE(found(sought, catalogue), text(literalMatch(sought, catalogue)));
    }
}

void tst_ProgramMatch::programsAreNamed()
{
    Catalogue catalogue;
    catalogue.add(3, "News", 'a', 90500.4);
    catalogue.add(5, "unknown", 0, -1.0);
    const std::vector<NamedProgram> programs =
        namedPrograms({5, 3, 4}, catalogue.programs, catalogue.contents);
    QCOMPARE(programs.size(), std::size_t(2));
    QVERIFY(programs[0] == named(3, "News", 'a', 90500));
    QVERIFY(programs[1] == named(5, "unknown", 0, -1));
}

void tst_ProgramMatch::programsInEntriesThatPlay()
{
    const auto tasks = tasksWith({{5, false, "", 1},
                                  {3, false, "", 1},
                                  {5, false, "", 1},
                                  {4, true, "", 1},
                                  {-1, false, "", 1},
                                  {kInvalidProgIndex, false, "", 1}});
    QVERIFY(programsInEntries(tasks) == (std::set<int>{3, 5}));
}

void tst_ProgramMatch::entriesGetTheirNewNumbers()
{
    auto tasks = tasksWith({{1, false, "News", 2},
                            {2, false, "Weather", 1},
                            {3, false, "Spot", 1},
                            {1, true, "bad", 1},
                            {-1, false, "none", 1},
                            {70000, false, "beyond", 1}});
    // Numbers that are exchanged for each other are exchanged once.
    renumberEntries(tasks, {{1, 2}, {2, 1}});
    QCOMPARE(entries(tasks),
             (QStringList{QStringLiteral("2 News"), QStringLiteral("1 Weather"),
                          QStringLiteral("65536 Spot invalid"), QStringLiteral("1 bad invalid"),
                          QStringLiteral("-1 none"), QStringLiteral("70000 beyond")}));
}

TREL_TEST(tst_ProgramMatch, trel::tests::NoApplication)
#include "tst_ProgramMatch.moc"
