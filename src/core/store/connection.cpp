#include "core/store/connection.h"

#include "core/store/likepattern.h"
#include "core/store/storedtext.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>

#include <sqlite3.h>

namespace vocabularysql {

// UTF-16 from SQLite, every character kept: QString::fromUtf16 would take a
// leading U+FEFF for a byte-order mark and drop it.
QString utf16Text(const void *data, int bytes)
{
    return data ? QString(static_cast<const QChar *>(data), bytes / 2) : QString();
}

QString shownText(std::string_view bytes)
{
    // A UTF-16 unit takes at most three bytes: these hold the units kept
    // and a few more, so a character cut in two is never among them.
    constexpr std::size_t enoughBytes = 3 * (std::size_t(Connection::LongestText) + 1);
    // Every character kept, a leading U+FEFF too; a byte that starts no
    // well-formed character reads as U+FFFD.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                     | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), qsizetype(std::min(bytes.size(), enoughBytes))));
    if (text.size() > Connection::LongestText) {
        text.truncate(Connection::LongestText);
        // Half a character is none.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

namespace {

// A query without an order, as the Dictionary's list at its first opening,
// reads the words in the order they are stored. SQLite would answer it from
// a language's index instead, in that language's order, because the index is
// narrower than the rows with their pictures; it is told once, before it
// starts, to scan an index only for an order or a condition.
[[maybe_unused]] const bool storedOrderKept =
    sqlite3_config(SQLITE_CONFIG_COVERING_INDEX_SCAN, 0) == SQLITE_OK;

// The search's `like`: the pattern is folded once per statement and kept
// with it; each row's text is matched from its UTF-8 bytes.
void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL
        || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto bytesOf = [](sqlite3_value *value) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return std::string_view(text ? text : "", std::size_t(sqlite3_value_bytes(value)));
    };
    if (const auto *kept = static_cast<const LikePattern *>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, kept->matchesUtf8(bytesOf(argv[1])) ? 1 : 0);
        return;
    }
    auto *pattern = new LikePattern(LikePattern::fromUtf8(bytesOf(argv[0])));
    sqlite3_result_int(context, pattern->matchesUtf8(bytesOf(argv[1])) ? 1 : 0);
    // SQLite owns it from here, and may drop it at once.
    sqlite3_set_auxdata(context, 0, pattern, [](void *kept) { delete static_cast<LikePattern *>(kept); });
}

int collate(void *which, int lengthA, const void *a, int lengthB, const void *b)
{
    const QStringView textA(static_cast<const QChar *>(a), lengthA / 2);
    const QStringView textB(static_cast<const QChar *>(b), lengthB / 2);
    return which ? compareCyrillic(textA, textB) : compareWestern(textA, textB);
}

QCollator makeCollator(const char *locale)
{
    QCollator collator{QLocale(QString::fromLatin1(locale))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int ordered(int collated, QStringView a, QStringView b)
{
    if (collated != 0)
        return collated < 0 ? -1 : 1;
    // Equal to the collator: keep a stable, total order.
    return a.compare(b);
}

// The collator reads no more of a text than the store shows: a damaged file's
// text of megabytes orders by its shown start, then by its code units.
QStringView shownStart(QStringView text)
{
    return text.left(Connection::LongestText);
}

} // namespace

bool like(const QString &pattern, const QString &text)
{
    return LikePattern(pattern).matches(text);
}

int compareWestern(QStringView a, QStringView b)
{
    static thread_local const QCollator collator = makeCollator("en_US");
    const QString shownA = storedtext::display(shownStart(a).toString(), storedtext::WesternCharset);
    const QString shownB = storedtext::display(shownStart(b).toString(), storedtext::WesternCharset);
    return ordered(collator.compare(shownA, shownB), a, b);
}

int compareCyrillic(QStringView a, QStringView b)
{
    static thread_local const QCollator collator = makeCollator("ru_RU");
    return ordered(collator.compare(shownStart(a), shownStart(b)), a, b);
}

const char *const CreateTables =
    "CREATE TABLE tema (tema INTEGER PRIMARY KEY, pic BLOB,"
    " en TEXT COLLATE tolvamo_western, ru TEXT COLLATE tolvamo_cyrillic,"
    " uz TEXT COLLATE tolvamo_western, fr TEXT COLLATE tolvamo_western,"
    " De TEXT COLLATE tolvamo_western, sp TEXT COLLATE tolvamo_western);"
    "CREATE TABLE wrd (wid INTEGER PRIMARY KEY, tema INTEGER, rasm BLOB,"
    " en TEXT COLLATE tolvamo_western, ru TEXT COLLATE tolvamo_cyrillic,"
    " uz TEXT COLLATE tolvamo_western, fr TEXT COLLATE tolvamo_western,"
    " De TEXT COLLATE tolvamo_western, sp TEXT COLLATE tolvamo_western);";

// Each index holds one language's texts in the order of its column's
// collation, with the word id: the search reads it alone, in the order it
// lists, and never the rows with their pictures.
const char *const CreateIndexes =
    "CREATE INDEX wrd_tema ON wrd(tema);"
    "CREATE INDEX wrd_en ON wrd(en); CREATE INDEX wrd_ru ON wrd(ru);"
    "CREATE INDEX wrd_uz ON wrd(uz); CREATE INDEX wrd_fr ON wrd(fr);"
    "CREATE INDEX wrd_De ON wrd(De); CREATE INDEX wrd_sp ON wrd(sp);";

bool registerFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    static int cyrillic = 1;
    return sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_collation(db, WesternCollation, SQLITE_UTF16, nullptr, collate) == SQLITE_OK
           && sqlite3_create_collation(db, CyrillicCollation, SQLITE_UTF16, &cyrillic, collate) == SQLITE_OK;
}

} // namespace vocabularysql

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    // SQLite closes no connection with statements still prepared on it.
    while (!m_cursors.isEmpty()) {
        m_cursors.first()->m_cut = true;
        m_cursors.first()->finish();
    }
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

