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
    m_columns = std::move(result.columns);
    m_rows = std::move(result.rows);
    m_current = 0;
    m_failed = !result.ok;
    return result.ok;
}

void Recordset::Close()
{
    m_columns.clear();
    m_rows.clear();
    m_current = 0;
}

void Recordset::MoveFirst()
{
    m_current = 0;
}

void Recordset::Move(int rows)
{
    m_current = qBound(0, m_current + rows, int(m_rows.size()));
}

void Recordset::MoveNext()
{
    Move(1);
}

bool Recordset::atEnd() const
{
    return m_current >= m_rows.size();
}

QVariant Recordset::field(const QString &name) const
{
    if (atEnd())
        return {};
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return m_rows.at(m_current).value(c);
    }
    return {};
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
