#pragma once

#include "core/store/connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// One named result set: a query text that is replaced before each use, the
// rows it returned and a current row. Rows are read whole when it opens, so
// moving about is free; or, for a list that may be long, a first batch when
// it opens and the rest a batch at a time.
class Recordset
{
public:
    Recordset(Connection &connection, QString defaultSource);

    // The query text. Values typed by a user never go into it; they travel
    // in `Parameters`, bound to the "?" marks of the text.
    QString Source;
    QVariantList Parameters;
    // Rows read by Open: all when 0, else at most this many, with the rest
    // left to fetchMore. A list of every word shows its first page at once.
    int FirstBatch = 0;

    // Runs the query, dropping the rows of the last run first. False (and no
    // rows) when the database cannot answer it; failed() says so until the
    // next run, and the connection's lastError() says why.
    bool Open();
    bool failed() const { return m_failed; }
    void Close();
    // True from an Open that the database answered until the next Close.
    bool isOpen() const { return m_open; }

    // The rows read so far.
    int RecordCount() const { return m_rows.rowCount(); }
    // Reads up to `rows` more rows of a set opened in batches. False when the
    // database failed part way: failed() says so, the rows read stay.
    bool fetchMore(int rows);
    bool fetchComplete() const { return !m_rest; }
    void MoveFirst();
    void Move(int rows);
    void MoveNext();
    bool atEnd() const;
    int position() const { return m_current; }

    // Fields of the current row by name, without regard to case; a name that
    // is not a column, or no current row, reads as empty, 0 or no bytes.
    QVariant field(const QString &name) const;
    // Every text arrives cut at LongestText characters (Connection::LongestText).
    static constexpr qsizetype LongestText = Connection::LongestText;
    QString text(const QString &name) const;
    int integer(const QString &name) const;
    QByteArray blob(const QString &name) const;

    // Any row by its position (from 0), without moving: a list shows the
    // rows it needs straight from the set. The column by name, without
    // regard to case, -1 when there is none; a position or column that is
    // not there reads as empty.
    int columnIndex(const QString &name) const;
    QVariant value(int row, int column) const;

private:
    void readRows(qsizetype most);

    Connection &m_connection;
    Connection::Result m_rows;
    std::unique_ptr<Connection::Cursor> m_rest; // the rows not read yet
    int m_current = 0;
    bool m_open = false;
    bool m_failed = false;
};
