#pragma once

#include <QAbstractListModel>
#include <QTimer>

class Recordset;

// The Dictionary's word list as a model over the rows of a result set: each
// entry shows the column `pl` in real letters (the stored text seen through
// the list's character set) and keeps the column `wid` as its value. Only the
// entries on screen are ever made into texts. A result set opened in batches
// shows its first batch at once and reads the rest while the user is idle,
// a few milliseconds at a time, so a keystroke never waits for a long list.
class WordListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    // The role that holds each entry's `wid`.
    static constexpr int WidRole = Qt::UserRole;

    explicit WordListModel(Recordset &rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The result set holds new rows: the list shows them, and reads the
    // rest of a set opened in batches while the user is idle.
    void refill();
    // Every row of the set read (what a test or a benchmark waits for).
    bool complete() const;
    // The character set the entries are shown in (204 Cyrillic, 0 Western).
    void setCharset(int charset);
    int charset() const { return m_charset; }

    // The `wid` of an entry; 0 for a row that is not there.
    int wid(int row) const;

signals:
    // Reading the rest of the set failed part way; the rows read stay.
    void readFailed();

private:
    void fetchWhileIdle();
    void rowsRead();

    Recordset &m_rows;
    QTimer m_idle;
    int m_charset = 0;
    int m_shown = -1; // column of `pl`, -1 when the rows have none
    int m_value = -1; // column of `wid`
    int m_count = 0;
};
