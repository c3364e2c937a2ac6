#pragma once

#include <QAbstractListModel>

class Recordset;

// The Dictionary's word list as a model over the rows of a result set: each
// entry shows the column `pl` in real letters (the stored text seen through
// the list's character set) and keeps the column `wid` as its value. Only the
// entries on screen are ever read, so a list of every word costs no more than
// a page of it.
class WordListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    // The role that holds each entry's `wid`.
    static constexpr int WidRole = Qt::UserRole;

    explicit WordListModel(const Recordset &rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The result set holds new rows: the list shows them.
    void refill();
    // The character set the entries are shown in (204 Cyrillic, 0 Western).
    void setCharset(int charset);
    int charset() const { return m_charset; }

    // The `wid` of an entry; 0 for a row that is not there.
    int wid(int row) const;

private:
    const Recordset &m_rows;
    int m_charset = 0;
    int m_shown = -1; // column of `pl`, -1 when the rows have none
    int m_value = -1; // column of `wid`
    int m_count = 0;
};
