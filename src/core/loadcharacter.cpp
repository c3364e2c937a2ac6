#include "core/loadcharacter.h"

#include "core/character/speakingcharacter.h"
#include "core/module1.h"

SpeakingCharacter *LoadCharacter(CharacterLoader &host, Module1 &state)
{
    state.Character = host.load(QStringLiteral("Merlin"), QStringLiteral("Merlin.acs"));
    if (state.Character)
        state.Character->setPosition(451, 2);
    return state.Character;
}
