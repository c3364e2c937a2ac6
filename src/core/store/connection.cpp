#include "core/store/connection.h"

#include "core/store/storedtext.h"

#include <QCollator>
#include <QFileInfo>

#include <sqlite3.h>

namespace vocabularysql {
namespace {

QString argText(sqlite3_value *value)
{
    const auto *data = static_cast<const char16_t *>(sqlite3_value_text16(value));
    if (!data)
        return {};
    return QString::fromUtf16(data, sqlite3_value_bytes16(value) / 2);
}

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL
        || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, like(argText(argv[0]), argText(argv[1])) ? 1 : 0);
}

int collate(void *which, int lengthA, const void *a, int lengthB, const void *b)
{
    const QString textA = QString::fromUtf16(static_cast<const char16_t *>(a), lengthA / 2);
    const QString textB = QString::fromUtf16(static_cast<const char16_t *>(b), lengthB / 2);
    return which ? compareCyrillic(textA, textB) : compareWestern(textA, textB);
}

QCollator makeCollator(const char *locale)
{
    QCollator collator{QLocale(QString::fromLatin1(locale))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int ordered(int collated, const QString &a, const QString &b)
{
    if (collated != 0)
        return collated < 0 ? -1 : 1;
    // Equal to the collator: keep a stable, total order.
    return a.compare(b);
}

} // namespace

bool like(const QString &pattern, const QString &text)
{
    const QString p = pattern.toCaseFolded();
    const QString t = text.toCaseFolded();
    qsizetype pi = 0, ti = 0, starP = -1, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == QLatin1Char('_') || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (pi < p.size() && p[pi] == QLatin1Char('%')) {
            starP = pi++;
            starT = ti;
        } else if (starP >= 0) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == QLatin1Char('%'))
        ++pi;
    return pi == p.size();
}

int compareWestern(const QString &a, const QString &b)
{
    static thread_local const QCollator collator = makeCollator("en_US");
    const QString shownA = storedtext::display(a, storedtext::WesternCharset);
    const QString shownB = storedtext::display(b, storedtext::WesternCharset);
    return ordered(collator.compare(shownA, shownB), a, b);
}

int compareCyrillic(const QString &a, const QString &b)
{
    static thread_local const QCollator collator = makeCollator("ru_RU");
    return ordered(collator.compare(a, b), a, b);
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

bool registerFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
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
    const QByteArray path = QFileInfo(source).absoluteFilePath().toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        m_lastError = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    // Without them searches and sorting would quietly go wrong.
    if (!vocabularysql::registerFunctions(db)) {
        m_lastError = QStringLiteral("cannot register the text rules: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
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
    return true;
}

Connection::Result Connection::run(const QString &query, const QVariantList &parameters)
{
    Result result;
    if (!open())
        return result;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare16_v2(m_db, query.utf16(), int(query.size() * 2), &statement, nullptr)
        != SQLITE_OK) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        return result;
    }
    // Text with no statement in it (empty, blanks, a comment) prepares to nothing.
    if (!statement) {
        m_lastError = QStringLiteral("no statement in \"%1\"").arg(query);
        return result;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant &value = parameters.at(i);
        int bound;
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            bound = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        else {
            const QString text = value.toString();
            bound = sqlite3_bind_text16(statement, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK) {
            m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_finalize(statement);
            return result;
        }
    }
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c)
        result.columns << QString::fromUtf8(sqlite3_column_name(statement, c));
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row << QVariant(qlonglong(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(statement, c));
                break;
            case SQLITE_BLOB: {
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, c));
                row << QVariant(QByteArray(bytes, sqlite3_column_bytes(statement, c)));
                break;
            }
            case SQLITE_NULL:
                row << QVariant();
                break;
            default: {
                const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(statement, c));
                row << QVariant(QString::fromUtf16(text, sqlite3_column_bytes16(statement, c) / 2));
            }
            }
        }
        result.rows << row;
    }
    if (step != SQLITE_DONE) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
        result.rows.clear();
        sqlite3_finalize(statement);
        return result;
    }
    sqlite3_finalize(statement);
    result.ok = true;
    return result;
}
