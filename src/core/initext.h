#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of an INI settings file, kept as the bytes it was read from: a
// value set changes the one entry it names (or adds one to its section), and
// every other byte (comments, blank lines, other sections, keys written by
// hand or by other programs, duplicates) is written back exactly as it was.
// Keys and values are read and written in the INI form of Qt's settings, so a
// file written before reads the same.
class IniText
{
public:
    explicit IniText(QByteArray bytes = {});

    // The value of the last entry of the section whose key matches without
    // regard to case; empty text when there is none or it holds no text.
    QString value(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;
    // Sets the last matching entry to the value, keeping its key's spelling,
    // or adds the entry at the end of the section (the section at the end of
    // the file when there is none).
    void setValue(const QString &section, const QString &key, const QString &value);

    const QByteArray &bytes() const { return m_bytes; }

    // The INI forms of a key and of a text value, and their readings.
    static QByteArray encodedKey(const QString &key);
    static QString decodedKey(QByteArrayView key);
    static QByteArray encodedValue(const QString &value);
    static QString decodedValue(QByteArrayView value);

private:
    // One key=value entry: where its bytes lie (a value may go on over
    // lines that end with a backslash) and where its value starts.
    struct Entry
    {
        QString section;
        QString key;
        qsizetype begin = 0;
        qsizetype valueBegin = 0;
        qsizetype valueEnd = 0;
    };
    void scan();
    const Entry *lastEntry(const QString &section, const QString &key) const;
    QByteArray lineEnd() const;

    QByteArray m_bytes;
    QList<Entry> m_entries;
    // Where each section's last entry (or its header) ends, by section name.
    QList<std::pair<QString, qsizetype>> m_sectionEnds;
};
