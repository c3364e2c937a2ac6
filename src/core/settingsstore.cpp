#include "core/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

namespace {

const QString Section = QStringLiteral("Tolvamo");

// True when the file's bytes are text the program can change entry by entry:
// UTF-8 with no byte-order mark and no NUL. In any other encoding an entry
// written as UTF-8 would be garbage to whoever reads the rest.
bool plainText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf") || bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

QString userFile()
{
    // Where Qt's own settings would keep application "Tolvamo" of
    // "Dasvil Software" in INI format.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Dasvil Software/Tolvamo.ini");
}

enum class FileRead { Absent, Read, Unreadable };

FileRead readFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.exists())
        return FileRead::Absent;
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return FileRead::Unreadable;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? FileRead::Read : FileRead::Unreadable;
}

} // namespace

struct SettingsStore::State
{
    QString path;
    IniText text;
    // What the file held when last read or written, to notice another
    // writer (a second copy of the program) before writing over it.
    QByteArray fileBytes;
    bool writable = true;
    // Keys written this session, with their values, in the order written.
    QList<std::pair<QString, QString>> changed;
    bool pending = false;
    bool refusalSaid = false;

    void read()
    {
        QByteArray bytes;
        const FileRead read = readFile(path, bytes);
        writable = read == FileRead::Absent || (read == FileRead::Read && plainText(bytes));
        fileBytes = bytes;
        text = IniText(bytes);
    }

    void refuse()
    {
        writable = false;
        if (refusalSaid)
            return;
        refusalSaid = true;
        qWarning("The settings file %s cannot be written as it stands and is left untouched; "
                 "settings changed now last until the program ends.",
                 qPrintable(path));
    }

    void write()
    {
        if (!pending)
            return;
        pending = false;
        if (!writable)
            return;
        // Written over what the file holds now, so that entries another copy
        // of the program wrote meanwhile are kept.
        QByteArray current;
        const FileRead read = readFile(path, current);
        if (read == FileRead::Unreadable || (read == FileRead::Read && !plainText(current))) {
            refuse();
            return;
        }
        if (current != fileBytes) {
            text = IniText(current);
            for (const auto &[key, value] : std::as_const(changed))
                text.setValue(Section, key, value);
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.bytes()) != text.bytes().size()
            || !file.commit()) {
            refuse();
            return;
        }
        fileBytes = text.bytes();
    }
};

SettingsStore::SettingsStore()
    : SettingsStore(userFile())
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_state(std::make_unique<State>())
{
    m_state->path = iniFile;
    m_state->read();
}

SettingsStore::SettingsStore(SettingsStore &&other) noexcept = default;

SettingsStore &SettingsStore::operator=(SettingsStore &&other) noexcept
{
    if (this != &other) {
        flush();
        m_flushTimer = std::move(other.m_flushTimer);
        m_state = std::move(other.m_state);
    }
    return *this;
}

SettingsStore::~SettingsStore()
{
    flush();
}

QString SettingsStore::fileName() const
{
    return m_state ? m_state->path : QString();
}

QString SettingsStore::ReadSetting(const QString &key) const
{
    return m_state ? m_state->text.value(Section, key) : QString();
}

void SettingsStore::WriteSetting(const QString &key, const QString &value)
{
    if (!m_state)
        return;
    State &state = *m_state;
    if (state.text.contains(Section, key) && state.text.value(Section, key) == value)
        return;
    state.text.setValue(Section, key, value);
    bool known = false;
    for (auto &[changedKey, changedValue] : state.changed) {
        if (changedKey.compare(key, Qt::CaseInsensitive) == 0) {
            changedValue = value;
            known = true;
        }
    }
    if (!known)
        state.changed.append({key, value});
    if (!state.writable) {
        state.refuse();
        return;
    }
    state.pending = true;
    scheduleFlush();
}

void SettingsStore::scheduleFlush()
{
    // Without an event loop to come back to, the value is written at once.
    if (!QCoreApplication::instance()) {
        flush();
        return;
    }
    if (!m_flushTimer) {
        m_flushTimer = std::make_unique<QTimer>();
        m_flushTimer->setSingleShot(true);
        m_flushTimer->setInterval(0);
        State *state = m_state.get();
        QObject::connect(m_flushTimer.get(), &QTimer::timeout, [state] { state->write(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         m_flushTimer.get(), [state] { state->write(); });
    }
    m_flushTimer->start();
}

void SettingsStore::flush()
{
    if (m_state)
        m_state->write();
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
