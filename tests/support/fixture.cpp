/*
 * Builds vocabulary databases for tests with the SQLite C interface, writing all themes and words
 * in one transaction. The vocabulary functions are registered before tables and indexes are made,
 * because the indexes use the vocabulary's collations. TestServices puts the settings file and
 * each database in its temporary folder, wires every fake into one Services value, and points the
 * connection at the latest database written.
 */
#include "fixture.h"

#include "core/programfolder.h"
#include "core/store/connection.h"
#include "core/ui/programfonts.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <sqlite3.h>

namespace {

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void bindTexts(sqlite3_stmt *statement, int first, const QStringList &texts)
{
    // Always binds six text columns; a list that is shorter gets NULL for the rest, e.g. two texts
    // give four NULLs.
    for (int i = 0; i < 6; ++i) {
        const QString text = texts.value(i);
        if (i >= texts.size())
            sqlite3_bind_null(statement, first + i);
        else
            sqlite3_bind_text16(statement, first + i, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
}

} // namespace

QByteArray fixtureJpeg(const QColor &colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QVector<FixtureWord> numberedWords(int theme, int count)
{
    QVector<FixtureWord> words;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        words.push_back({theme,
                         {QStringLiteral("word") + n, QStringLiteral("слово") + n, QStringLiteral("so'z") + n,
                          QStringLiteral("mot") + n, QStringLiteral("Wort") + n, QStringLiteral("palabra") + n},
                         {}});
    }
    return words;
}

bool writeFixtureDatabase(const QString &path, const QVector<FixtureTheme> &themes,
                          const QVector<FixtureWord> &words)
{
    // Removes any old file so that the tables are created in an empty database.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    vocabularysql::registerFunctions(db);
    // Everything up to COMMIT is one transaction; when any step fails, COMMIT is never run, and
    // closing the connection drops the unfinished transaction.
    bool ok = exec(db, "BEGIN")
              && exec(db, vocabularysql::CreateTables);
    const QByteArray defaultPicture = fixtureJpeg(Qt::darkCyan);
    sqlite3_stmt *statement = nullptr;
    // Eight columns: the theme id, its picture and six texts.
    sqlite3_prepare_v2(db, "INSERT INTO tema VALUES (?,?,?,?,?,?,?,?)", -1, &statement, nullptr);
    for (int t = 0; ok && t < themes.size(); ++t) {
        const QByteArray picture = themes[t].picture.isEmpty() ? defaultPicture : themes[t].picture;
        // Ids count from 1 in list order, so the first theme is 1, which is the number
        // FixtureWord::theme refers to.
        sqlite3_bind_int(statement, 1, t + 1);
        sqlite3_bind_blob(statement, 2, picture.constData(), int(picture.size()), SQLITE_TRANSIENT);
        bindTexts(statement, 3, themes[t].texts);
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    // Nine columns: the word id, its theme, its picture and six texts.
    sqlite3_prepare_v2(db, "INSERT INTO wrd VALUES (?,?,?,?,?,?,?,?,?)", -1, &statement, nullptr);
    // Word ids run on across all themes; with four words per theme, the first word of theme 2 gets
    // id 5.
    for (int w = 0; ok && w < words.size(); ++w) {
        const QByteArray picture = words[w].picture.isEmpty() ? defaultPicture : words[w].picture;
        sqlite3_bind_int(statement, 1, w + 1);
        sqlite3_bind_int(statement, 2, words[w].theme);
        sqlite3_bind_blob(statement, 3, picture.constData(), int(picture.size()), SQLITE_TRANSIENT);
        bindTexts(statement, 4, words[w].texts);
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    // Indexes are built after the rows are in, and only if every insert succeeded.
    ok = ok && exec(db, vocabularysql::CreateIndexes) && exec(db, "COMMIT");
    // Closed on every path, including failures, so the file is not left open for the next step.
    sqlite3_close(db);
    return ok;
}

bool runOnDatabase(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    // The indexes order by the vocabulary's collations, which a change of a row needs.
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
                    && vocabularysql::registerFunctions(db) && exec(db, sql.toUtf8().constData());
    // Closed even if the open failed, since sqlite3_open can hand back a handle on failure.
    sqlite3_close(db);
    return ok;
}

// The comma expression turns on QStandardPaths test mode before the settings store is built.
// Services is declared after all the members it refers to, so they exist when it is built.
TestServices::TestServices()
    : settings((QStandardPaths::setTestModeEnabled(true),
                std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini"))))),
      services{state, *settings, de, cues, effects, agent, clock, random, dialogs}
{
    setProgramFolder(QStringLiteral(TOLVAMO_PROGRAM_DIR));
    installProgramFonts();
}

bool TestServices::useDatabase(const QVector<FixtureTheme> &themes, const QVector<FixtureWord> &words)
{
    // A new file each time: the connection reopens when its source changes.
    const QString path = m_dir.filePath(QStringLiteral("vocabulary%1.dat").arg(++m_databases));
    // On failure the connection keeps its earlier source.
    if (!writeFixtureDatabase(path, themes, words))
        return false;
    de.Connection1.ConnectionString = connectionStringFor(path);
    return true;
}

bool TestServices::useNumberedDatabase(int themeCount, int wordsPerTheme)
{
    QVector<FixtureTheme> themes;
    QVector<FixtureWord> words;
    // Theme numbers start at 1, matching the ids that writeFixtureDatabase gives, so each theme's
    // numbered words refer to it.
    for (int t = 1; t <= themeCount; ++t) {
        const QString n = QString::number(t);
        themes.push_back({{QStringLiteral("theme") + n, QStringLiteral("тема") + n, QStringLiteral("mavzu") + n,
                           QStringLiteral("thйme") + n, QStringLiteral("Thema") + n, QStringLiteral("tema") + n},
                          {}});
        words += numberedWords(t, wordsPerTheme);
    }
    return useDatabase(themes, words);
}

void TestServices::loadCharacter()
{
    // Goes through the fake loader, so the state holds the fixture's FakeCharacter and a load
    // entry is recorded.
    state.Character = agent.load(QStringLiteral("Merlin"), QStringLiteral("Merlin.acs"));
}
