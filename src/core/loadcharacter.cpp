#include "core/loadcharacter.h"

#include "core/character/speakingcharacter.h"
#include "core/characterplace.h"
#include "core/module1.h"

SpeakingCharacter *LoadCharacter(CharacterLoader &host, Module1 &state, const QWidget &window)
{
    state.Character = host.load(QStringLiteral("Merlin"), QStringLiteral("Merlin.acs"));
    if (state.Character) {
        const QPoint place = characterplace::over(window, QPoint(451, 2));
        state.Character->setPosition(place.x(), place.y());
    }
    return state.Character;
}
