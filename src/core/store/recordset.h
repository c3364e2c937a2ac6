#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Connection;

// One named result set: a query text that is replaced before each use, the
// rows it returned and a current row. Rows are read whole when it opens, so
// moving about is free.
class Recordset
{
public:
    Recordset(Connection &connection, QString defaultSource);

    // The query text. Values typed by a user never go into it; they travel
    // in `Parameters`, bound to the "?" marks of the text.
    QString Source;
    QVariantList Parameters;

    // Runs the query, dropping the rows of the last run first. False (and no
    // rows) when the database cannot answer it; failed() says so until the
    // next run, and the connection's lastError() says why.
    bool Open();
    bool failed() const { return m_failed; }
    void Close();
    // True from an Open that the database answered until the next Close.
    bool isOpen() const { return m_open; }

    int RecordCount() const { return m_rowCount; }
    void MoveFirst();
    void Move(int rows);
    void MoveNext();
    bool atEnd() const;
    int position() const { return m_current; }

    // Fields of the current row by name, without regard to case; a name that
    // is not a column, or no current row, reads as empty, 0 or no bytes.
    QVariant field(const QString &name) const;
    // Cut at LongestText characters: a word or theme name is a few words,
    // and a megabyte of text from a damaged file would hold a window for
    // seconds while it is laid out. The cut is made here, where every text
    // leaves the store, so no window can forget it.
    static constexpr int LongestText = 255;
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
    Connection &m_connection;
    QStringList m_columns;
    QVector<QVariant> m_values; // row after row
    int m_rowCount = 0;
    int m_current = 0;
    bool m_open = false;
    bool m_failed = false;
};
