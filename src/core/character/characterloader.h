#pragma once

#include "core/character/speakingcharacter.h"

#include <memory>

class BuiltinCharacter;

// Loads the program's own character: the name "Merlin" with the file
// "Merlin.acs" stands for the built-in wizard; no file is read. Any other
// name or file gives no character. Loading again gives the same character.
class BuiltinCharacterLoader final : public CharacterLoader
{
public:
    BuiltinCharacterLoader();
    ~BuiltinCharacterLoader() override;

    SpeakingCharacter *load(const QString &name, const QString &file) override;

private:
    std::unique_ptr<BuiltinCharacter> m_character;
};
