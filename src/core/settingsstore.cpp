#include "core/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

const QString Section = QStringLiteral("Tolvamo");

QString sectionKey(const QString &key)
{
    return Section + QLatin1Char('/') + key;
}

// Every key and value of an INI file as the settings reader sees it.
QHash<QString, QVariant> contentOf(QSettings &settings)
{
    QHash<QString, QVariant> content;
    for (const QString &key : settings.allKeys())
        content.insert(key, settings.value(key));
    return content;
}

// True when the file's bytes are text the INI reader reads without loss:
// UTF-8 with no byte-order mark and no NUL. Anything else (another
// encoding, binary bytes) it would read with replacement characters and
// write back changed.
bool plainText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf") || bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Dasvil Software"),
                                             QStringLiteral("Tolvamo")))
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QString SettingsStore::storedKey(const QString &key) const
{
    m_settings->beginGroup(Section);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString &existing : keys) {
        if (existing.compare(key, Qt::CaseInsensitive) == 0)
            return existing;
    }
    return key;
}

QString SettingsStore::ReadSetting(const QString &key) const
{
    const auto kept = m_sessionOnly.constFind(key.toCaseFolded());
    if (kept != m_sessionOnly.constEnd())
        return *kept;
    return m_settings->value(sectionKey(storedKey(key))).toString();
}

void SettingsStore::WriteSetting(const QString &key, const QString &value)
{
    if (m_sessionOnly.isEmpty() && writesFaithfully(key, value)) {
        m_settings->setValue(sectionKey(storedKey(key)), value);
        m_settings->sync();
        // A file that cannot be written (read-only, a folder in its place):
        // the value still holds for this session, as it did before.
        if (m_settings->status() == QSettings::NoError)
            return;
    }
    if (!m_refusalSaid) {
        m_refusalSaid = true;
        qWarning("The settings file %s cannot be written as it stands and is left untouched; "
                 "settings changed now last until the program ends.",
                 qPrintable(m_settings->fileName()));
    }
    m_sessionOnly.insert(key.toCaseFolded(), value);
}

bool SettingsStore::writesFaithfully(const QString &key, const QString &value) const
{
    const QString fileName = m_settings->fileName();
    QFile file(fileName);
    if (!QFileInfo(fileName).exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!plainText(bytes))
        return false;
    // Written once on a copy: every other key must read back as it was, and
    // this one as written.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy.ini"));
    QFile copyFile(copy);
    if (!scratch.isValid() || !copyFile.open(QIODevice::WriteOnly) || copyFile.write(bytes) != bytes.size())
        return false;
    copyFile.close();
    QSettings before(copy, QSettings::IniFormat);
    QHash<QString, QVariant> expected = contentOf(before);
    const QString written = sectionKey(storedKey(key));
    expected.insert(written, value);
    before.setValue(written, value);
    before.sync();
    if (before.status() != QSettings::NoError)
        return false;
    QSettings after(copy, QSettings::IniFormat);
    return contentOf(after) == expected;
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
