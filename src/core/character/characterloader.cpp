/*
 * Hands out the one built-in wizard, only for the name Merlin with a file named Merlin.acs in any
 * letter case, and only under a widget application.
 */
#include "core/character/characterloader.h"

#include "core/character/characterbuiltin.h"

#include <QApplication>
#include <QFileInfo>

BuiltinCharacterLoader::BuiltinCharacterLoader() = default;
BuiltinCharacterLoader::~BuiltinCharacterLoader() = default;

SpeakingCharacter *BuiltinCharacterLoader::load(const QString &name, const QString &file)
{
    if (name != QLatin1String("Merlin")
        || QFileInfo(file).fileName().compare(QLatin1String("Merlin.acs"), Qt::CaseInsensitive) != 0)
        return nullptr;
    // The character needs windows, which only a widget application can make.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    // It is made on the first accepted load; later loads return the same object, and the loader
    // owns it.
    if (!m_character)
        m_character = std::make_unique<BuiltinCharacter>();
    return m_character.get();
}
