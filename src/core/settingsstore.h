#pragma once

#include <QHash>
#include <QSettings>
#include <QString>

#include <memory>

// The per-user settings store: text values under application "Dasvil Software",
// section "Tolvamo", with key names compared without regard to case, so that
// "Showanswer" written is "ShowAnswer" read back. The file is the user's:
// when writing it would change what the program does not own (another
// encoding, bytes that are no text, keys that would not read back the same),
// it is left untouched and changed values last for the session, said once.
class SettingsStore
{
public:
    // The user's own store (an INI file in the user's configuration folder).
    SettingsStore();
    // A store kept in the given INI file; tests use a temporary one.
    explicit SettingsStore(const QString &iniFile);

    // Empty text for an absent key.
    QString ReadSetting(const QString &key) const;
    void WriteSetting(const QString &key, const QString &value);

private:
    QString storedKey(const QString &key) const;
    bool writesFaithfully(const QString &key, const QString &value) const;

    std::unique_ptr<QSettings> m_settings;
    // Values the file could not take, by case-folded key.
    QHash<QString, QString> m_sessionOnly;
    bool m_refusalSaid = false;
};

// Reads a setting as a number the way the windows expect: leading blanks are
// skipped, the leading decimal number is taken, and text that does not start
// with a number counts as 0.
double leadingNumber(const QString &text);
