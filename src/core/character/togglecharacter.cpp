#include "core/character/togglecharacter.h"

#include "core/character/speakingcharacter.h"

void ToggleCharacter(SpeakingCharacter *character, bool stopFirst)
{
    if (!character)
        return;
    if (stopFirst)
        character->stop();
    if (character->visible())
        character->hide();
    else
        character->show();
}
