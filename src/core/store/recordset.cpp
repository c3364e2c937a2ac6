/*
 * Runs a query through the connection and keeps its rows in one flat list with a current-row
 * position. Open clears the last run, starts the query with a cursor over its rows, and reads
 * either every row or a first batch. fetchMore reads further batches while that cursor lives. The
 * cursor is dropped once it is finished, and fetchComplete and fetchMore both depend on whether it
 * is still there. Fields by name look up the column, then index the flat list.
 */
#include "core/store/recordset.h"

#include "core/store/connection.h"

Recordset::Recordset(Connection &connection, QString defaultSource)
    : Source(std::move(defaultSource)), m_connection(connection)
{
}

bool Recordset::Open()
{
    // Closing first keeps the rows, cursor and position of the previous run from mixing with the
    // new one.
    Close();
    m_rest = m_connection.start(Source, Parameters, m_rows);
    // A FirstBatch of 0 is passed as -1, so Open reads the whole set, as the header promises.
    readRows(FirstBatch > 0 ? FirstBatch : -1);
    // A set that fails at once has no rows, as a whole run would have.
    if (!m_rows.ok)
        m_rows.values.clear();
    m_open = m_rows.ok;
    m_failed = !m_rows.ok;
    return m_rows.ok;
}

bool Recordset::fetchMore(int rows)
{
    // With no cursor left, nothing more can come, so this repeats the last outcome; after a failed
    // Open it returns false.
    if (!m_rest)
        return !m_failed;
    readRows(rows);
    m_failed = !m_rows.ok;
    return m_rows.ok;
}

void Recordset::readRows(qsizetype most)
{
    if (m_rest) {
        m_rest->read(m_rows, most);
        // Dropping the finished cursor makes fetchComplete true and sends later fetchMore calls
        // down the early return.
        if (m_rest->finished())
            m_rest.reset();
    }
}

void Recordset::Close()
{
    m_rest.reset();
    m_rows = Connection::Result();
    m_current = 0;
    m_open = false;
}

void Recordset::MoveFirst()
{
    m_current = 0;
}

void Recordset::Move(int rows)
{
    // The position stays within 0..RecordCount, and RecordCount is the atEnd place; with 3 rows at
    // position 2, Move(5) gives 3 and Move(-9) gives 0.
    m_current = qBound(0, m_current + rows, RecordCount());
}

void Recordset::MoveNext()
{
    Move(1);
}

bool Recordset::atEnd() const
{
    return m_current >= RecordCount();
}

QVariant Recordset::field(const QString &name) const
{
    return value(m_current, columnIndex(name));
}

int Recordset::columnIndex(const QString &name) const
{
    for (int c = 0; c < m_rows.columns.size(); ++c) {
        if (m_rows.columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant Recordset::value(int row, int column) const
{
    // A row or column out of range, including the -1 of an unknown column name, reads as an empty
    // QVariant.
    if (row < 0 || row >= RecordCount() || column < 0 || column >= m_rows.columns.size())
        return {};
    // Rows lie one after another in one list; with 4 columns, row 2, column 1 is at 2*4+1 = 9. The
    // qsizetype product keeps large sets from overflowing int.
    return m_rows.values.at(qsizetype(row) * m_rows.columns.size() + column);
}

QString Recordset::text(const QString &name) const
{
    return field(name).toString();
}

int Recordset::integer(const QString &name) const
{
    return field(name).toInt();
}

QByteArray Recordset::blob(const QString &name) const
{
    return field(name).toByteArray();
}
