#pragma once

#include "core/character/characterloader.h"
#include "core/module1.h"
#include "core/services.h"
#include "core/settingsstore.h"
#include "core/sound/qtsoundoutput.h"
#include "core/store/de.h"
#include "core/systemservices.h"
#include "core/ui/programdialogs.h"

// The real services of a running program, owned in one place: the shared
// state, the user's settings (or those of the given INI file), the vocabulary
// store, the sound outputs, the built-in character, the clock, random numbers
// and message boxes. `services` hands them to the windows.
class ProgramServices
{
public:
    ProgramServices() = default;
    explicit ProgramServices(const QString &settingsFile) : settings(settingsFile) {}
    ProgramServices(const ProgramServices &) = delete;
    ProgramServices &operator=(const ProgramServices &) = delete;

    Module1 state;
    SettingsStore settings;
    De de;
    QtSoundOutput cues;
    QtSoundOutput effects;
    BuiltinCharacterLoader agent;
    SystemClock clock;
    SystemRandom random;
    ProgramDialogs dialogs{state};
    Services services{state, settings, de, cues, effects, agent, clock, random, dialogs};
};
