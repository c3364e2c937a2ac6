#pragma once

#include <QString>

class QWidget;

// The speaking character as the windows use it: it queues animations and
// speech, shows them in its own window and drops the queue on stop.
class SpeakingCharacter
{
public:
    virtual ~SpeakingCharacter() = default;

    virtual void setPosition(int left, int top) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    // Drops every queued animation and speech.
    virtual void stop() = 0;
    // Queues a named animation ("Greet", "Wave", "Sad", ...).
    virtual void play(const QString &animation) = 0;
    // Queues speech; a leading "\Spd=N\" tag sets the rate and is never shown.
    // The balloon shows `shown` when it is given, else the spoken text, so a
    // word the voice reads in another script is still shown as it is written.
    virtual void speak(const QString &text, const QString &shown = QString()) = 0;
    // Travels to the screen point; a negative duration takes the character's own time.
    virtual void moveTo(int x, int y, int milliseconds = -1) = 0;
    virtual void setLanguageId(int languageId) = 0;
    virtual int languageId() const = 0;
    virtual void setBalloonFont(const QString &fontName, int charset) = 0;
    // The program window the character stands over from now on: a modal
    // window as it opens, the window under it again once it has closed. The
    // character steps in front of it and goes along when it is moved.
    virtual void standOver(QWidget *window) = 0;
};

// Loads a character by name; null when it cannot be loaded.
class CharacterLoader
{
public:
    virtual ~CharacterLoader() = default;
    virtual SpeakingCharacter *load(const QString &name, const QString &file) = 0;
};
