#include "dictionary/wordlistmodel.h"

#include "core/store/recordset.h"
#include "core/store/storedtext.h"

WordListModel::WordListModel(const Recordset &rows, QObject *parent)
    : QAbstractListModel(parent), m_rows(rows)
{
    refill();
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return storedtext::display(m_rows.value(index.row(), m_shown).toString(), m_charset);
    case WidRole:
        return wid(index.row());
    default:
        return {};
    }
}

void WordListModel::refill()
{
    beginResetModel();
    m_shown = m_rows.columnIndex(QStringLiteral("pl"));
    m_value = m_rows.columnIndex(QStringLiteral("wid"));
    m_count = m_rows.RecordCount();
    endResetModel();
}

void WordListModel::setCharset(int charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {Qt::DisplayRole});
}

int WordListModel::wid(int row) const
{
    if (row < 0 || row >= m_count)
        return 0;
    return m_rows.value(row, m_value).toInt();
}
