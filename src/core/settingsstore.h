#pragma once

#include "core/initext.h"

#include <QHash>
#include <QString>

#include <memory>

class QTimer;

// The per-user settings store: text values under application "Dasvil Software",
// section "Tolvamo", with key names compared without regard to case, so that
// "Showanswer" written is "ShowAnswer" read back. The file is the user's: only
// the entries the program writes change, every other byte is written back as
// it was. A file that is no plain UTF-8 text (another encoding, a byte-order
// mark, NUL bytes) or that cannot be written is left untouched, and changed
// values last for the session, said once. Writes made in one turn of the
// event loop reach the file together, replacing it whole (written beside it,
// then renamed), so a crash never leaves half a file.
class SettingsStore
{
public:
    // The user's own store (an INI file in the user's configuration folder).
    SettingsStore();
    // A store kept in the given INI file; tests use a temporary one.
    explicit SettingsStore(const QString &iniFile);
    SettingsStore(SettingsStore &&other) noexcept;
    SettingsStore &operator=(SettingsStore &&other) noexcept;
    ~SettingsStore();

    // Empty text for an absent key.
    QString ReadSetting(const QString &key) const;
    void WriteSetting(const QString &key, const QString &value);

    // Writes the values changed since the last write now.
    void flush();
    QString fileName() const;

private:
    struct State;
    void scheduleFlush();

    std::unique_ptr<State> m_state;
    // Declared after the state it flushes, so that it goes first.
    std::unique_ptr<QTimer> m_flushTimer;
};

// Reads a setting as a number the way the windows expect: leading blanks are
// skipped, the leading decimal number is taken, and text that does not start
// with a number counts as 0.
double leadingNumber(const QString &text);