QString Connection::dataSource(const QString &connectionString)
{
    const QString key = QStringLiteral("Data Source=");
    const qsizetype at = connectionString.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    QString source = connectionString.mid(at + key.size());
    const qsizetype end = source.indexOf(QLatin1Char(';'));
    return end < 0 ? source : source.left(end);
}

QByteArray Connection::readOnlyUri(const QString &path)
{
    // Percent-encoded, so that "?", "#" and "%" in a folder name stay part of
    // the path. Immutable: SQLite takes no lock and writes nothing beside the
    // file (no journal, no -wal or -shm), so a read-only folder serves too.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded()
           + QByteArrayLiteral("?mode=ro&immutable=1");
}

namespace {

// A statement that runs longer than this is stopped: a crafted file cannot
// keep the program busy for ever.
constexpr qint64 StatementTimeLimitMs = 3000;
// Beyond these a query result is no vocabulary but a damaged or crafted file.
constexpr int LargestValueBytes = 32 * 1024 * 1024;
constexpr qsizetype MostRows = 500000;
constexpr qsizetype MostResultBytes = 256 * 1024 * 1024;

// A column declared as text, by SQLite's rule for text affinity.
bool declaredText(const char *declared)
{
    const QByteArray type = QByteArray(declared).toUpper();
    return !type.contains("INT") && (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"));
}

int stopLongStatement(void *started)
{
    return static_cast<const QElapsedTimer *>(started)->hasExpired(StatementTimeLimitMs) ? 1 : 0;
}

} // namespace

bool Connection::open()
{
    const QString source = dataSource(ConnectionString);
    if (m_db && source == m_openedSource)
        return true;
    close();
    m_openedSource = source;
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        m_lastError = QStringLiteral("no database file at \"%1\"").arg(source);
        return false;
    }
    sqlite3 *db = nullptr;
    // One thread uses the connection: SQLite need not lock it around every call.
    if (sqlite3_open_v2(readOnlyUri(source).constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        m_lastError = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    // The file is not ours: nothing in its schema runs (no views, no
    // triggers, no functions called from it), no value is larger than a
    // picture can sensibly be, and no statement runs without end.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, LargestValueBytes);
    sqlite3_progress_handler(db, 1000, stopLongStatement, &m_statementStarted);
    // Without them searches and sorting would quietly go wrong.
    if (!vocabularysql::registerFunctions(db)) {
        m_lastError = QStringLiteral("cannot register the text rules: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    // Room for every language index of a vocabulary a hundred times the
    // program's own (about 2 MB each there), so a search reads its index
    // from memory after the first time instead of from the file again.
    sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    m_db = db;
    return true;
}

bool Connection::check()
{
    // Every column a window reads: a damaged file is named at start-up
    // instead of failing in the middle of a window.
    static const char *const everyColumn[] = {
        "select tema, pic, en, ru, uz, fr, De, sp from tema limit 0",
        "select wid, tema, rasm, en, ru, uz, fr, De, sp from wrd limit 0",
    };
    for (const char *query : everyColumn) {
        if (!run(QString::fromLatin1(query), {}).ok)
            return false;
    }
    // Real tables only: a view in their place could compute rows without end.
    const Result plainTables = run(QStringLiteral("select count(*) from sqlite_master where type = 'table'"
                                                  " and lower(name) in ('tema', 'wrd')"),
                                   {});
    if (!plainTables.ok)
        return false;
    if (plainTables.values.value(0).toInt() != 2) {
        m_lastError = QStringLiteral("the tables tema and wrd are not both plain tables");
        return false;
    }
    return true;
}

Connection::Result Connection::run(const QString &query, const QVariantList &parameters)
{
    Result result;
    if (const std::unique_ptr<Cursor> cursor = start(query, parameters, result)) {
        // A query that fails part way has no rows.
        if (!cursor->read(result, -1))
            result.values.clear();
    }
    return result;
}

std::unique_ptr<Connection::Cursor> Connection::start(const QString &query, const QVariantList &parameters,
                                                      Result &into)
{
    into = Result();
    if (!open())
        return nullptr;
    m_statementStarted.start();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare16_v2(m_db, query.utf16(), int(query.size() * 2), &statement, nullptr)
        != SQLITE_OK) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Text with no statement in it (empty, blanks, a comment) prepares to nothing.
    if (!statement) {
        m_lastError = QStringLiteral("no statement in \"%1\"").arg(query);
        return nullptr;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant &value = parameters.at(i);
        int bound;
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            bound = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        else {
            // As UTF-8: SQLite takes a leading U+FEFF of UTF-16 text for a
            // byte-order mark and drops it, which would change a search.
            const QByteArray text = value.toString().toUtf8();
            bound = sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK) {
            m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c)
        into.columns << QString::fromUtf8(sqlite3_column_name(statement, c));
    into.ok = true;
    std::unique_ptr<Cursor> cursor(new Cursor(*this));
    cursor->m_statement = statement;
    m_cursors << cursor.get();
    return cursor;
}

Connection::Cursor::~Cursor()
{
    finish();
}

void Connection::Cursor::finish()
{
    if (!m_statement)
        return;
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_connection->m_cursors.removeOne(this);
}

bool Connection::Cursor::read(Result &into, qsizetype most)
{
    if (m_cut) {
        // The rows left were never read: the set is not whole.
        m_cut = false;
        m_connection->m_lastError = QStringLiteral("the database was closed before every row was read");
        into.ok = false;
        return false;
    }
    if (!m_statement)
        return into.ok;
    Connection &connection = *m_connection;
    // Each batch has the whole time bound: the time between batches is the user's.
    connection.m_statementStarted.start();
    const int columns = sqlite3_column_count(m_statement);
    QVarLengthArray<bool, 16> textColumns(columns);
    for (int c = 0; c < columns; ++c)
        textColumns[c] = declaredText(sqlite3_column_decltype(m_statement, c));
    const auto fail = [&](const QString &reason) {
        connection.m_lastError = reason;
        into.ok = false;
        finish();
        return false;
    };
    for (qsizetype read = 0; most < 0 || read < most; ++read) {
        const int step = sqlite3_step(m_statement);
        if (step == SQLITE_DONE) {
            finish();
            return true;
        }
        if (step != SQLITE_ROW) {
            return fail(step == SQLITE_INTERRUPT
                            ? QStringLiteral("a query ran longer than %1 s").arg(StatementTimeLimitMs / 1000)
                            : QString::fromUtf8(sqlite3_errmsg(connection.m_db)));
        }
        for (int c = 0; c < columns; ++c)
            m_bytes += sqlite3_column_bytes(m_statement, c);
        if (++m_rows > MostRows || m_bytes > MostResultBytes) {
            return fail(QStringLiteral("a query returned more than %1 rows or %2 MB")
                            .arg(MostRows)
                            .arg(MostResultBytes / (1024 * 1024)));
        }
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(m_statement, c)) {
            case SQLITE_INTEGER:
                into.values << QVariant(qlonglong(sqlite3_column_int64(m_statement, c)));
                break;
            case SQLITE_FLOAT:
                into.values << QVariant(sqlite3_column_double(m_statement, c));
                break;
            case SQLITE_BLOB:
                if (!textColumns.at(c)) {
                    // A picture of more than LargestBlob bytes is kept as none.
                    const int size = sqlite3_column_bytes(m_statement, c);
                    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, c));
                    into.values << QVariant(size > Connection::LargestBlob ? QByteArray() : QByteArray(bytes, size));
                    break;
                }
                // Bytes in a text column are read as its text, and cut as texts are.
                [[fallthrough]];
            case SQLITE_TEXT: {
                // A text is cut here, where it leaves the store, whatever
                // reads it: no window lays out or keeps a megabyte.
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, c));
                const auto bytes = std::size_t(sqlite3_column_bytes(m_statement, c));
                into.values << QVariant(text ? vocabularysql::shownText(std::string_view(text, bytes)) : QString());
                break;
            }
            case SQLITE_NULL:
            default:
                into.values << QVariant();
                break;
            }
        }
    }
    return true;
}
