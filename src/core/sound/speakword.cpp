#include "core/sound/speakword.h"

#include "core/character/speakingcharacter.h"
#include "core/module1.h"
#include "core/services.h"
#include "core/store/languages.h"
#include "core/store/storedtext.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

// Letter groups of Uzbek Latin script, replaced in this order.
const std::array<std::pair<QString, QString>, 10> &uzbekGroups()
{
    static const std::array<std::pair<QString, QString>, 10> groups{{
        {QStringLiteral("g'"), QStringLiteral(u"г")},
        {QStringLiteral("o'"), QStringLiteral(u"у")},
        {QStringLiteral("q"), QStringLiteral(u"к")},
        {QStringLiteral("yu"), QStringLiteral(u"ю")},
        {QStringLiteral("ye"), QStringLiteral(u"е")},
        {QStringLiteral("yo"), QStringLiteral(u"ё")},
        {QStringLiteral("ch"), QStringLiteral(u"ч")},
        {QStringLiteral("sh"), QStringLiteral(u"ш")},
        {QStringLiteral("ts"), QStringLiteral(u"ц")},
        {QStringLiteral("ya"), QStringLiteral(u"я")},
    }};
    return groups;
}

QString firstLetterUpper(QString word)
{
    if (!word.isEmpty())
        word[0] = word.at(0).toUpper();
    return word;
}

} // namespace

QString voiceLetters(const QString &text, std::initializer_list<int> charsets)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            continue;
        for (const int charset : charsets) {
            if (storedtext::encodable(QString(c), charset)) {
                kept += c;
                break;
            }
        }
    }
    return kept;
}

std::optional<SpeechSetting> speechSettingFor(const QString &code)
{
    if (code == QLatin1String("EN"))
        return SpeechSetting{1033, TextStep::None};
    if (code == QLatin1String("SP"))
        return SpeechSetting{3082, TextStep::RestoreAccents};
    if (code == QLatin1String("FR"))
        return SpeechSetting{1036, TextStep::RestoreAccents};
    if (code == QLatin1String("DE"))
        return SpeechSetting{1031, TextStep::RestoreAccents};
    if (code == QLatin1String("RU"))
        return SpeechSetting{1049, TextStep::RestoreCyrillic};
    if (code == QLatin1String("UZ"))
        return SpeechSetting{1049, TextStep::TransliterateUzbek};
    return std::nullopt;
}

QString prepareWord(TextStep step, const QString &word)
{
    switch (step) {
    case TextStep::RestoreAccents:
        return RestoreAccents(word);
    case TextStep::RestoreCyrillic:
        return RestoreCyrillic(word);
    case TextStep::TransliterateUzbek:
        return TransliterateUzbek(word);
    case TextStep::None:
        break;
    }
    return word;
}

QString RestoreAccents(const QString &text)
{
    // Every letter of the Western code page comes back, not only the common
    // accents (ô, œ, ï, ë too). Restoring before lower-casing keeps ß apart
    // from ÿ: both are stored as я once lower-cased.
    return storedtext::display(text, storedtext::WesternCharset).toLower();
}

QString RestoreCyrillic(const QString &text)
{
    // The letters the Russian voice reads: А to я (Windows-1251 codes 192 to
    // 255, one unbroken run in Unicode too) and Ё, ё, which lie outside that
    // run; ёлка read without its ё is a different word to the voice.
    const auto isLetter = [](QChar c) {
        return (c >= QChar(u'А') && c <= QChar(u'я')) || c == QChar(u'Ё') || c == QChar(u'ё');
    };
    QString result;
    result.reserve(text.size());
    // A space or a hyphen stays only between two letters ("пак-чой", "чёрная
    // дыра"); a run of them becomes one space, or one hyphen when it holds no space.
    QChar pending;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-')) {
            if (!result.isEmpty() && pending != QLatin1Char(' '))
                pending = c;
            continue;
        }
        if (!isLetter(c))
            continue;
        if (!pending.isNull())
            result += pending;
        pending = QChar();
        result += c;
    }
    return result;
}

QString TransliterateUzbek(const QString &word)
{
    static const QString latin = QStringLiteral("qwertyuiopasdfghjklzxvbnm`'");
    static const QString cyrillic = QStringLiteral(u"квертйуиопасдфгхжклзхвбнмъъ");

    QString result = word.toLower();
    for (const auto &[group, letter] : uzbekGroups())
        result.replace(group, letter);
    if (result.startsWith(QLatin1Char('e')))
        result[0] = QChar(u'э');
    result.replace(QLatin1Char('e'), QChar(u'е'));
    for (QChar &c : result) {
        const qsizetype position = latin.indexOf(c);
        if (position >= 0)
            c = cyrillic.at(position);
    }
    return result;
}

void SpeakWord(Services &services, const QString &word)
{
    const Module1 &state = services.state;
    SpeakingCharacter *character = state.Character;

    // In the Dictionary the word is in its target language, which need not be
    // the learning language; with no target chosen the language stays unknown.
    const QString language = state.DictionaryOpen ? state.DictionaryTarget : state.SecondaryLanguage;

    if (character)
        character->setBalloonFont(QStringLiteral("Times New Roman"), CharsetFor(state, false));

    QString spoken = word;
    QString shown = word;
    // A language outside the table keeps the voice it had, which may read
    // either code page.
    std::initializer_list<int> voiceCharsets = {storedtext::WesternCharset, storedtext::CyrillicCharset};
    if (const std::optional<SpeechSetting> setting = speechSettingFor(language)) {
        if (character)
            character->setLanguageId(setting->languageId);
        spoken = prepareWord(setting->step, word);
        shown = storedtext::display(word, languages::charsetOf(language));
        // Uzbek reaches the voice in Cyrillic letters.
        static constexpr std::initializer_list<int> western = {storedtext::WesternCharset};
        static constexpr std::initializer_list<int> cyrillic = {storedtext::CyrillicCharset};
        voiceCharsets = setting->languageId == 1049 ? cyrillic : western;
    }
    // The voices are fed only letters of their language's code page: other
    // text (Greek letters to the French voice, say) has made the speech
    // library read freed memory.
    spoken = voiceLetters(spoken, voiceCharsets);

    if (character) {
        character->play(QStringLiteral("Idle1_1"));
        character->stop();
    }

    // The word is spoken and shown in one form, with a capital first letter.
    spoken = firstLetterUpper(spoken);
    shown = firstLetterUpper(shown);
    // The voice may need the word in another script (Uzbek in Cyrillic
    // letters); the learner reads it in the balloon as it is written.
    if (character && !spoken.isEmpty())
        character->speak(SpeakingRateTag + spoken, shown);
}
