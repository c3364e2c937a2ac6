#pragma once

#include "core/store/languages.h"

#include <QString>

class SpeakingCharacter;
struct Services;

// What the board does with a click on a card: reveal the word (Practice) or
// ask four choices (Test); None while no board is open.
enum class BoardMode { None, Practice, Test };

// The shared state of the program: the current selection and the flags that
// pass between windows.
struct Module1
{
    QString PrimaryLanguage = languages::NotChosen;
    QString SecondaryLanguage = languages::NotChosen;
    int CurrentTheme = 0;
    QString CurrentThemeName;
    ::BoardMode BoardMode = ::BoardMode::None;
    bool ExitConfirmed = false;
    bool MenuStarted = false;
    bool DictionaryOpen = false;
    // The code chosen in the Dictionary's target-language list; empty when none is chosen.
    QString DictionaryTarget;
    SpeakingCharacter *Character = nullptr;
};

// Reads both languages from the settings store; true when both are chosen.
bool LoadLanguages(Services &services);

// 204 when the language of the named side is Russian, else 0.
int CharsetFor(const Module1 &state, bool primarySide);

// Reads "Last_Theme" and looks up the theme's name in the primary language;
// a stored theme that the database does not hold gives theme 1.
void LoadCurrentTheme(Services &services);

// The theme a stored "Last_Theme" names: its leading number rounded to the
// nearest whole number (halves to even); 0 or less, or beyond the range of
// int, gives theme 1.
int themeFromSetting(const QString &value);
