#pragma once

#include "characterloader.h"
#include "de.h"
#include "module1.h"
#include "qtsoundoutput.h"
#include "services.h"
#include "settingsstore.h"
#include "systemservices.h"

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
    SystemDialogs dialogs;
    Services services{state, settings, de, cues, effects, agent, clock, random, dialogs};
};
