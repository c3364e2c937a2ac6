// Damaged and crafted vocabulary databases, made from a fixture database with
// a fixed seed. Each is opened in a child process by the program's start-up
// and, where it starts, by the theme screen, the board in both modes, the
// Dictionary (with a long pasted search), a typing drill and the game. Each
// must end in a message or in working windows, within a bounded time and
// memory: no crash, no hang.
#include "fixture.h"

#include "board/frmpractice.h"
#include "core/programfolder.h"
#include "core/startup.h"
#include "dictionary/frmdict.h"
#include "kontura/cmdgrafbutton.h"
#include "themes/frmtheme.h"
#include "train/frmtrain.h"
#include "typing/frmtype.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

const QString OpenMutant = QStringLiteral("--open-mutant");
constexpr quint32 Seed = 20261213;
// Far above what any of these files needs (a window holds no text longer than
// a word), far below what a runaway would take.
constexpr qint64 MemoryBoundKb = 1500 * 1024;
constexpr int TimeBoundMs = 30000;

// What the child says about a mutant, on its standard output.
const QByteArray Started = "started";
const QByteArray Refused = "refused with a message";

QByteArray jpegClaiming(int width, int height)
{
    QByteArray jpeg = fixtureJpeg(Qt::green, 16, 16);
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (frame < 0)
        return jpeg;
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xff);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xff);
    return jpeg;
}

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// The changes a crafted file can carry, as SQL on a copy of the fixture.
QList<std::pair<QString, QString>> structuralChanges()
{
    const QString endless = QStringLiteral(
        " as with recursive r(n) as (select 1 union all select n + 1 from r) select n as tema, n as wid,"
        " x'00' as pic, x'00' as rasm, 'w' as en, 'w' as ru, 'w' as uz, 'w' as fr, 'w' as De, 'w' as sp from r");
    const auto megabytes = [](int count) {
        return QStringLiteral("replace(hex(zeroblob(%1)), '00', 'ab')").arg(count * 512 * 1024);
    };
    const QString megabyte = megabytes(1);
    return {
        {QStringLiteral("tema dropped"), QStringLiteral("drop table tema")},
        {QStringLiteral("wrd dropped"), QStringLiteral("drop table wrd")},
        {QStringLiteral("both dropped"), QStringLiteral("drop table tema; drop table wrd")},
        {QStringLiteral("column en of wrd renamed"), QStringLiteral("alter table wrd rename column en to xx")},
        {QStringLiteral("column pic of tema renamed"), QStringLiteral("alter table tema rename column pic to xx")},
        {QStringLiteral("column tema of wrd renamed"), QStringLiteral("alter table wrd rename column tema to t")},
        {QStringLiteral("endless view for tema"), QStringLiteral("drop table tema; create view tema") + endless},
        {QStringLiteral("endless view for wrd"), QStringLiteral("drop table wrd; create view wrd") + endless},
        {QStringLiteral("trigger on wrd"),
         QStringLiteral("create trigger t after insert on wrd begin delete from tema; end")},
        {QStringLiteral("no themes"), QStringLiteral("delete from tema")},
        {QStringLiteral("no words"), QStringLiteral("delete from wrd")},
        {QStringLiteral("NULL texts"), QStringLiteral("update wrd set en = null, De = null; update tema set en = null")},
        {QStringLiteral("NULL pictures"), QStringLiteral("update wrd set rasm = null; update tema set pic = null")},
        {QStringLiteral("NULL theme of words"), QStringLiteral("update wrd set tema = null")},
        {QStringLiteral("theme id 0"), QStringLiteral("update tema set tema = 0 where tema = 1")},
        {QStringLiteral("text theme ids"), QStringLiteral("update wrd set tema = 'one'")},
        {QStringLiteral("texts for pictures"), QStringLiteral("update wrd set rasm = 'picture'")},
        {QStringLiteral("numbers for texts"), QStringLiteral("update wrd set en = 3.5, De = 7")},
        {QStringLiteral("blobs for texts"), QStringLiteral("update wrd set en = x'00ff00fe', De = x'c3'")},
        {QStringLiteral("theme ids beyond 16 bits"), QStringLiteral("update tema set tema = tema + 40000;"
                                                                    " update wrd set tema = tema + 40000")},
        {QStringLiteral("negative theme ids"), QStringLiteral("update tema set tema = -tema")},
        {QStringLiteral("duplicate word ids"), QStringLiteral("create table w2 as select * from wrd;"
                                                              " drop table wrd; create table wrd as select * from"
                                                              " w2 union all select * from w2; drop table w2")},
        {QStringLiteral("texts of a megabyte"),
         QStringLiteral("update wrd set en = %1, De = %1; update tema set en = %1").arg(megabyte)},
        {QStringLiteral("three words of 8 MB"),
         QStringLiteral("update wrd set en = %1 where wid <= 3").arg(megabytes(8))},
        {QStringLiteral("texts of 20 MB"), QStringLiteral("update wrd set en = %1, De = %1 where wid = 1").arg(megabytes(20))},
        {QStringLiteral("a word of 2 MB, the last"),
         QStringLiteral("insert into wrd select max(wid) + 1, 1, (select rasm from wrd limit 1), %1, %1, %1, %1, %1, %1"
                        " from wrd").arg(megabytes(2))},
        {QStringLiteral("pictures of 20 MB"), QStringLiteral("update wrd set rasm = zeroblob(20000000) where wid <= 3")},
        {QStringLiteral("picture of 50 MB"), QStringLiteral("update wrd set rasm = zeroblob(50000000) where wid = 1")},
        {QStringLiteral("JPEG claiming 40000 x 40000"),
         QStringLiteral("update wrd set rasm = x'%1'; update tema set pic = x'%1'").arg(hexOf(jpegClaiming(40000, 40000)))},
        {QStringLiteral("JPEG claiming 4000 x 4000"),
         QStringLiteral("update tema set pic = x'%1'").arg(hexOf(jpegClaiming(4000, 4000)))},
        {QStringLiteral("pictures cut short"), QStringLiteral("update wrd set rasm = substr(rasm, 1, 200)")},
        {QStringLiteral("WAL mode"), QStringLiteral("pragma journal_mode = wal")},
        {QStringLiteral("tables of other names only"), QStringLiteral("alter table tema rename to t2;"
                                                                      " alter table wrd rename to w2")},
        {QStringLiteral("index on an expression"), QStringLiteral("create index i on wrd (length(en) * 2)")},
    };
}

