#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The read-only connection to the vocabulary database. It opens on first use
// and stays open. The file is taken for what it is, a file from outside:
// opened immutable, its schema trusted with nothing, every statement and
// every result bounded in time and size; a file beyond the bounds fails
// like a damaged one. Text comparison in `like` and the order of text columns
// disregard case for Latin, accented (in their stored form) and Cyrillic letters.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // The most characters of a text that leave the store: a word or theme
    // name is a few words, and a megabyte of text from a damaged file would
    // hold a window for seconds while it is laid out, and take memory for
    // every copy. Every text is cut to it as it is read (a byte string in a
    // column declared as text reads as its text), so no window can forget
    // the cut; the search and the order read no more of a text either.
    static constexpr qsizetype LongestText = 255;
    // The most bytes of a value that is no text (a picture) that leave the
    // store: a longer one reads as empty, no picture. The vocabulary's own
    // pictures take 13 KB at most; a window holds a theme's pictures.
    static constexpr int LargestBlob = 1024 * 1024;

    // "...;Data Source=<path>": only the data source is read from it.
    QString ConnectionString;

    struct Result
    {
        bool ok = false;
        QStringList columns;
        // Row after row, each row's values in the order of the columns: one
        // list for all, so that a long result costs no list per row.
        QVector<QVariant> values;
        int rowCount() const { return columns.isEmpty() ? 0 : int(values.size() / columns.size()); }
    };
    Result run(const QString &query, const QVariantList &parameters);

    // A query read a batch of rows at a time. The statement stays prepared
    // between batches, under the same bounds as a whole run (time per batch,
    // rows and bytes in all); it ends with its last row, a failure, close()
    // or the cursor's end.
    class Cursor
    {
    public:
        ~Cursor();
        Cursor(const Cursor &) = delete;
        Cursor &operator=(const Cursor &) = delete;

        // Appends up to `most` more rows to `into` (every row left when
        // `most` is negative). False, with `into` failed (the rows read
        // before kept) and the reason in the connection's lastError(), when
        // the database cannot answer.
        bool read(Result &into, qsizetype most);
        bool finished() const { return m_statement == nullptr; }

    private:
        friend class Connection;
        explicit Cursor(Connection &connection) : m_connection(&connection) {}
        void finish();

        Connection *m_connection;
        sqlite3_stmt *m_statement = nullptr;
        bool m_cut = false; // the connection closed before the last row
        qsizetype m_rows = 0;
        qsizetype m_bytes = 0;
    };
    // Starts a query: `into` gets its columns and ok, and no rows yet. Null
    // when it cannot start.
    std::unique_ptr<Cursor> start(const QString &query, const QVariantList &parameters, Result &into);

    // Opens now if not yet open; false, with the reason in lastError(), when
    // the file is no readable database holding every column of `tema` and `wrd`.
    bool check();
    QString lastError() const { return m_lastError; }
    void close();

    static QString dataSource(const QString &connectionString);
    // The SQLite URI that opens a file read-only and immutable.
    static QByteArray readOnlyUri(const QString &path);

private:
    bool open();

    sqlite3 *m_db = nullptr;
    QString m_openedSource;
    QString m_lastError;
    QElapsedTimer m_statementStarted;
    QVector<Cursor *> m_cursors; // finished by close()
};

// The SQL helpers the vocabulary database relies on, also used by the
// generator that writes it: the collations named in its table definitions
// and a `like` that disregards case beyond ASCII.
namespace vocabularysql {
inline constexpr const char *WesternCollation = "tolvamo_western";
inline constexpr const char *CyrillicCollation = "tolvamo_cyrillic";
// False when SQLite refused one of them.
bool registerFunctions(sqlite3 *db);
// The table definitions of the vocabulary database, with each text column
// ordered by the collation of its language.
extern const char *const CreateTables;
// The indexes of `wrd`: by theme, and one per language column for the search.
extern const char *const CreateIndexes;
bool like(const QString &pattern, const QString &text);
QString utf16Text(const void *data, int bytes);
// UTF-8 text as it leaves the store: its first Connection::LongestText
// UTF-16 units (never half a character), every character kept.
QString shownText(std::string_view bytes);
// The orders of the collations: by the collator over the shown start of
// each text, then by code units.
int compareWestern(QStringView a, QStringView b);
int compareCyrillic(QStringView a, QStringView b);
} // namespace vocabularysql
