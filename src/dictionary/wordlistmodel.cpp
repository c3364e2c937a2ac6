#include "dictionary/wordlistmodel.h"

#include "core/store/recordset.h"
#include "core/store/storedtext.h"

#include <QElapsedTimer>

namespace {

// Rows read at a time, and how long one turn of idle reading may hold the
// user's input before it lets the next keystroke in.
constexpr int RowsPerFetch = 256;
constexpr qint64 IdleTurnMs = 4;

} // namespace

WordListModel::WordListModel(Recordset &rows, QObject *parent)
    : QAbstractListModel(parent), m_rows(rows)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &WordListModel::fetchWhileIdle);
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
    if (!m_rows.fetchComplete())
        m_idle.start();
    else
        m_idle.stop();
}

bool WordListModel::complete() const
{
    return m_rows.fetchComplete() && m_count == m_rows.RecordCount();
}

bool WordListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !complete();
}

void WordListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    m_rows.fetchMore(RowsPerFetch);
    rowsRead();
}

void WordListModel::fetchWhileIdle()
{
    QElapsedTimer turn;
    turn.start();
    while (!m_rows.fetchComplete() && !turn.hasExpired(IdleTurnMs))
        m_rows.fetchMore(RowsPerFetch);
    rowsRead();
    if (!m_rows.fetchComplete())
        m_idle.start();
}

void WordListModel::rowsRead()
{
    // The set only grows at its end: the entries shown stay as they are.
    const int count = m_rows.RecordCount();
    if (count > m_count) {
        beginInsertRows({}, m_count, count - 1);
        m_count = count;
        endInsertRows();
    }
    if (m_rows.failed())
        emit readFailed();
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
