#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

struct Services;

// How a word of each language is prepared before the character says it.
enum class TextStep { None, RestoreAccents, RestoreCyrillic, TransliterateUzbek };

struct SpeechSetting
{
    int languageId; // the character's speech language
    TextStep step;
};

// The speech setting of a language code; none for a code outside the table.
std::optional<SpeechSetting> speechSettingFor(const QString &code);

// Runs one text step on a word.
QString prepareWord(TextStep step, const QString &word);

// Turns the stored form of every Western letter (Cyrillic look-alikes, "й"
// for "é", "ф" for "ô") back into the letter, and lower-cases the text.
QString RestoreAccents(const QString &text);

// Keeps the Russian letters (А to я, Ё and ё) and the spaces and hyphens
// between them; drops what the Russian voice cannot read as part of the word
// (digits, Latin letters, punctuation, a hyphen at either end).
QString RestoreCyrillic(const QString &text);

// Writes an Uzbek word in Latin letters with Cyrillic letters, so that the
// Russian voice can read it ("o'rik" becomes "урик").
QString TransliterateUzbek(const QString &word);

// The characters of a text that the code page of one of the character sets
// holds, without control characters: all that a voice is ever given.
QString voiceLetters(const QString &text, std::initializer_list<int> charsets);

// The rate tag in front of every spoken word: 120 words a minute.
inline const QString SpeakingRateTag = QStringLiteral("\\Spd=120\\");

// Has the character pronounce a word of the learning language (in the
// Dictionary, of its target language), given in its stored form. The voice
// gets the word prepared for it, the balloon shows the word as it is written.
// Every step that cannot be done (no character, no target chosen) is
// skipped; nothing is ever reported.
void SpeakWord(Services &services, const QString &word);
