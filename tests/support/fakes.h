#pragma once

#include "core/character/speakingcharacter.h"
#include "core/services.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <functional>

// Recording stand-ins for the program's outside services.

class FakeSound final : public SoundOutput
{
public:
    struct Played
    {
        QString path;
        bool repeat;
    };
    QVector<Played> played;
    int stops = 0;

    void play(const QString &path, bool repeat) override { played.push_back({path, repeat}); }
    void stop() override { ++stops; }
    // File names (without folder) of everything played, in order.
    QStringList files() const;
};

// Records every operation as one line: "play Greet", "speak \Spd=120\Dog",
// "moveTo 699,90,1000", "languageId 1049", "balloon Times New Roman,204", ...
class FakeCharacter final : public SpeakingCharacter
{
public:
    QStringList calls;
    // The text given for the balloon by each speak call; empty when none was given.
    QStringList balloonTexts;
    bool shown = false;
    int left = 0, top = 0;
    int language = 1033;
    // The windows the character was handed to, in order (kept apart from `calls`).
    QList<QWidget *> stoodOver;

    void setPosition(int l, int t) override;
    void show() override;
    void hide() override;
    bool visible() const override { return shown; }
    void stop() override;
    void play(const QString &animation) override;
    void speak(const QString &text, const QString &shownText = QString()) override;
    void moveTo(int x, int y, int milliseconds = -1) override;
    void setLanguageId(int languageId) override;
    int languageId() const override { return language; }
    void setBalloonFont(const QString &fontName, int charset) override;
    void standOver(QWidget *window) override { stoodOver << window; }

    // The calls that match a prefix, e.g. callsStartingWith("play ").
    QStringList callsStartingWith(const QString &prefix) const;
};

class FakeCharacterLoader final : public CharacterLoader
{
public:
    FakeCharacter character;
    bool fails = false;
    QStringList loads;
    SpeakingCharacter *load(const QString &name, const QString &file) override;
};

class FakeClock final : public Clock
{
public:
    double seconds = 12 * 3600;
    double secondsSinceMidnight() const override { return seconds; }
    int hour() const override { return int(seconds / 3600) % 24; }
};

// Plays back a list of numbers in [0, 1), over and over; 0 when empty.
class FakeRandom final : public RandomSource
{
public:
    QVector<double> values;
    int position = 0;
    int reseeds = 0;
    double next() override;
    void reseed() override { ++reseeds; }
};

// Answers message boxes from a queue (Ok/Yes by default) and runs modal
// windows through a handler that a test sets (the window is shown, the
// handler acts on it, e.g. clicks Yes; without a handler it is rejected).
class FakeDialogs final : public Dialogs
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    QVector<Message> messages;
    QVector<QMessageBox::StandardButton> answers;
    std::function<void(QDialog &)> onExec;
    QStringList opened; // class names of the modal windows run
    QSize screen{800, 600};

    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons) override;
    int exec(QDialog &dialog) override;
    QSize screenSize() const override { return screen; }
};
