// Builds the vocabulary database tolvamo.dat from the source texts in data/.
//   makedb <data folder> <output file> [--sheets <folder>]
// With --sheets it also draws one contact sheet per theme into the folder.
// Any broken rule of the source ends the build with the rows named.

#include "contactsheet.h"
#include "emojipicture.h"
#include "vocabularysource.h"

#include "core/store/connection.h"
#include "core/store/storedtext.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <sqlite3.h>

#include <cstdio>

namespace {

const QList<QColor> Tints = {QColor(0xFF, 0xE0, 0x82), QColor(0xB3, 0xE5, 0xFC), QColor(0xC8, 0xE6, 0xC9),
                             QColor(0xFF, 0xCC, 0xBC), QColor(0xE1, 0xBE, 0xE7), QColor(0xFF, 0xF5, 0x9D)};

void fail(const QString &message)
{
    std::fprintf(stderr, "makedb: %s\n", qPrintable(message));
    std::exit(1);
}

class Database
{
public:
    explicit Database(const QString &path)
    {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK)
            fail(QStringLiteral("cannot create %1").arg(path));
        if (!vocabularysql::registerFunctions(m_db))
            fail(QStringLiteral("cannot register the text rules in %1").arg(path));
    }
    ~Database() { sqlite3_close(m_db); }

    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK)
            fail(QString::fromUtf8(error));
    }

    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return statement;
    }

    void step(sqlite3_stmt *statement)
    {
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_reset(statement);
    }

private:
    sqlite3 *m_db = nullptr;
};

QByteArray pictureOf(const vocabulary::Entry &entry, const QColor &tint)
{
    const QImage picture = emojipicture::render(entry.emoji, tint);
    if (picture.isNull())
        fail(QStringLiteral("%1: the emoji font draws nothing for \"%2\"").arg(entry.origin, entry.emoji));
    const QByteArray file = emojipicture::jpeg(picture);
    // Without a JPEG writer every word would be stored without its picture.
    if (file.isEmpty())
        fail(QStringLiteral("%1: the picture of \"%2\" cannot be written as JPEG").arg(entry.origin, entry.emoji));
    return file;
}

// Binds the picture and the six texts in their stored form from column `first` on.
void bindEntry(sqlite3_stmt *statement, int first, const QByteArray &picture, const vocabulary::Entry &entry)
{
    sqlite3_bind_blob(statement, first, picture.constData(), int(picture.size()), SQLITE_TRANSIENT);
    for (int l = 0; l < vocabulary::Languages.size(); ++l) {
        const QByteArray utf8 = storedtext::stored(entry.texts.at(l), vocabulary::charsetOf(l)).toUtf8();
        sqlite3_bind_text(statement, first + 1 + l, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool sheets = arguments.size() == 5 && arguments.at(3) == QLatin1String("--sheets");
    if (arguments.size() != 3 && !sheets)
        fail(QStringLiteral("usage: makedb <data folder> <output file> [--sheets <folder>]"));
    const vocabulary::Source source = vocabulary::read(arguments.at(1));
    if (!source.errors.isEmpty())
        fail(QStringLiteral("the vocabulary has errors:\n  ") + source.errors.join(QStringLiteral("\n  ")));

    const QString output = arguments.at(2);
    const QString building = output + QStringLiteral(".new");
    QFile::remove(building);
    int words = 0;
    {
        Database db(building);
        db.exec("PRAGMA journal_mode=OFF; BEGIN;");
        db.exec(vocabularysql::CreateTables);
        sqlite3_stmt *theme = db.prepare("INSERT INTO tema VALUES (?,?,?,?,?,?,?,?)");
        sqlite3_stmt *word = db.prepare("INSERT INTO wrd VALUES (?,?,?,?,?,?,?,?,?)");
        for (const vocabulary::Theme &t : source.themes) {
            const QColor tint = Tints.at((t.id - 1) % Tints.size());
            sqlite3_bind_int(theme, 1, t.id);
            bindEntry(theme, 2, pictureOf(t.entry, tint), t.entry);
            db.step(theme);
            for (const vocabulary::Entry &w : t.words) {
                if (++words > 32767)
                    fail(QStringLiteral("%1: more words than a word id can number").arg(w.origin));
                sqlite3_bind_int(word, 1, words);
                sqlite3_bind_int(word, 2, t.id);
                bindEntry(word, 3, pictureOf(w, tint), w);
                db.step(word);
            }
        }
        sqlite3_finalize(theme);
        sqlite3_finalize(word);
        db.exec(vocabularysql::CreateIndexes);
        db.exec("COMMIT;");
    }
    QFile::remove(output);
    if (!QFile::rename(building, output))
        fail(QStringLiteral("cannot write %1").arg(output));
    if (sheets) {
        const QDir folder(arguments.at(4));
        QDir().mkpath(folder.path());
        for (const vocabulary::Theme &t : source.themes) {
            const QString name = folder.filePath(QStringLiteral("theme%1.png").arg(t.id, 2, 10, QLatin1Char('0')));
            if (!contactSheet(t).save(name))
                fail(QStringLiteral("cannot write %1").arg(name));
        }
    }
    std::printf("makedb: %lld themes, %d words\n", qlonglong(source.themes.size()), words);
    return 0;
}
