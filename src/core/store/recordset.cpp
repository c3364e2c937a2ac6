#include "core/store/recordset.h"

#include "core/store/connection.h"

Recordset::Recordset(Connection &connection, QString defaultSource)
    : Source(std::move(defaultSource)), m_connection(connection)
{
}

bool Recordset::Open()
{
    Close();
    Connection::Result result = m_connection.run(Source, Parameters);
    m_rowCount = result.rowCount();
    m_columns = std::move(result.columns);
    m_values = std::move(result.values);
    m_current = 0;
    m_open = result.ok;
    m_failed = !result.ok;
    return result.ok;
}

void Recordset::Close()
{
    m_columns.clear();
    m_values.clear();
    m_rowCount = 0;
    m_current = 0;
    m_open = false;
}

void Recordset::MoveFirst()
{
    m_current = 0;
}

void Recordset::Move(int rows)
{
    m_current = qBound(0, m_current + rows, m_rowCount);
}

void Recordset::MoveNext()
{
    Move(1);
}

bool Recordset::atEnd() const
{
    return m_current >= m_rowCount;
}

QVariant Recordset::field(const QString &name) const
{
    return value(m_current, columnIndex(name));
}

int Recordset::columnIndex(const QString &name) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant Recordset::value(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columns.size())
        return {};
    return m_values.at(qsizetype(row) * m_columns.size() + column);
}

QString Recordset::text(const QString &name) const
{
    return field(name).toString().left(LongestText);
}

int Recordset::integer(const QString &name) const
{
    return field(name).toInt();
}

QByteArray Recordset::blob(const QString &name) const
{
    return field(name).toByteArray();
}
