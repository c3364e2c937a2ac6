#pragma once

#include <QMessageBox>
#include <QSize>
#include <QString>

class QDialog;
class CharacterLoader;
class De;
class SettingsStore;
struct Module1;

// Plays one sound file at a time; a new file ends the one playing. A file
// that is missing or cannot be played gives silence.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &path, bool repeat) = 0;
    virtual void stop() = 0;
};

// The local clock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
    virtual int hour() const = 0;
};

// Uniform random numbers r in [0, 1), re-seeded from the clock.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseed() = 0;
};

// Message boxes, modal windows and the screen; tests answer them without a human.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons
                                                = QMessageBox::Ok) = 0;
    // Runs a window modally and returns its result.
    virtual int exec(QDialog &dialog) = 0;
    virtual QSize screenSize() const = 0;
};

// Everything a window needs from outside, handed to it when it is made.
struct Services
{
    Module1 &state;
    SettingsStore &settings;
    De &de;
    SoundOutput &cues;     // the five sound cues
    SoundOutput &effects;  // beside the cues: the train game's gunshot, the typing drill's beep
    CharacterLoader &agent;
    Clock &clock;
    RandomSource &random;
    Dialogs &dialogs;
};
