#pragma once

#include "fakes.h"

#include "core/module1.h"
#include "core/settingsstore.h"
#include "core/store/de.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

// A small vocabulary database written for a test. Texts are given in their
// stored form, in the column order en, ru, uz, fr, De, sp.
struct FixtureWord
{
    int theme;
    QStringList texts;
    QByteArray picture; // empty: a small generated JPEG
};

struct FixtureTheme
{
    QStringList texts;
    QByteArray picture;
};

// Writes the database; returns false on failure.
bool writeFixtureDatabase(const QString &path, const QVector<FixtureTheme> &themes,
                          const QVector<FixtureWord> &words);

// Runs SQL on a database file, to damage a fixture; returns false on failure.
bool runOnDatabase(const QString &path, const QString &sql);

// A JPEG of the given size and colour.
QByteArray fixtureJpeg(const QColor &colour, int width = 24, int height = 24);

// n words for a theme: "word1".."wordN" in every Western column, "слово1"... in ru.
QVector<FixtureWord> numberedWords(int theme, int count);

// Every service a window needs, with recording fakes, a settings file and a
// database in a temporary folder, and the program folder set to the build
// folder (its pictures and sounds).
class TestServices
{
    // First, so that it exists before the settings file is made in it.
    QTemporaryDir m_dir;

public:
    TestServices();

    // Replaces the database (themes and words) and points the connection at it.
    bool useDatabase(const QVector<FixtureTheme> &themes, const QVector<FixtureWord> &words);
    // A database of `themeCount` themes with `wordsPerTheme` numbered words each.
    bool useNumberedDatabase(int themeCount, int wordsPerTheme);

    QString folder() const { return m_dir.path(); }

    Module1 state;
    std::unique_ptr<SettingsStore> settings;
    De de;
    FakeSound cues;
    FakeSound effects;
    FakeCharacterLoader agent;
    FakeClock clock;
    FakeRandom random;
    FakeDialogs dialogs;
    Services services;

    FakeCharacter &character() { return agent.character; }
    // Loads the character into the state as the main menu does.
    void loadCharacter();

private:
    int m_databases = 0;
};
