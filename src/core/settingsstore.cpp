#include "core/settingsstore.h"

#include <QRegularExpression>

namespace {
const QString Section = QStringLiteral("Tolvamo");
}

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
    return m_settings->value(Section + QLatin1Char('/') + storedKey(key)).toString();
}

void SettingsStore::WriteSetting(const QString &key, const QString &value)
{
    m_settings->setValue(Section + QLatin1Char('/') + storedKey(key), value);
    m_settings->sync();
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