// Byte damage: flips in the header and in random pages, truncations.
QByteArray damaged(const QByteArray &original, QRandomGenerator &random, QString &what)
{
    QByteArray bytes = original;
    switch (random.bounded(4)) {
    case 0: {
        const int flips = 1 + random.bounded(4);
        what = QStringLiteral("%1 header bytes changed").arg(flips);
        for (int i = 0; i < flips; ++i)
            bytes[random.bounded(100)] = char(random.bounded(256));
        break;
    }
    case 1: {
        const int pageSize = 4096;
        const int page = random.bounded(qMax(1, int(bytes.size() / pageSize)));
        const int flips = 1 + random.bounded(16);
        what = QStringLiteral("%1 bytes of page %2 changed").arg(flips).arg(page + 1);
        for (int i = 0; i < flips; ++i) {
            const qsizetype at = qMin(bytes.size() - 1, qsizetype(page) * pageSize + random.bounded(pageSize));
            bytes[at] = char(random.bounded(256));
        }
        break;
    }
    case 2: {
        const qsizetype length = random.bounded(int(bytes.size()));
        what = QStringLiteral("cut at %1 bytes").arg(length);
        bytes.truncate(length);
        break;
    }
    default: {
        // A flipped bit on the first bytes of a cell area: page headers and pointers.
        const int pageSize = 4096;
        const int page = random.bounded(qMax(1, int(bytes.size() / pageSize)));
        const qsizetype at = qMin(bytes.size() - 1, qsizetype(page) * pageSize + (page == 0 ? 100 : 0)
                                                        + random.bounded(12));
        bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
        what = QStringLiteral("bit flipped in the header of page %1").arg(page + 1);
        break;
    }
    }
    return bytes;
}

// The Dictionary at its first opening, painted, then searched with a long
// pasted text; a typing drill started on the current theme; the game.
void openOtherSections(TestServices &t)
{
    t.state.MenuStarted = true;
    {
        frmDict dictionary(t.services);
        dictionary.show();
        dictionary.repaint();
        const QString longSearch = QLatin1Char('?') + QStringLiteral("ab").repeated(2500) + QLatin1Char('c');
        dictionary.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(longSearch);
        dictionary.repaint();
        QCoreApplication::processEvents();
    }
    {
        frmType typing(t.services);
        typing.show();
        auto *start = typing.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdStart"));
        qint16 button = 1, shift = 0;
        float x = 10, y = 10;
        emit start->MouseUp(button, shift, x, y);
        typing.repaint();
        QCoreApplication::processEvents();
    }
    if (const std::unique_ptr<frmtrain> game = LoadTrain(t.services, nullptr)) {
        game->show();
        game->repaint();
        QCoreApplication::processEvents();
    }
}

// The child: start-up as the program runs it, then the theme screen and the
// board in both modes where it started.
int openMutant(const QString &folder)
{
    TestServices t;
    setProgramFolder(folder);
    t.settings->WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("EN"));
    t.settings->WriteSetting(QStringLiteral("Secondary Language"), QStringLiteral("DE"));
    t.loadCharacter();
    StartWindows windows;
    windows.menu = [] { return std::make_unique<QWidget>(); };
    const std::unique_ptr<QWidget> menu = Main(QString(), t.services, windows);
    if (menu) {
        LoadLanguages(t.services);
        LoadCurrentTheme(t.services);
        if (const std::unique_ptr<QDialog> themes = makeThemeWindow(t.services, nullptr)) {
            themes->show();
            QCoreApplication::processEvents();
        }
        for (const BoardMode mode : {BoardMode::Practice, BoardMode::Test}) {
            t.state.BoardMode = mode;
            if (const std::unique_ptr<frmPractice> board = LoadBoard(t.services, nullptr)) {
                board->show();
                QCoreApplication::processEvents();
            }
        }
        openOtherSections(t);
    }
    const bool message = !t.dialogs.messages.isEmpty();
    for (const FakeDialogs::Message &shown : t.dialogs.messages)
        fprintf(stderr, "message: %s\n", qPrintable(shown.text.left(200)));
    if (!menu && !message)
        return 1; // ended without saying why
    fputs((menu ? Started : Refused).constData(), stdout);
    return 0;
}

qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

class TestDamagedDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_fixture;
    int m_tried = 0;
    int m_started = 0;
    int m_refused = 0;
    qint64 m_slowestMs = 0;
    qint64 m_largestKb = 0;

    // Writes the mutant as the program folder's tolvamo.dat (or whatever
    // stands in its place) and opens it in a child process.
    void open(const QString &what, const std::function<bool(const QString &)> &make)
    {
        const QString folder = m_dir.filePath(QStringLiteral("mutant%1").arg(++m_tried));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &sub : {QStringLiteral("pictures"), QStringLiteral("sounds")})
            QFile::link(QStringLiteral(TOLVAMO_PROGRAM_DIR "/") + sub, folder + QLatin1Char('/') + sub);
        QVERIFY2(make(folder + QStringLiteral("/tolvamo.dat")), qPrintable(what));

        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({OpenMutant, folder});
        QElapsedTimer clock;
        clock.start();
        child.start();
        QVERIFY2(child.waitForStarted(), qPrintable(what));
        qint64 largest = 0;
        while (!child.waitForFinished(25)) {
            largest = qMax(largest, residentKb(child.processId()));
            if (largest > MemoryBoundKb || clock.hasExpired(TimeBoundMs)) {
                child.kill();
                child.waitForFinished();
                QFAIL(qPrintable(QStringLiteral("%1: stopped after %2 ms at %3 MB")
                                     .arg(what).arg(clock.elapsed()).arg(largest / 1024)));
            }
        }
        m_slowestMs = qMax(m_slowestMs, clock.elapsed());
        m_largestKb = qMax(m_largestKb, largest);
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("%1: exit %2 %3\n%4")
                                .arg(what)
                                .arg(child.exitStatus() == QProcess::NormalExit ? "code" : "by signal")
                                .arg(child.exitCode())
                                .arg(QString::fromLocal8Bit(child.readAllStandardError().right(3000)))));
        if (said == Started)
            ++m_started;
        else if (said == Refused)
            ++m_refused;
        else
            QFAIL(qPrintable(what + QStringLiteral(": no outcome")));
        QDir(folder).removeRecursively();
    }

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("fixture.dat"));
        QVector<FixtureTheme> themes;
        QVector<FixtureWord> words;
        for (int theme = 1; theme <= 3; ++theme) {
            themes.push_back({{QStringLiteral("theme%1").arg(theme), QStringLiteral("тема%1").arg(theme),
                               QStringLiteral("mavzu"), QStringLiteral("thйme"), QStringLiteral("Thema"),
                               QStringLiteral("tema")},
                              fixtureJpeg(QColor::fromHsv(theme * 90, 200, 200), 64, 48)});
            words += numberedWords(theme, 6);
        }
        QVERIFY(writeFixtureDatabase(path, themes, words));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_fixture = file.readAll();
    }

    void fixtureStarts()
    {
        open(QStringLiteral("the fixture itself"), [this](const QString &path) { return write(path, m_fixture); });
        QCOMPARE(m_started, 1);
    }

    void specialFiles()
    {
        open(QStringLiteral("empty file"), [](const QString &path) { return write(path, {}); });
        open(QStringLiteral("a folder in its place"), [](const QString &path) { return QDir().mkpath(path); });
        open(QStringLiteral("a link to nowhere"),
             [](const QString &path) { return QFile::link(path + QStringLiteral(".gone"), path); });
        open(QStringLiteral("a link to itself"), [](const QString &path) { return QFile::link(path, path); });
        open(QStringLiteral("not a database"),
             [](const QString &path) { return write(path, QByteArray(5000, 'x')); });
        open(QStringLiteral("only the header"), [this](const QString &path) { return write(path, m_fixture.left(100)); });
    }

    void structuralChanges()
    {
        for (const auto &[what, sql] : ::structuralChanges()) {
            open(what, [this, sql = sql](const QString &path) {
                return write(path, m_fixture) && runOnDatabase(path, sql);
            });
        }
    }

    void byteDamage()
    {
        QRandomGenerator random(Seed);
        while (m_tried < DAMAGED_DATABASES) {
            QString what;
            const QByteArray bytes = damaged(m_fixture, random, what);
            open(what, [&bytes](const QString &path) { return write(path, bytes); });
        }
    }

    void cleanupTestCase()
    {
        qInfo("damaged databases tried: %d, started: %d, ended with a message: %d;"
              " slowest %lld ms, largest %lld MB",
              m_tried, m_started, m_refused, m_slowestMs, m_largestKb / 1024);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && OpenMutant == QString::fromLocal8Bit(argv[1]))
        return openMutant(QString::fromLocal8Bit(argv[2]));
    TestDamagedDatabase test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_damageddatabase.moc"
